/*
 * Ties the placed ladder cells of one tile column into a single climb. Start and Relink look up
 * the cell in the TileSystem and pass it to LinkColumn, which walks up to the top of the unbroken
 * run and then down it, calling JoinLadder on each cell. When a cell is destroyed, the runs above
 * and below it are linked separately.
 */
#include "movement/PlacedLadder.h"

#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"
#include "movement/TopStepPlatform.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tilemap/TileSystem.h"

namespace lodestar {

namespace {

// Null for a missing tile, an empty one or an object without a PlacedLadder; that null is what
// ends both walks in LinkColumn.
PlacedLadder* PlacedLadderAt(const TileSystem& tiles, int row, int column) {
    const TileData* tile = tiles.GetTile(row, column);
    return tile != nullptr && tile->gameObject ? tile->gameObject->GetComponent<PlacedLadder>() : nullptr;
}

}  // namespace

TileSystem* PlacedLadder::Tiles(int& row, int& column) const {
    auto* tiles = GetComponentInParent<TileSystem>();
    if (tiles == nullptr) return nullptr;
    // The ladder object sits at the top of its cell.
    TileIndex cell = tiles->ClosestTileIndexFromWorld(transform()->position() - Vector3(0.0f, 0.5f, 0.0f));
    row = cell.row;
    column = cell.column;
    return tiles;
}

void PlacedLadder::Start() { Relink(); }

void PlacedLadder::Relink() {
    int row = 0, column = 0;
    if (const TileSystem* tiles = Tiles(row, column)) LinkColumn(*tiles, row, column);
}

void PlacedLadder::OnDestroy() {
    // This cell reads as empty now; what was above and below it are ladders of their own.
    int row = 0, column = 0;
    if (const TileSystem* tiles = Tiles(row, column)) {
        LinkColumn(*tiles, row - 1, column);
        // The cell below is now the top of its own run, so it gets its top step back.
        LinkColumn(*tiles, row + 1, column);
    }
}

void PlacedLadder::LinkColumn(const TileSystem& tiles, int row, int column) {
    if (PlacedLadderAt(tiles, row, column) == nullptr) return;
    // Row numbers grow downward. With ladders in rows 4 to 6 and a call for row 6, top becomes 4,
    // and the loop below joins 4, 5 and 6 and stops at 7.
    int top = row;
    while (PlacedLadderAt(tiles, top - 1, column) != nullptr) --top;
    auto* control = PlacedLadderAt(tiles, top, column)->GetComponent<LadderControl>();
    if (control == nullptr) return;
    for (int r = top; PlacedLadder* cell = PlacedLadderAt(tiles, r, column); ++r) cell->JoinLadder(*control, r == top);
}

void PlacedLadder::JoinLadder(LadderControl& top, bool isTop) {
    Transform* ladder = transform();
    for (int i = 0; i < ladder->childCount(); ++i) {
        GameObject* child = ladder->GetChild(i)->gameObject();
        if (auto* step = child->GetComponent<TopStepPlatform>()) {
            step->SetEnabled(isTop);
            for (const auto& component : child->components())
                if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(isTop);
        } else if (auto* piece = child->GetComponent<LadderCollider>()) {
            piece->control = &top;
        }
    }
}

}  // namespace lodestar
