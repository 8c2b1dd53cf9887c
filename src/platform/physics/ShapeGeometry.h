#pragma once

#include <box2d/box2d.h>

namespace lodestar {

// A fixture's exact shape in world space (a convex polygon or a circle, without Box2D's contact skin), with
// the tests the queries and the trigger pass need.
class ShapeGeometry {
public:
    static ShapeGeometry Of(const b2Fixture& fixture);
    static ShapeGeometry Circle(const b2Vec2& center, float radius);

    // Signed gap between the two shapes: positive apart (for two polygons a lower bound of the distance),
    // zero touching, negative overlapping.
    float SeparationFrom(const ShapeGeometry& other) const;
    // Distance from a point to the shape; 0 inside.
    float DistanceTo(const b2Vec2& point) const;
    // A circle of the radius moving from origin along the unit direction: the travel t in [0, maxTravel] at
    // which it first touches this shape, the touching point on the shape and the shape's outward normal
    // there. False when it never touches, or when it starts overlapping the shape.
    bool Sweep(const b2Vec2& origin, const b2Vec2& direction, float radius, float maxTravel, float& travel,
               b2Vec2& point, b2Vec2& normal) const;

private:
    bool isCircle_ = false;
    b2Vec2 center_{0.0f, 0.0f};
    float radius_ = 0.0f;
    int count_ = 0;
    b2Vec2 vertices_[b2_maxPolygonVertices];
    b2Vec2 normals_[b2_maxPolygonVertices];
};

}  // namespace lodestar
