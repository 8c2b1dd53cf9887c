#pragma once

#include "platform/physics/Collider.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace lodestar {

// Collider of a tile layer: one 1 x 1 box per solid cell. The object's position is the grid's top-left
// corner, so cell (row, column) is centred at (column + 0.5, -row - 0.5) locally. Changes take effect at
// once: a cell erased now no longer blocks a ray cast in the same frame. Hits on it report the cell in
// RaycastHit::row and ::column. The boxes are static whatever bodies are around (a tile layer never rides a
// Rigidbody); they sit on one static body per 16 x 16 cells so that painting or erasing a cell stays cheap
// however full the layer is.
class TileCollider : public Collider {
public:
    static constexpr int kChunkCells = 16;

    // Negative rows or columns are off the grid and never solid.
    void SetCellSolid(int row, int column, bool solid);
    bool IsCellSolid(int row, int column) const;
    // The box around every solid cell (empty at the layer's corner when none is solid).
    Bounds bounds() const override;
    // The world box of one cell, solid or not: what a hit on the layer touched.
    Bounds CellBounds(int row, int column) const;

protected:
    void SyncShape(PhysicsWorld& world) override;
    void ReleaseShape(PhysicsWorld& world) override;
    void CellOf(const b2Fixture& fixture, int& row, int& column) const override;
    void CollectFixtures(std::vector<b2Fixture*>& out) const override;
    void Refilter(PhysicsWorld& world) override;

private:
    static uint64_t Key(int row, int column) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32) | static_cast<uint32_t>(column);
    }
    b2Body* ChunkBody(PhysicsWorld& world, int row, int column);
    void AddFixture(PhysicsWorld& world, int row, int column, b2Fixture*& fixture);
    void RemoveFixture(b2Fixture*& fixture);

    // Every solid cell, with its fixture while the collider is in the world.
    std::unordered_map<uint64_t, b2Fixture*> cells_;
    std::map<uint64_t, b2Body*> chunks_;  // ordered, so bodies are made and moved in the same order
    // The layer's pose and scale the fixtures were built for.
    Vector2 builtPosition_;
    float builtAngle_ = 0.0f;
    Vector2 builtScale_{1.0f, 1.0f};
    bool built_ = false;
};

}  // namespace lodestar
