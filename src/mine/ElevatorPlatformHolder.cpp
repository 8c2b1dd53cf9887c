#include "mine/ElevatorPlatformHolder.h"

#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace lodestar {

void ElevatorPlatformHolder::Start() {
    bc = GetComponent<BoxCollider>();
    localPos = transform()->position();
    ResizeElevatorRange();
    startingPlatformSetting = true;
}

void ElevatorPlatformHolder::ResizeElevatorRange() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    TileSystem* mine = tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
    if (mine == nullptr) return;
    startIdx = mine->ClosestTileIndexFromWorld(localPos);
    int count = 0;
    for (int row = startIdx.row;; ++row) {
        const TileData* tile = mine->GetTile(row, startIdx.column);
        if (tile == nullptr || TileFlags::GetTileItemType(tile->userFlags) != static_cast<int>(TileItem_ENUM::Elevator))
            break;
        ++count;
    }
    elevatorTileCount = count;
    if (bc) {
        bc->SetCenter(Vector3(0.0f, 0.5f - static_cast<float>(count / 2), 0.0f));
        bc->SetSize(Vector3(3.0f, static_cast<float>(count + 2), 1.0f));
    }
}

}  // namespace lodestar
