#include "mine/RespawnBlock.h"

#include "game/SaveKeys.h"
#include "mine/MineManager.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Transform.h"
#include "platform/tilemap/TileSystem.h"

namespace lodestar {

void RespawnBlock::Start() {
    MineManager* manager = Singleton<MineManager>::Instance();
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    TileSystem* mine = tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
    if (manager == nullptr || mine == nullptr) return;
    const Vector3 p = transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
    manager->respawnPoint = mine->ClosestTileIndexFromWorld(p);
    manager->startLevel = manager->respawnPoint.row;
    manager->startPoint = p;

    // The tutorial and challenge levels borrow a world's files but read nothing from them.
    const std::optional<SaveAddress> world = SaveAddress::PlayedWorld();
    if (!world) return;
    const std::optional<Vector3> saved = SaveKeys::playerLocation.LoadIfPresent(*world);
    if (!saved) return;
    // Strictly between the centres of the first and last cells; rows grow downward, so y falls.
    const Vector3 far = mine->WorldPositionFromTileIndex(mine->RowCount() - 1, mine->ColumnCount() - 1);
    const Vector3 near = mine->WorldPositionFromTileIndex(0, 0);
    if (near.x < saved->x && saved->x < far.x && far.y < saved->y && saved->y < near.y) manager->startPoint = *saved;
}

}  // namespace lodestar
