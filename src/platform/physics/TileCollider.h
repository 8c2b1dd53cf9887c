#pragma once

#include "platform/physics/Collider.h"

namespace lodestar {

// Collider of a tile layer: one static body with one 1 x 1 box per solid cell. The object's position is
// the grid's top-left corner, so cell (row, column) is centred at (column + 0.5, -row - 0.5) locally.
// Changes take effect at once: a cell erased now no longer blocks a ray cast in the same frame.
// Hits on it report the cell in RaycastHit::row and ::column.
class TileCollider : public Collider {
public:
    void SetCellSolid(int row, int column, bool solid);
    bool IsCellSolid(int row, int column) const;
    Bounds bounds() const override;
};

}  // namespace lodestar
