// Item use: what an item does at a mine cell.
#include "player/PlayerInventory.h"

#include "platform/core/Log.h"
#include "player/PlayerManager.h"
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

}  // namespace

bool PlayerInventory::Use(InventoryItem_Enum item, TileIndex /*index*/) {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    InventoryItem& row = Row(item);
    if (row.num < 1 || player == nullptr || player->playerDead) {
        Log::Info("Cannot Use: " + InventoryItem_EnumName(item) + ", " + std::to_string(row.num) + " Remaining.");
        return false;
    }
    switch (item) {
        case E::Bridge:
            SwitchPlacementMode(bridgeActive, sawActive, elevatorActive);
            return false;
        case E::Elevator:
            SwitchPlacementMode(elevatorActive, sawActive, bridgeActive);
            return false;
        case E::Saw:
            // The uses are spent by the saw's direction buttons.
            SwitchPlacementMode(sawActive, bridgeActive, elevatorActive);
            return true;
        case E::O2Refill:
        case E::FuelRefill:
            if (!UseRefill(item)) return false;
            break;
        case E::GodMode:
            player->ActivateGodMode();
            return true;
        case E::InfiniteFuel:
            player->ActivateInfFuel();
            return true;
        default:
            // Items without a use; the other rows' effects are not built yet and refuse.
            return false;
    }
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->UpdateUI();
    return true;
}

}  // namespace lodestar
