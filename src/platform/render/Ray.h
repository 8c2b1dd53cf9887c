#pragma once

#include "platform/core/Vector3.h"

namespace lodestar {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    // Where the ray crosses the plane z = planeZ; false when it runs along the plane or away from it.
    // Pointer rays meet the game's plane here: the physics works in x and y only.
    bool IntersectPlaneZ(float planeZ, Vector3& point) const {
        if (direction.z == 0.0f) return false;
        float distance = (planeZ - origin.z) / direction.z;
        if (!(distance >= 0.0f)) return false;
        point = GetPoint(distance);
        point.z = planeZ;
        return true;
    }
};

}  // namespace lodestar
