/*
 * Turns an item press into its effect on the mine or the player. Use checks the count and that the
 * player is alive, branches on the item and, for most consumables, spends one only once the effect
 * has been accepted. Bridge, elevator and saw take two steps: Use flips a mode flag, then a
 * direction method acts on a cell by the player and does its own spending. The energy drink sets
 * its bonuses at once and leaves a coroutine to end them. Teleporter nodes share one helper
 * between placing and loading.
 */
#include "player/PlayerInventory.h"

#include "mine/MineManager.h"
#include "mine/TeleportSurface.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/CameraShake.h"
#include "platform/services/Localization.h"
#include "player/EnergyDrinkEffect.h"
#include "player/PlaySfx.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "ui/UIManager_Inventory.h"

#include <functional>

namespace lodestar {

namespace {

using E = InventoryItem_Enum;

PlayerManager* Player() { return Singleton<PlayerManager>::Instance(); }
MineManager* Mine() { return Singleton<MineManager>::Instance(); }

void RefreshBar() {
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->UpdateUI();
}

void Say(const std::string& text) {
    if (PlayerManager* player = Player()) player->PlayerFloatingText(text);
}

// The player's cell moved by (rows, columns).
TileIndex BesidePlayer(int rows, int columns) {
    // Rows grow downwards and columns to the right, so (1, 0) is the cell below the player and (0,
    // -1) the one to the left.
    PlayerManager* player = Player();
    TileIndex index = player != nullptr ? player->GetPlayerTileIndex() : TileIndex();
    return TileIndex(index.row + rows, index.column + columns);
}

// Only one of the three placement modes is on at a time.
void Toggle(bool& mode, bool& other, bool& third) {
    // A second press on the same item cancels its mode. The other two need no change then, as they
    // went off when this one came on.
    if (mode) {
        mode = false;
    } else {
        mode = true;
        other = false;
        third = false;
    }
}

// A bridge or an elevator from its mode: one is spent and counted when the mine takes it, and the mode
// ends either way.
void PlaceFromMode(PlayerInventory& inventory, E item, bool& mode, int32_t PlayerStatistics::*used,
                   const std::function<bool(MineManager&)>& place) {
    MineManager* mine = Mine();
    // The order of the tests matters: place changes the mine, so it runs only when an item is
    // there to pay for it.
    if (inventory.Row(item).num >= 1 && mine != nullptr && place(*mine)) {
        inventory.Row(item).num -= 1;
        if (PlayerManager* player = Player()) PlayerStatistics::Add(player->playerStats.*used, 1);
    }
    mode = false;
    RefreshBar();
}

}  // namespace

// Finds out whether the item works before spending it. In the switch, a break means it took effect
// and leads on to the spending below; a return false leaves the count as it was.
bool PlayerInventory::Use(InventoryItem_Enum item, TileIndex index) {
    InventoryItem& row = Row(item);
    PlayerManager* player = Player();
    // Without a player only the count decides.
    if (row.num < 1 || (player != nullptr && player->playerDead)) {
        Log::Info("Cannot Use: " + InventoryItem_EnumName(item) + ", " + std::to_string(row.num) + " Remaining.");
        return false;
    }
    MineManager* mine = Mine();
    // A placement the mine refuses spends nothing.
    auto placed = [&](bool (MineManager::*place)(TileIndex)) { return mine != nullptr && (mine->*place)(index); };

    switch (item) {
        case E::Ladder:
            if (!placed(&MineManager::PlaceLadderAtIndex)) return false;
            break;
        case E::Support:
            if (!placed(&MineManager::PlaceSupportAtIndex)) return false;
            PlaySfx("Build");
            break;
        // The press only switches the mode, so it reports false; PlaceBridgeAt spends the bridge
        // once the mine has taken it. The elevator works the same way.
        case E::Bridge:
            Toggle(bridgeActive, sawActive, elevatorActive);
            return false;
        case E::Elevator:
            Toggle(elevatorActive, sawActive, bridgeActive);
            return false;
        case E::ExplosiveTip:
            // Only one tip can be armed, so a second press does not waste another.
            if (ExplosiveTipArmed) return false;
            Say(Localization::Get("Game/EXPLOSIVE TIP ARMED"));
            ExplosiveTipArmed = true;
            if (player != nullptr) player->SetExplosiveTipActive(true);
            break;
        case E::ProspectorBot:
            if (!placed(&MineManager::PlaceProspectorBotAtIndex)) return false;
            break;
        case E::Dynamite:
            // The mine takes the spot from the player here, not from the index passed in.
            if (mine == nullptr || !mine->DropDynamiteAtPlayerPosition()) return false;
            break;
        case E::Teleporter:
            if (!PlaceTeleporterAtIndex(index)) return false;
            break;
        case E::Parachute:
            // The caller opens it.
            break;
        case E::HelmetSpike:
            if (!placed(&MineManager::UseHelmetSpikeAtIndex)) return false;
            break;
        case E::O2Refill:
            Say(Localization::Get("Game/O2 REFILLED"));
            PlaySfx("O2Refill");
            if (player != nullptr && player->o2Tank) player->o2Tank->RefillO2Tank();
            break;
        case E::FuelRefill:
            Say(Localization::Get("Game/FUEL REFILLED"));
            PlaySfx("FuelRefill");
            // Also turns the jetpack on, and this is how DecrementFuel recovers from an empty
            // tank.
            if (player != nullptr && player->fuelTank) player->fuelTank->RefillFuelTank();
            break;
        case E::O2Station:
            if (!placed(&MineManager::PlaceO2StationAtIndex)) return false;
            break;
        case E::FuelStation:
            if (!placed(&MineManager::PlaceFuelStationAtIndex)) return false;
            break;
        case E::Store:
            if (!placed(&MineManager::PlaceStoreAtIndex)) return false;
            break;
        case E::EnergyDrink:
            // Refused while one is running, so two timers never overlap and the first cannot cut
            // the second short.
            if (EnergyDrinkActive) return false;
            StartEnergyDrink();
            break;
        case E::Saw:
            // Leaves the switch like a spent item, but returns true below before anything is
            // subtracted: the uses go cut by cut in UseSawAt.
            Toggle(sawActive, bridgeActive, elevatorActive);
            break;
        case E::RunningShoes:
            if (player != nullptr) player->ActivateRunningShoes();
            break;
        case E::ArtifactRadar:
            if (mine != nullptr) mine->UseArtifactRadar();
            break;
        case E::FloppyDisk:
            // A save that cannot happen is no use of the disk (the bar answers "Negative").
            if (mine == nullptr || !mine->savingEnabled) return false;
            mine->SaveGame();
            Say(Localization::Get("Game/GAME SAVED"));
            if (player != nullptr) player->SubmitGameCenterUpdatesForMining();
            break;
        case E::GodMode:
        // These stay owned, so using them only runs their activation again.
        case E::InfiniteFuel:
            ActivateOneTimeItem(item);
            break;
        default:
            // The placeholder row, the tools and abilities that work by being owned, the skins and
            // infinite credits.
            return false;
    }

    // One-time items must keep their count of 1, which is what Own reads; the saw has its own
    // spending.
    if (row.itemType == ItemType_Enum::OneTimeBuy || item == E::Saw) return true;
    SubtractItem(item);
    if (player != nullptr) player->playerStats.IncrementItem(item);
    RefreshBar();
    if (item == E::HelmetSpike) {
        Say("-1 " + Localization::Get("Store/HELMET SPIKE"));
        // The row is a reference into the table, so its count already reflects the subtraction:
        // using the last spike reads 0 here and removes it from the character.
        if (row.num < 1 && player != nullptr) player->DisableHelmetSpike();
    }
    return true;
}

void PlayerInventory::StartEnergyDrink() {
    PlaySfx("EnergyDrinkUse");
    EnergyDrinkActive = true;
    // Assigned, not added, so the bonus is 100 and cannot build up.
    energyDrinkStrength = energyDrinkStrengthAdder;
    if (PlayerManager* player = Player()) player->ActivateRunningShoesForced();
    CameraShake::ShakeAll(ShakeType::CameraMatrix, 23, Vector3(0.0f, 0.0f, 2.0f), Vector3::zero(), 0.03f, 10.0f, 0.0f,
                          1.0f, true);
    if (EnergyDrinkEffect* effect = Singleton<EnergyDrinkEffect>::Instance()) effect->StartPulse();
    // The coroutine undoes what was set above: the flag, the strength, the shoes and the pulse.
    StartCoroutine(WaitThenDeactivateEnergyDrink());
}

Routine PlayerInventory::WaitThenDeactivateEnergyDrink() {
    // Game time: a paused game (time scale 0) holds the drink.
    co_await WaitForSeconds(energyDrinkTime);
    // Clearing the flag is what lets Use accept the next drink, so the bar is refreshed only after
    // it.
    EnergyDrinkActive = false;
    energyDrinkStrength = 0;
    if (PlayerManager* player = Player()) player->DeactivateRunningShoesForced();
    RefreshBar();
    if (EnergyDrinkEffect* effect = Singleton<EnergyDrinkEffect>::Instance()) effect->StopPulse();
}

void PlayerInventory::UseSawLeft() { UseSawAt(BesidePlayer(0, -1)); }
void PlayerInventory::UseSawRight() { UseSawAt(BesidePlayer(0, 1)); }
void PlayerInventory::UseSawUp() { UseSawAt(BesidePlayer(-1, 0)); }
void PlayerInventory::UseSawDown() { UseSawAt(BesidePlayer(1, 0)); }
void PlayerInventory::UseSawCenter() { UseSawAt(BesidePlayer(0, 0)); }

void PlayerInventory::UseSawAt(TileIndex index) {
    InventoryItem& saw = Row(E::Saw);
    // The buttons are only offered with one left, but a late press must not spend into a debt (the
    // bridge and the elevator likewise).
    if (saw.num < 1) return;
    MineManager* mine = Mine();
    // A use is spent only when the mine accepts the cut. Unlike the bridge and the elevator, the
    // saw's mode stays on, so several cuts can follow.
    if (mine != nullptr && mine->UseSawAtIndex(index)) {
        saw.num -= 1;
        // A multiple of 5 after a cut means that one whole saw is worn out: going from 6 to 5 or
        // from 1 to 0 announces it, 10 to 9 does not.
        if (saw.num % MAX_SAW_USE == 0) {
            Say("-1 " + Localization::Get("Store/SAW"));
            PlaySfx("ItemBreak");
        }
    }
    RefreshBar();
}

void PlayerInventory::UseBridgeLeft() { PlaceBridgeAt(BesidePlayer(0, -1)); }
void PlayerInventory::UseBridgeCenter() { PlaceBridgeAt(BesidePlayer(0, 0)); }
void PlayerInventory::UseBridgeRight() { PlaceBridgeAt(BesidePlayer(0, 1)); }

// The count, the statistic and the mode are handled by PlaceFromMode; only the mine call differs
// from the elevator's.
void PlayerInventory::PlaceBridgeAt(TileIndex index) {
    PlaceFromMode(*this, E::Bridge, bridgeActive, &PlayerStatistics::bridgeUsed,
                  [index](MineManager& mine) { return mine.PlaceBridgeAtIndex(index); });
}

void PlayerInventory::UseElevatorLeft() { PlaceElevatorAt(BesidePlayer(0, -1)); }
void PlayerInventory::UseElevatorRight() { PlaceElevatorAt(BesidePlayer(0, 1)); }
void PlayerInventory::UseElevatorCenter() { PlaceElevatorAt(BesidePlayer(0, 0)); }

// One elevator item is spent for a shaft request of 12 pieces.
void PlayerInventory::PlaceElevatorAt(TileIndex index) {
    PlaceFromMode(*this, E::Elevator, elevatorActive, &PlayerStatistics::elevatorUsed,
                  [index](MineManager& mine) { return mine.PlaceElevatorAtIndex(index, ELEVATOR_SIZE); });
}

bool PlayerInventory::PlaceTeleporterAtIndex(TileIndex index) {
    // Not into solid ground or an elevator shaft; a dug-out cell or another placed item is fine.
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    // A null tile, or no tile system at all, counts as free and does not stop the placement.
    const TileData* tile = tiles != nullptr && tiles->MineTileSystem ? tiles->MineTileSystem->GetTile(index.row, index.column)
                                                                     : nullptr;
    if (tile != nullptr) {
        // The item type is read out of the tile's flags; _Invalid is treated as solid ground.
        const int item = TileFlags::GetTileItemType(tile->userFlags);
        if (item == static_cast<int>(TileItem_ENUM::Elevator) || item == static_cast<int>(TileItem_ENUM::_Invalid))
            return false;
    }
    // The refusals are behind us, so the sound and the state changes happen only for a node that
    // is really placed.
    PlaySfx("TeleportOpen");
    // The surface pad comes out with the first node; later nodes find it active and leave it be.
    if (surfaceTeleporter && !surfaceTeleporter->activeSelf()) {
        surfaceTeleporter->SetActive(true);
        teleportActive = true;
    }
    // One cell is remembered, the latest, and SaveInventory writes that one to the slot.
    teleportNodeIndex = index;
    Log::Info("Teleport Node Pos:  row = " + std::to_string(index.row) + " col: " + std::to_string(index.column));
    AddTeleporterNode(index);
    return true;
}

// Used both for a new node and for a saved one. The pad works in world positions, so the cell is
// converted first; without a pad or tiles no node is added.
void PlayerInventory::AddTeleporterNode(TileIndex index) {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    TeleportSurface* pad = surfaceTeleporter ? surfaceTeleporter->GetComponent<TeleportSurface>() : nullptr;
    if (pad != nullptr && tiles != nullptr && tiles->MineTileSystem)
        pad->AddNode(tiles->MineTileSystem->WorldPositionFromTileIndex(index));
}

}  // namespace lodestar
