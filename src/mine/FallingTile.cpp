/*
 * Moves falling objects and their layer entries, as two separate steps. Step shifts the transform
 * and snaps it to a cell when ground is near; callers then use MoveEntry when the object has
 * changed cells, and ExtendSupportInto for the cell left behind.
 */
#include "mine/FallingTile.h"

#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/tilemap/TileSystem.h"

#include <algorithm>

namespace lodestar {

void FallingTile::Step(Transform& object, Vector3& velocity, const Motion& motion, const TileSystem& snapLayer,
                       const Vector3& pivot) {
    // The cap keeps a long frame from becoming one long drop.
    const float dt = std::min(Time::deltaTime(), motion.maxFrameTime);
    velocity.y += dt * Physics::gravity().y * motion.mass;
    // Both values are negative when falling, so max picks the shorter drop: with the default
    // limits at most 0.033 * 3 = 0.099.
    object.Translate(0.0f, std::max(dt * velocity.y, -dt * motion.terminalVelocity), 0.0f, Space::World);
    const Vector3 centre = object.position() - pivot;
    if (Physics::Raycast(centre, Vector3(0.0f, -1.0f, 0.0f), motion.rayLength, motion.rayMask))
        object.SetPosition(snapLayer.WorldPositionFromTileIndex(snapLayer.ClosestTileIndexFromWorld(centre)) + pivot);
}

bool FallingTile::MoveEntry(TileSystem& layer, TileIndex from, TileIndex to) {
    TileData* tile = layer.GetTile(from);
    if (tile == nullptr || !layer.InBounds(to.row, to.column) || layer.GetTile(to) != nullptr) return false;
    TileData record = *tile;
    // The copy in record keeps the object; clearing it here stops EraseTile from taking the object
    // along.
    tile->gameObject = nullptr;
    layer.SetTile(to.row, to.column, record);
    layer.EraseTile(from.row, from.column);
    return true;
}

void FallingTile::ExtendSupportInto(TileIndex vacated) {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    MineManager* manager = Singleton<MineManager>::Instance();
    if (tiles == nullptr || !tiles->SupportTileSystem || manager == nullptr || vacated.row <= 1) return;
    const TileData* above = tiles->SupportTileSystem->GetTile(vacated.row - 1, vacated.column);
    if (above != nullptr && TileFlags::GetTileItemType(above->userFlags) == static_cast<int>(TileItem_ENUM::Support))
        manager->PlaceSupportAtIndex(vacated);
}

}  // namespace lodestar
