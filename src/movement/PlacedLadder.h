#pragma once

#include "platform/core/Component.h"

namespace lodestar {

class LadderControl;
class TileSystem;

// A ladder cell placed in the mine: the tile object of a ladder brush, one ladder per cell. Cells
// stacked in a column climb as one ladder: every piece answers to the top cell's LadderControl (so
// the climb over the top starts only at the top) and only the top cell keeps its top step (one in
// the middle would be stood on and stop the climb).
class PlacedLadder : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    // Joins the column the ladder stands in now (a fallen ladder, once it has landed).
    void Relink();

private:
    // Re-links the column of placed ladders through the cell.
    static void LinkColumn(const TileSystem& tiles, int row, int column);
    void JoinLadder(LadderControl& top, bool isTop);
    TileSystem* Tiles(int& row, int& column) const;
};

}  // namespace lodestar
