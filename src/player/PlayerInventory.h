#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tilemap/TileIndex.h"
#include "player/InventoryItem.h"
#include "player/InventoryItem_Enum.h"

#include <cstdint>
#include <vector>

namespace lodestar {

class GameObject;

// The player's credits and the 37-row item table: buying, selling, counting, gifts, and saving and
// loading them with the slot. Consumables stack and sell back at half price; one-time items are
// owned once and never sold.
class PlayerInventory : public Component {
public:
    static constexpr int32_t energyDrinkStrengthAdder = 100;
    static constexpr float energyDrinkTime = 15.0f;
    // Elevator pieces per elevator item.
    static constexpr int32_t ELEVATOR_SIZE = 12;
    // Uses per saw; the saw row counts uses.
    static constexpr int32_t MAX_SAW_USE = 5;

    int32_t cash = 100;
    // The next strike on falling stone uses it up.
    bool ExplosiveTipArmed = false;
    bool EnergyDrinkActive = false;
    // Added to the pick strength while a drink runs.
    int32_t energyDrinkStrength = 0;
    // The placement mode shown around the character; at most one is on.
    bool bridgeActive = false;
    bool elevatorActive = false;
    bool sawActive = false;
    // The surface teleporter is out, and the cell of its node.
    bool teleportActive = false;
    TileIndex teleportNodeIndex;
    Ref<GameObject> surfaceTeleporter;
    std::vector<InventoryItem> inventory;

    PlayerInventory();

    // The item table as a new slot starts it.
    static const std::vector<InventoryItem>& StartTable();

    bool Own(InventoryItem_Enum item) const { return Row(item).num > 0; }
    // The count shown to the player: whole saws (uses rounded up), every other row as it stands.
    int32_t GetItemCount(InventoryItem_Enum item) const;
    bool CanSellItem(InventoryItem_Enum item) const;
    bool Buy(InventoryItem_Enum item, bool playSound);
    // Pays half the price, rounded down.
    bool Sell(InventoryItem_Enum item, bool playSound);
    void AddCredits(int32_t amount);
    bool RemoveCredits(int32_t amount);
    // One more, given back (the tutorial's gifts, the saw's returns).
    void AddItem(InventoryItem_Enum item);
    void AddItemWithCount(InventoryItem_Enum item, int32_t count);
    void SubtractItem(InventoryItem_Enum item);
    // count in [min, max) of one of the first fifteen items.
    void AddRandomItem(int32_t min, int32_t max);

    // ---- Item use (PlayerInventoryUse.cpp) ----
    // Uses one item at a mine cell (the player's; for the bridge, the cell beside it). True when the
    // item did something; a refusal spends nothing. Bridge, elevator and saw switch their placement
    // mode, which the direction operations below complete.
    bool Use(InventoryItem_Enum item, TileIndex index);
    // Saw the cell left of, right of, above, below or at the player's cell; each cut spends one use.
    void UseSawLeft();
    void UseSawRight();
    void UseSawUp();
    void UseSawDown();
    void UseSawCenter();
    // A bridge or an elevator at the player's row, one column left, at it or right; the mode ends.
    void UseBridgeLeft();
    void UseBridgeCenter();
    void UseBridgeRight();
    void UseElevatorLeft();
    void UseElevatorRight();
    void UseElevatorCenter();
    // Puts the teleporter node at the cell, refused in solid ground and elevator shafts.
    bool PlaceTeleporterAtIndex(TileIndex index);
    // The energy drink's 15 s of game time.
    Routine WaitThenDeactivateEnergyDrink();

    void SaveInventory();
    void LoadInventory();

    void Start() override;

    InventoryItem& Row(InventoryItem_Enum item) { return inventory[static_cast<size_t>(item)]; }
    const InventoryItem& Row(InventoryItem_Enum item) const { return inventory[static_cast<size_t>(item)]; }

private:
    // The helmet spike and the ability buttons follow what is owned.
    void ReapplyOwnedAbilities();
    // What a double jump, credit doubler, god mode or infinite fuel switches on when bought or used.
    void ActivateOneTimeItem(InventoryItem_Enum item);
    void RestoreTeleporterNode(TileIndex index);
    void AddTeleporterNode(TileIndex index);
    void StartEnergyDrink();
    void UseSawAt(TileIndex index);
    void PlaceBridgeAt(TileIndex index);
    void PlaceElevatorAt(TileIndex index);
};

}  // namespace lodestar
