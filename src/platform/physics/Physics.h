#pragma once

#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

namespace lodestar {

class Collider;

// Queries and settings of the current engine's physics world. Queries see every collider where its
// object is at the moment of the call. A ray that starts inside a collider does not hit it; a hit at
// exactly maxDistance counts; triggers are hit while queriesHitTriggers is on; disabled colliders never.
// Everything happens in the x-y plane: the z of origins and directions is ignored (a direction with no x
// or y hits nothing), directions need not be unit length, and hit points keep the origin's z.
class Physics {
public:
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // A circle of the radius swept along the ray; the nearest hit. Colliders the circle overlaps at the
    // start are not hit; hit.distance is how far the centre travelled, hit.point is on the collider.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    // Colliders overlapping or touching the circle, each once, in the order they were made.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = LayerMask::Everything);

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // The layer collision matrix used for contacts and trigger pairs (queries use their masks).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace lodestar
