/*
 * Measures the elevator shaft in the mine's tiles and calls the car to a waiting character.
 * ResizeElevatorRange counts the pieces and hands the count to both the trigger box and the car.
 * OnTriggerStay then turns the character's cell into a row index below startIdx, which the car
 * converts to a height.
 */
#include "mine/ElevatorPlatformHolder.h"

#include "mine/ElevatorPlatform.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace lodestar {

void ElevatorPlatformHolder::Start() {
    bc = GetComponent<BoxCollider>();
    localPos = transform()->position();
    ep = GetComponentInChildren<ElevatorPlatform>();
    ResizeElevatorRange();
    startingPlatformSetting = true;
}

void ElevatorPlatformHolder::ResizeElevatorRange() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    TileSystem* mine = tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
    if (mine == nullptr) return;
    // Counting begins at the position stored in Start, so each recount has the same top cell.
    startIdx = mine->ClosestTileIndexFromWorld(localPos);
    int count = 0;
    // The shaft ends at the first cell that is missing or not an elevator piece; pieces below a
    // gap do not count.
    for (int row = startIdx.row;; ++row) {
        const TileData* tile = mine->GetTile(row, startIdx.column);
        if (tile == nullptr || TileFlags::GetTileItemType(tile->userFlags) != static_cast<int>(TileItem_ENUM::Elevator))
            break;
        ++count;
    }
    elevatorTileCount = count;
    if (bc) {
        // Integer division: 4 pieces give centre -1.5 and height 6, so the box runs from 1.5 down
        // to -4.5; 5 pieces keep the centre at -1.5 with height 7.
        bc->SetCenter(Vector3(0.0f, 0.5f - static_cast<float>(count / 2), 0.0f));
        bc->SetSize(Vector3(3.0f, static_cast<float>(count + 2), 1.0f));
    }
    if (ep) ep->SetNewBottom(count);
}

void ElevatorPlatformHolder::OnTriggerStay(Collider& other) {
    // Once the car has a rider, the rider's own input drives it and calls from the trigger are
    // ignored.
    if (!other.gameObject()->CompareTag("Player") || !ep || ep->ch) return;
    auto* character = other.gameObject()->GetComponent<RaycastCharacterController>();
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    TileSystem* mine = tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
    if (character == nullptr || mine == nullptr) return;
    const TileIndex p = mine->ClosestTileIndexFromWorld(character->transform()->position());
    const TileIndex q = mine->ClosestTileIndexFromWorld(ep->transform()->position());
    const CharacterState state = character->State();
    // True for a character in the car's own column but on another row, in one of the listed
    // states.
    const bool inShaft = p.column == q.column && p.row != q.row &&
                         (state == CharacterState::IDLE || state == CharacterState::WALKING ||
                          state == CharacterState::RUNNING || state == CharacterState::AIRBORNE ||
                          state == CharacterState::FALLING || state == CharacterState::CLIMBING);
    // In the shaft, or at the first contact, the car is put at the row at once instead of
    // travelling. With the top piece in row 4 and the character in row 7 the index is 3.
    if (startingPlatformSetting || inShaft) {
        startingPlatformSetting = false;
        ep->ForcePosition(p.row - startIdx.row);
    } else {
        ep->SetTargetPosition(p.row - startIdx.row);
    }
}

}  // namespace lodestar
