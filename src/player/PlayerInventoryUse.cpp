// Item use: what an item does at a mine cell, and the direction buttons of the saw, bridge and
// elevator placement modes.
#include "player/PlayerInventory.h"

#include "mine/MineManager.h"
#include "platform/core/Log.h"
#include "platform/services/Localization.h"
#include "player/PlayerManager.h"
#include "player/PlaySfx.h"
#include "ui/UIManager_Inventory.h"

#include <string>

namespace lodestar {

namespace {

using E = InventoryItem_Enum;

// Each switch-on of a placement mode leaves it the only one on.
void SwitchPlacementMode(bool& mode, bool& other1, bool& other2) {
    if (mode) {
        mode = false;
        return;
    }
    mode = true;
    other1 = false;
    other2 = false;
}

void RefreshBar() {
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->UpdateUI();
}

TileIndex PlayerCell() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr ? player->GetPlayerTileIndex() : TileIndex();
}

}  // namespace

bool PlayerInventory::Use(InventoryItem_Enum item, TileIndex index) {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    InventoryItem& row = Row(item);
    if (row.num < 1 || player == nullptr || player->playerDead) {
        Log::Info("Cannot Use: " + InventoryItem_EnumName(item) + ", " + std::to_string(row.num) + " Remaining.");
        return false;
    }
    MineManager* mine = Singleton<MineManager>::Instance();
    // A placement the mine refuses spends nothing.
    auto placed = [mine](bool (MineManager::*place)(TileIndex), TileIndex at) {
        return mine != nullptr && (mine->*place)(at);
    };
    switch (item) {
        case E::Ladder:
            if (!placed(&MineManager::PlaceLadderAtIndex, index)) return false;
            break;
        case E::Support:
            if (!placed(&MineManager::PlaceSupportAtIndex, index)) return false;
            PlaySfx("Build");
            break;
        case E::Bridge:
            SwitchPlacementMode(bridgeActive, sawActive, elevatorActive);
            return false;
        case E::Elevator:
            SwitchPlacementMode(elevatorActive, sawActive, bridgeActive);
            return false;
        case E::ExplosiveTip:
            if (ExplosiveTipArmed) return false;
            player->PlayerFloatingText(Localization::Get("Game/EXPLOSIVE TIP ARMED"));
            ExplosiveTipArmed = true;
            player->SetExplosiveTipActive(true);
            break;
        case E::ProspectorBot:
            if (!placed(&MineManager::PlaceProspectorBotAtIndex, index)) return false;
            break;
        case E::Dynamite:
            if (mine == nullptr || !mine->DropDynamiteAtPlayerPosition()) return false;
            break;
        case E::Parachute:
            // The caller opens it.
            break;
        case E::HelmetSpike:
            if (!placed(&MineManager::UseHelmetSpikeAtIndex, index)) return false;
            break;
        case E::O2Refill:
        case E::FuelRefill:
            if (!UseRefill(item)) return false;
            RefreshBar();
            return true;
        case E::O2Station:
            if (!placed(&MineManager::PlaceO2StationAtIndex, index)) return false;
            break;
        case E::FuelStation:
            if (!placed(&MineManager::PlaceFuelStationAtIndex, index)) return false;
            break;
        case E::Store:
            if (!placed(&MineManager::PlaceStoreAtIndex, index)) return false;
            break;
        case E::Saw:
            // The uses are spent by the direction buttons.
            SwitchPlacementMode(sawActive, bridgeActive, elevatorActive);
            return true;
        case E::ArtifactRadar:
            if (mine == nullptr) return false;
            mine->UseArtifactRadar();
            break;
        case E::GodMode:
            player->ActivateGodMode();
            return true;
        case E::InfiniteFuel:
            player->ActivateInfFuel();
            return true;
        default:
            // Items without a use. The teleporter, the energy drink, the running shoes and the floppy
            // disk have effects that are not built yet; they refuse and spend nothing.
            return false;
    }
    SubtractItem(item);
    player->playerStats.IncrementItem(item);
    RefreshBar();
    if (item == E::HelmetSpike) {
        player->PlayerFloatingText("-1 " + Localization::Get("Store/HELMET SPIKE"));
        if (row.num < 1) player->DisableHelmetSpike();
    }
    return true;
}

// ---- Direction buttons -----------------------------------------------------------------------------

void PlayerInventory::UseSawAtOffset(int rows, int columns) {
    const TileIndex cell = PlayerCell();
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && mine->UseSawAtIndex({cell.row + rows, cell.column + columns})) {
        InventoryItem& saw = Row(E::Saw);
        saw.num -= 1;
        // Every fifth cut wears a saw out.
        if (saw.num % MAX_SAW_USE == 0) {
            if (PlayerManager* player = Singleton<PlayerManager>::Instance())
                player->PlayerFloatingText("-1 " + Localization::Get("Store/SAW"));
            PlaySfx("ItemBreak");
        }
    }
    RefreshBar();
}

void PlayerInventory::PlaceBridgeAtOffset(int columns) {
    const TileIndex cell = PlayerCell();
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && mine->PlaceBridgeAtIndex({cell.row, cell.column + columns})) {
        SubtractItem(E::Bridge);
        if (PlayerManager* player = Singleton<PlayerManager>::Instance())
            PlayerStatistics::Add(player->playerStats.bridgeUsed, 1);
    }
    bridgeActive = false;
    RefreshBar();
}

void PlayerInventory::PlaceElevatorAtOffset(int columns) {
    const TileIndex cell = PlayerCell();
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && mine->PlaceElevatorAtIndex({cell.row, cell.column + columns}, ELEVATOR_SIZE)) {
        SubtractItem(E::Elevator);
        if (PlayerManager* player = Singleton<PlayerManager>::Instance())
            PlayerStatistics::Add(player->playerStats.elevatorUsed, 1);
    }
    elevatorActive = false;
    RefreshBar();
}

void PlayerInventory::UseSawLeft() { UseSawAtOffset(0, -1); }
void PlayerInventory::UseSawRight() { UseSawAtOffset(0, 1); }
void PlayerInventory::UseSawUp() { UseSawAtOffset(-1, 0); }
void PlayerInventory::UseSawDown() { UseSawAtOffset(1, 0); }
void PlayerInventory::UseSawCenter() { UseSawAtOffset(0, 0); }
void PlayerInventory::UseBridgeLeft() { PlaceBridgeAtOffset(-1); }
void PlayerInventory::UseBridgeCenter() { PlaceBridgeAtOffset(0); }
void PlayerInventory::UseBridgeRight() { PlaceBridgeAtOffset(1); }
void PlayerInventory::UseElevatorLeft() { PlaceElevatorAtOffset(-1); }
void PlayerInventory::UseElevatorRight() { PlaceElevatorAtOffset(1); }
void PlayerInventory::UseElevatorCenter() { PlaceElevatorAtOffset(0); }

}  // namespace lodestar
