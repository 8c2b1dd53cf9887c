/*
 * Keeps a set of solid cells and mirrors it as Box2D boxes grouped on static chunk bodies. Cells
 * can be edited before the collider is built: they wait with a null fixture until SyncShape makes
 * the boxes, and from then on edits add or remove single fixtures. Scale is baked into the boxes
 * while position and angle live on the bodies, which decides whether SyncShape rebuilds or only
 * moves. The built pose and scale are shared by later edits, so new boxes line up with existing
 * ones.
 */
#include "platform/physics/TileCollider.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace lodestar {

namespace {
constexpr float kSmallestScale = 1e-6f;
}  // namespace

void TileCollider::SetCellSolid(int row, int column, bool solid) {
    if (row < 0 || column < 0) return;
    const uint64_t key = Key(row, column);
    if (solid) {
        auto [it, added] = cells_.try_emplace(key, nullptr);
        // Setting a solid cell again adds no second fixture. Before the first SyncShape the key
        // alone is stored.
        if (added && world() != nullptr && built_) AddFixture(*world(), row, column, it->second);
    } else {
        auto it = cells_.find(key);
        if (it == cells_.end()) return;
        // The fixture must go before the map entry, which holds the only pointer to it here. The
        // chunk body stays, even when empty, for later cells.
        RemoveFixture(it->second);
        cells_.erase(it);
    }
}

bool TileCollider::IsCellSolid(int row, int column) const {
    return row >= 0 && column >= 0 && cells_.count(Key(row, column)) != 0;
}

Bounds TileCollider::CellBounds(int row, int column) const {
    const Transform* t = transform();
    // Starts as a point at the cell's centre and grows over all four x-y corners, so a turned cell
    // is still enclosed. Alternating z between 0.5 and -0.5 gives the box its depth.
    Bounds b(t->TransformPoint(Vector3(column + 0.5f, -row - 0.5f, 0.0f)), Vector3::zero());
    b.Encapsulate(t->TransformPoint(Vector3(static_cast<float>(column), static_cast<float>(-row), 0.5f)));
    b.Encapsulate(t->TransformPoint(Vector3(column + 1.0f, -row - 1.0f, -0.5f)));
    b.Encapsulate(t->TransformPoint(Vector3(column + 1.0f, static_cast<float>(-row), 0.5f)));
    b.Encapsulate(t->TransformPoint(Vector3(static_cast<float>(column), -row - 1.0f, -0.5f)));
    return b;
}

Bounds TileCollider::bounds() const {
    if (cells_.empty()) return Bounds(transform()->position(), Vector3::zero());
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    for (const auto& [key, fixture] : cells_) {
        const int row = static_cast<int>(key >> 32);
        const int column = static_cast<int>(key & 0xffffffffu);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
    }
    // The extremes of a turned rectangle lie at its corners, so the four corner cells of the row
    // and column range are enough, even where those cells are not solid themselves.
    Bounds b = CellBounds(top, left);
    b.Encapsulate(CellBounds(bottom, right));
    b.Encapsulate(CellBounds(top, right));
    b.Encapsulate(CellBounds(bottom, left));
    return b;
}

b2Body* TileCollider::ChunkBody(PhysicsWorld& world, int row, int column) {
    // Integer division picks the chunk: cell (17, 5) belongs to chunk (1, 0). The reference into
    // the map lets a newly made body be stored in place.
    b2Body*& body = chunks_[Key(row / kChunkCells, column / kChunkCells)];
    if (body == nullptr) body = world.CreateStaticBody(builtPosition_, builtAngle_);
    return body;
}

void TileCollider::AddFixture(PhysicsWorld& world, int row, int column, b2Fixture*& fixture) {
    // A nearly flat box is not built; the cell still counts as solid with a null fixture, which
    // RemoveFixture accepts.
    if (builtScale_.x < kSmallestScale || builtScale_.y < kSmallestScale) return;
    ColliderShape cell;
    cell.kind = ColliderShape::Kind::Box;
    cell.center = {(column + 0.5f) * builtScale_.x, -(row + 0.5f) * builtScale_.y};
    cell.halfSize = {0.5f * builtScale_.x, 0.5f * builtScale_.y};
    fixture = world.CreateFixture(ChunkBody(world, row, column), cell, isTrigger_, this);
}

void TileCollider::RemoveFixture(b2Fixture*& fixture) {
    if (fixture == nullptr) return;
    world()->DestroyFixture(fixture);
    fixture = nullptr;
}

void TileCollider::SyncShape(PhysicsWorld& world) {
    const Transform* t = transform();
    const Vector3 position = t->position();
    const float angle = PhysicsWorld::PlaneAngle(t->rotation());
    const Vector3 scale = t->lossyScale();
    const Vector2 cellScale(std::fabs(scale.x), std::fabs(scale.y));
    // A box cannot be rescaled by moving its body, so a changed scale rebuilds everything. The
    // built values are set after the release and before AddFixture, which reads them.
    if (!built_ || cellScale.x != builtScale_.x || cellScale.y != builtScale_.y) {
        ReleaseShape(world);
        builtPosition_ = {position.x, position.y};
        builtAngle_ = angle;
        builtScale_ = cellScale;
        built_ = true;
        std::vector<uint64_t> keys;
        keys.reserve(cells_.size());
        for (const auto& entry : cells_) keys.push_back(entry.first);
        // Hash map order is unspecified; sorting the keys creates fixtures row by row, independent
        // of the order in which cells were painted.
        std::sort(keys.begin(), keys.end());
        for (uint64_t key : keys)
            AddFixture(world, static_cast<int>(key >> 32), static_cast<int>(key & 0xffffffffu), cells_[key]);
        return;
    }
    if (position.x == builtPosition_.x && position.y == builtPosition_.y && angle == builtAngle_) return;
    builtPosition_ = {position.x, position.y};
    builtAngle_ = angle;
    for (const auto& [key, body] : chunks_) world.MoveBody(body, b2Vec2(position.x, position.y), angle);
}

void TileCollider::ReleaseShape(PhysicsWorld& world) {
    // Destroying a chunk's body takes its fixtures with it.
    for (const auto& [key, body] : chunks_) world.DestroyBody(body);
    chunks_.clear();
    // These pointers dangle once the bodies are gone, so they are cleared for the next build.
    for (auto& entry : cells_) entry.second = nullptr;
    built_ = false;
    Collider::ReleaseShape(world);
}

void TileCollider::CellOf(const b2Fixture& fixture, int& row, int& column) const {
    // The centroid sits half a cell from each edge, so small rounding errors do not change the
    // floor: at scale 2, cell (3, 4) has centroid (9, -7), giving column 4.5 and row 3.5.
    const b2Vec2 c = static_cast<const b2PolygonShape*>(fixture.GetShape())->m_centroid;
    column = static_cast<int>(std::floor(c.x / builtScale_.x));
    row = static_cast<int>(std::floor(-c.y / builtScale_.y));
}

void TileCollider::CollectFixtures(std::vector<b2Fixture*>& out) const {
    for (const auto& [key, body] : chunks_)
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) out.push_back(f);
}

void TileCollider::Refilter(PhysicsWorld& world) { world.RefilterAll(); }

}  // namespace lodestar
