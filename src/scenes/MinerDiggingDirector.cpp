#include "scenes/MinerDiggingDirector.h"

#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileSystemManager.h"
#include "mine/TileType_ENUM.h"
#include "movement/CharacterTouchControls.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/DirectedMiner.h"

#include <optional>

namespace lodestar {

namespace {

// The script, in seconds after the miner is put down: settle, dig down, then dig along to the right.
constexpr float kDigDownFrom = 1.0f;
constexpr float kDigAlongFrom = 9.0f;
constexpr float kStopAt = 16.0f;

// The cell over the surface of a column, if the pickaxe can dig its surface tile.
std::optional<TileIndex> DiggableSurface(const TileSystem& mine, int column) {
    for (int row = 1; row < mine.RowCount(); ++row) {
        const TileData* tile = mine.GetTile(row, column);
        const int type = tile != nullptr ? TileFlags::GetTileType(tile->userFlags) : -1;
        if (tile == nullptr || type == static_cast<int>(TileType_ENUM::SkySurface) ||
            type == static_cast<int>(TileType_ENUM::Boundary))
            continue;
        if (!TileFlags::TileCanBeMined(tile->userFlags)) return std::nullopt;
        return TileIndex(row - 1, column);
    }
    return std::nullopt;
}

// The miner starts on diggable ground as near the middle of the mine as there is some: the start
// area's paved floor may lie there.
Vector3 DiggableGroundNearTheMiddle(const TileSystem& mine) {
    const int middle = mine.ColumnCount() / 2;
    for (int away = 0; away < middle; ++away)
        for (int column : {middle + away, middle - away})
            if (std::optional<TileIndex> cell = DiggableSurface(mine, column))
                return mine.WorldPositionFromTileIndex(*cell);
    return mine.WorldPositionFromTileIndex(0, middle);
}

}  // namespace

void MinerDiggingDirector::Update() {
    if (time_ < 0.0f) {
        if (!mine || !mine->MapLoaded) return;
        BuildMiner();
        time_ = 0.0f;
        return;
    }
    if (time_ >= kStopAt) return;
    time_ += Time::deltaTime();
    // The script is over: the player's own controls and keys take the miner.
    if (time_ >= kStopAt && controller_ && player_) {
        controller_->touchControls = player_;
        controller_->ChangeInputType(InputControlType::TOUCH_CONTROLS);
    }
    const bool digging = time_ >= kDigDownFrom && time_ < kStopAt;
    SetMineButtonHeld(digging);
    SetY(digging && time_ < kDigAlongFrom ? -1.0f : 0.0f);
    SetX(digging && time_ >= kDigAlongFrom ? 1.0f : 0.0f);
}

void MinerDiggingDirector::BuildMiner() {
    GameObject* character = BuildCharacter(Vector3::zero());
    player_ = AddPlayerInput(character);
    controller_ = character->GetComponent<RaycastCharacterController>();
    controller_->touchControls = this;
    // The hub puts the character on the start point.
    if (TileSystemManager* tiles = Singleton<TileSystemManager>::Instance(); tiles != nullptr && tiles->MineTileSystem)
        mine->startPoint = DiggableGroundNearTheMiddle(*tiles->MineTileSystem);
    BuildDirectedMinerHub(character);
}

}  // namespace lodestar
