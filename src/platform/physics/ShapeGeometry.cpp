/*
 * Answers distance, overlap and sweep questions about circles and convex polygons in world
 * coordinates. Of copies a fixture's shape at its body's current pose, so the result does not
 * follow the body afterwards. Sweep first uses SeparationFrom to turn away starts inside the
 * shape, then looks for the earliest touch. Separations are negative for overlaps, while
 * DistanceTo stops at 0.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace lodestar {

namespace {
// Overlaps shallower than this count as touching, so float noise does not start a sweep inside a shape.
constexpr float kStartSlop = 1e-5f;

float SegmentDistance(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b) {
    const b2Vec2 ab = b - a;
    const float lengthSquared = b2Dot(ab, ab);
    // The projection is clamped to the ends: for a segment from (0,0) to (4,0) and p at (6,0), s
    // is 1.5, becomes 1 and gives distance 2. A segment of no length is measured from a.
    float s = lengthSquared > 0.0f ? b2Dot(p - a, ab) / lengthSquared : 0.0f;
    s = std::clamp(s, 0.0f, 1.0f);
    return b2Distance(p, a + s * ab);
}

// Travel at which a circle of radius r from o along d first touches a circle of radius R around c.
bool SweepCircle(const b2Vec2& o, const b2Vec2& d, float r, const b2Vec2& c, float R, float& t) {
    const b2Vec2 m = o - c;
    const float reach = r + R;
    // The quadratic has no leading coefficient, so d must have length 1. With both radii 1 and c 5
    // ahead, b is -5, k is 21, disc is 4 and t is 3.
    const float b = b2Dot(m, d);
    const float k = b2Dot(m, m) - reach * reach;
    if (k > 0.0f && b > 0.0f) return false;  // outside and moving away
    const float disc = b * b - k;
    if (disc < 0.0f) return false;
    // This is the nearer root; circles that already overlap give a negative one, taken as 0.
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}
}  // namespace

ShapeGeometry ShapeGeometry::Of(const b2Fixture& fixture) {
    ShapeGeometry g;
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape* shape = fixture.GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        g.isCircle_ = true;
        g.center_ = b2Mul(xf, circle->m_p);
        g.radius_ = circle->m_radius;
    } else {
        // Whatever is not a circle is read as a polygon, so edge and chain fixtures must not come
        // here.
        const auto* polygon = static_cast<const b2PolygonShape*>(shape);
        g.count_ = polygon->m_count;
        for (int i = 0; i < g.count_; ++i) {
            g.vertices_[i] = b2Mul(xf, polygon->m_vertices[i]);
            // Normals are directions, so they turn with the body but are not shifted by its
            // position.
            g.normals_[i] = b2Mul(xf.q, polygon->m_normals[i]);
        }
        g.center_ = b2Mul(xf, polygon->m_centroid);
    }
    return g;
}

ShapeGeometry ShapeGeometry::Circle(const b2Vec2& center, float radius) {
    ShapeGeometry g;
    g.isCircle_ = true;
    g.center_ = center;
    g.radius_ = radius;
    return g;
}

float ShapeGeometry::DistanceTo(const b2Vec2& point) const {
    if (isCircle_) return std::max(0.0f, b2Distance(point, center_) - radius_);
    bool inside = true;
    for (int i = 0; i < count_; ++i)
        if (b2Dot(normals_[i], point - vertices_[i]) > 0.0f) inside = false;
    // The shape is convex, so a point in front of no face is inside or on the border.
    if (inside) return 0.0f;
    float best = FLT_MAX;
    for (int i = 0; i < count_; ++i)
        best = std::min(best, SegmentDistance(point, vertices_[i], vertices_[(i + 1) % count_]));
    return best;
}

float ShapeGeometry::SeparationFrom(const ShapeGeometry& other) const {
    if (isCircle_ && other.isCircle_) return b2Distance(center_, other.center_) - radius_ - other.radius_;
    if (isCircle_ || other.isCircle_) {
        const ShapeGeometry& polygon = isCircle_ ? other : *this;
        const ShapeGeometry& circle = isCircle_ ? *this : other;
        float deepest = -FLT_MAX;
        for (int i = 0; i < polygon.count_; ++i)
            deepest = std::max(deepest, b2Dot(polygon.normals_[i], circle.center_ - polygon.vertices_[i]));
        // The nearest face sets the depth: a centre 0.2 inside with radius 0.5 gives -0.7.
        if (deepest <= 0.0f) return deepest - circle.radius_;  // centre inside
        return polygon.DistanceTo(circle.center_) - circle.radius_;
    }
    // Separating axes of both polygons.
    float best = -FLT_MAX;
    // For polygons apart at their corners this is the widest gap along one axis, not the true
    // distance: gaps of 3 in x and 4 in y give 4, not 5.
    for (int pass = 0; pass < 2; ++pass) {
        const ShapeGeometry& a = pass == 0 ? *this : other;
        const ShapeGeometry& b = pass == 0 ? other : *this;
        for (int i = 0; i < a.count_; ++i) {
            float nearest = FLT_MAX;
            for (int j = 0; j < b.count_; ++j)
                nearest = std::min(nearest, b2Dot(a.normals_[i], b.vertices_[j] - a.vertices_[i]));
            best = std::max(best, nearest);
        }
    }
    return best;
}

bool ShapeGeometry::Sweep(const b2Vec2& origin, const b2Vec2& direction, float radius, float maxTravel,
                          float& travel, b2Vec2& point, b2Vec2& normal) const {
    if (SeparationFrom(Circle(origin, radius)) < -kStartSlop) return false;
    float best = FLT_MAX;
    if (isCircle_) {
        float t = 0.0f;
        if (!SweepCircle(origin, direction, radius, center_, radius_, t)) return false;
        best = t;
        const b2Vec2 at = origin + t * direction;
        normal = at - center_;
        normal.Normalize();
        point = center_ + radius_ * normal;
    } else {
        for (int i = 0; i < count_; ++i) {
            const b2Vec2& n = normals_[i];
            const float approach = b2Dot(n, direction);
            // Only faces turned against the motion can be entered.
            if (approach >= 0.0f) continue;
            const float gap = b2Dot(n, origin - vertices_[i]) - radius;
            // The circle starts past this face's line, so it cannot meet the face from the front.
            if (gap < -kStartSlop) continue;
            // A gap of 2 closed at 0.5 per unit of travel takes 4.
            const float t = std::max(0.0f, gap / -approach);
            if (t >= best) continue;
            const b2Vec2 foot = origin + t * direction - radius * n;
            const b2Vec2 edge = vertices_[(i + 1) % count_] - vertices_[i];
            const float along = b2Dot(foot - vertices_[i], edge);
            // The touch must lie on the edge itself; along is scaled by the edge's length, hence
            // the squared length as its limit.
            if (along < 0.0f || along > b2Dot(edge, edge)) continue;
            best = t;
            point = foot;
            normal = n;
        }
        // A circle can meet a corner while missing both faces beside it, so each corner is swept
        // as a circle of radius 0. On a tie the face keeps its normal.
        if (radius > 0.0f) {
            for (int i = 0; i < count_; ++i) {
                float t = 0.0f;
                if (!SweepCircle(origin, direction, radius, vertices_[i], 0.0f, t) || t >= best) continue;
                best = t;
                point = vertices_[i];
                normal = origin + t * direction - vertices_[i];
                normal.Normalize();
            }
        }
    }
    // A touch beyond the limit is a miss, though point and normal may already be written; use them
    // only after true.
    if (best > maxTravel) return false;
    travel = best;
    return true;
}

}  // namespace lodestar
