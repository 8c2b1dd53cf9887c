/*
 * Plays a scripted tour of the mine's dangers by feeding stick and button values to the miner's
 * controller. Update waits for the mine, has PrepareChamber find the elevator shaft and paint a
 * small room under a falling stone, and then has BuildMiner put the miner there; that order
 * matters, as BuildMiner uses the cells PrepareChamber found. From then on each step watches the
 * game's state, and Go moves to the next one and restarts the clock. The last step releases all
 * inputs and hands the controller to the player.
 */
#include "scenes/MinerHazardsDirector.h"

#include "mine/BrushArray2D.h"
#include "mine/ElevatorPlatform.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemManager.h"
#include "mine/TileType_ENUM.h"
#include "movement/CharacterTouchControls.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "player/PlayerManager.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterHealthBuilder.h"
#include "scenes/DirectedMiner.h"

#include <fmt/format.h>

#include <cmath>

namespace lodestar {

namespace {

constexpr float kSettle = 1.0f;
constexpr float kRest = 1.0f;
// A step that waits longer than this gives up and hands the miner to the player.
constexpr float kPatience = 20.0f;

// Asked for afresh on each use; null as long as there is no tile manager or it has no mine layer.
TileSystem* MineLayer() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    return tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
}

// An empty cell gives -1, so callers can compare with an item type without a null check.
int ItemAt(const TileSystem& mine, int row, int column) {
    const TileData* tile = mine.GetTile(row, column);
    return tile != nullptr ? TileFlags::GetTileItemType(tile->userFlags) : -1;
}

}  // namespace

bool MinerHazardsDirector::PrepareChamber() {
    TileSystem* mine = MineLayer();
    MineGenerator* generator = Singleton<MineGenerator>::Instance();
    if (mine == nullptr || generator == nullptr || !generator->mine_brushes) return false;
    constexpr int kElevator = static_cast<int>(TileItem_ENUM::Elevator);
    // The start area's shaft is the topmost one.
    for (int row = 0; row < mine->RowCount() && shaftTop_.row < 0; ++row)
        for (int column = 0; column < mine->ColumnCount(); ++column)
            if (ItemAt(*mine, row, column) == kElevator) {
                // Rows are scanned from the top, so the first hit is the topmost. The break leaves
                // only the inner loop; the outer one ends because the row is no longer negative,
                // which stands for "not found".
                shaftTop_ = TileIndex(row, column);
                break;
            }
    if (shaftTop_.row < 0) return false;
    int bottom = shaftTop_.row;
    while (ItemAt(*mine, bottom + 1, shaftTop_.column) == kElevator) ++bottom;
    // Beside the shaft's bottom: a falling stone on one cell of ground, over a chamber three cells wide.
    const int c = shaftTop_.column + 1;
    // Variant 0 of each row is the uncracked look.
    const BrushArray2D& brushes = *generator->mine_brushes;
    const Brush* ground = brushes[static_cast<int>(TileType_ENUM::Ground0)][0];
    // With the shaft in column 10 and its bottom in row 12, c is 11: the stone lies in row 13, its
    // ground in row 14, the room is row 15 from column 10 to 12, the floor is row 16, and the
    // walls stand in columns 9 and 13.
    mine->PaintTile(bottom + 1, c, brushes[static_cast<int>(TileType_ENUM::StoneFall)][0]);
    mine->PaintTile(bottom + 2, c, ground);
    for (int column = c - 1; column <= c + 1; ++column) {
        // The generated mine may have anything here, so the room is cleared explicitly and its
        // floor laid in the same pass.
        mine->EraseTile(bottom + 3, column);
        mine->PaintTile(bottom + 4, column, ground);
    }
    mine->PaintTile(bottom + 3, c - 2, ground);
    mine->PaintTile(bottom + 3, c + 2, ground);
    // The middle of the room, straight under the stone. The cell above it is the ground DigUp
    // removes.
    chamber_ = TileIndex(bottom + 3, c);
    return true;
}

void MinerHazardsDirector::Update() {
    // A negative clock means the miner has not been built yet; setting it to 0 ends this phase for
    // good, also when the shaft is missing, so the error is logged once.
    if (time_ < 0.0f) {
        if (!mine || !mine->MapLoaded) return;
        if (!PrepareChamber()) {
            Log::Error("MinerHazards: the mine has no elevator shaft");
            time_ = 0.0f;
            step_ = Step::Done;
            return;
        }
        BuildMiner();
        time_ = 0.0f;
        return;
    }
    if (step_ == Step::Done) return;
    time_ += Time::deltaTime();
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    TileSystem* layer = MineLayer();
    if (player == nullptr || layer == nullptr || !controller_) return;
    const TileIndex at = player->GetPlayerTileIndex();
    // Go resets the clock, so the limit counts for each step and not for the whole tour. After
    // giving up, the switch below lands on Done and does nothing.
    if (time_ > kPatience) Go(Step::Done, "took too long; the controls are the player's");

    switch (step_) {
        case Step::Settle:
            if (time_ >= kSettle) Go(Step::DigUp, "digs up under the stone");
            break;
        case Step::DigUp:
            SetMineButtonHeld(true);
            SetY(1.0f);
            // The dig is judged by its result, the tile being gone, and not by time. The button
            // and stick are let go in the same frame, so he does not dig on while waiting for the
            // stone.
            if (layer->GetTile(chamber_.row - 1, chamber_.column) == nullptr) {
                SetMineButtonHeld(false);
                SetY(0.0f);
                Go(Step::AwaitDeath, "dug out the stone's ground");
            }
            break;
        case Step::AwaitDeath:
            // Death and respawn are two steps on one flag: first it has to turn true, then false
            // again.
            if (player->playerDead) Go(Step::AwaitRespawn, "was killed by the stone");
            break;
        case Step::AwaitRespawn:
            if (!player->playerDead) Go(Step::WalkToShaft, "respawned on the pad; walks to the elevator");
            break;
        case Step::WalkToShaft:
            // Stops in the column just right of the shaft. If he is already there or further left,
            // the step ends at once.
            SetX(at.column > shaftTop_.column + 1 ? -1.0f : 0.0f);
            if (at.column <= shaftTop_.column + 1) Go(Step::AwaitCar, "waits beside the shaft for the car");
            break;
        case Step::AwaitCar:
            // Waits for the car at the miner's own level, counting one unit of height per row:
            // with the shaft's top in row 5, the miner in row 7 and a maxHeight of 20, the car has
            // to stand at 18.
            if (car_ && CarStoppedAt(car_->maxHeight - static_cast<float>(at.row - shaftTop_.row)))
                Go(Step::Board, "steps onto the car");
            break;
        case Step::Board:
            // Held on each frame until boarding is seen, then centred so that he does not walk off
            // during the ride.
            SetX(-1.0f);
            if (car_ && car_->ch.get() == controller_.get()) {
                SetX(0.0f);
                Go(Step::RideDown, "rides down");
            }
            break;
        case Step::RideDown:
            SetElevatorDown(true);
            // The first half second is not judged, which gives the car time to start before a
            // standstill can count as arrival. The ride up uses the same delay.
            if (time_ > 0.5f && car_ && CarStoppedAt(car_->minHeight)) {
                SetElevatorDown(false);
                Go(Step::Rest, "reached the bottom of the shaft");
            }
            break;
        case Step::Rest:
            if (time_ >= kRest) Go(Step::RideUp, "rides up");
            break;
        case Step::RideUp:
            SetElevatorUp(true);
            if (time_ > 0.5f && car_ && CarStoppedAt(car_->maxHeight)) {
                SetElevatorUp(false);
                Go(Step::Done, "is back at the top; the controls are the player's");
            }
            break;
        case Step::Done: break;
    }
    // Rebuilt shafts carry a new car.
    if (!car_ && layer->GetTile(shaftTop_) != nullptr && layer->GetTile(shaftTop_)->gameObject)
        car_ = layer->GetTile(shaftTop_)->gameObject->GetComponentInChildren<ElevatorPlatform>();
}

void MinerHazardsDirector::Go(Step next, const char* what) {
    step_ = next;
    time_ = 0.0f;
    Log::Info(fmt::format("MinerHazards: frame {}: the miner {}", Time::frameCount(), what));
    // Only the final step goes on: the inputs are set to neutral first, then the player's controls
    // replace this object as the controller's source.
    if (next != Step::Done) return;
    SetX(0.0f);
    SetY(0.0f);
    SetMineButtonHeld(false);
    SetElevatorDown(false);
    SetElevatorUp(false);
    if (controller_ && player_) {
        controller_->touchControls = player_;
        controller_->ChangeInputType(InputControlType::TOUCH_CONTROLS);
    }
}

bool MinerHazardsDirector::CarStoppedAt(float height) const {
    // The height has a tolerance of 0.01, but the speed must be exactly zero, so a car passing the
    // height does not count. Callers check car_ first, as it is dereferenced here.
    return car_->velocity().y == 0.0f && std::abs(car_->transform()->position().y - height) < 0.01f;
}

void MinerHazardsDirector::BuildMiner() {
    TileSystem* layer = MineLayer();
    GameObject* character = BuildCharacter(Vector3::zero());
    player_ = AddPlayerInput(character);
    AddCharacterHealth(character);
    controller_ = character->GetComponent<RaycastCharacterController>();
    // From here the values set in Update drive the miner, until Go puts the player's input in this
    // place.
    controller_->touchControls = this;
    // Set before the hub is built, because the hub puts the character on the start point.
    mine->startPoint = layer->WorldPositionFromTileIndex(chamber_);
    BuildDirectedMinerHub(character);
    // The car may not exist yet; Update then looks for it again on later frames.
    if (const TileData* top = layer->GetTile(shaftTop_); top != nullptr && top->gameObject)
        car_ = top->gameObject->GetComponentInChildren<ElevatorPlatform>();
    Log::Info(fmt::format("MinerHazards: frame {}: the miner starts under the stone", Time::frameCount()));
}

}  // namespace lodestar
