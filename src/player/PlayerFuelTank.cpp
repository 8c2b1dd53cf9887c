/*
 * Keeps the jetpack's fuel and, through the player's controller, the switch that lets it fly.
 * Spending runs through DecrementFuel, which at empty either uses a held refill or turns the
 * jetpack off. Upgrading, refilling and starting turn it back on.
 */
#include "player/PlayerFuelTank.h"

#include "game/SaveKeys.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/Log.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"

namespace lodestar {

namespace {

// Null when either the player or its controller is absent, so callers need a single test.
RaycastCharacterController* Controller(PlayerManager* player) {
    return player != nullptr ? player->controller.get() : nullptr;
}

}  // namespace

bool PlayerFuelTank::CanUpgradeFuelTank() const { return CanUpgradeGear(currFuelTankLevel); }

bool PlayerFuelTank::UpgradeFuelTank() {
    return UpgradeGear(currFuelTankLevel, "Fuel Tank", [this](auto level) {
        SetFuelTankUpgradeLevel(level);
        // The new level also fills the tank, so a jetpack that had run dry may fly again.
        if (RaycastCharacterController* controller = Controller(Singleton<PlayerManager>::Instance()))
            controller->jetpack.jetpackEnabled = true;
    });
}

void PlayerFuelTank::SetFuelTankUpgradeLevel(FuelTankLevel_ENUM level) {
    currFuelTankLevel = level;
    currFuelTankSize = GetFuelTankSizeFromLevel(level);
    // A new level comes with a full tank: an enum value of 1 sets both size and fuel to 150.
    fuelRemaining = currFuelTankSize;
}

float PlayerFuelTank::GetFuelTankSizeFromLevel(FuelTankLevel_ENUM level) {
    return FUELTANK_STARTING_SIZE + FUELTANK_UPGRADE_SIZE_INCREMENT * static_cast<float>(level);
}

void PlayerFuelTank::DecrementFuel(float amount) {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player != nullptr && player->infFuelActive) return;
    fuelRemaining -= amount;
    // At 0.5 per move a tank of 100 lasts 200 calls; the 200th lands on exactly 0 and goes on to
    // the empty case.
    if (fuelRemaining > 0.0f) return;
    fuelRemaining = 0.0f;
    PlayerInventory* inventory = player != nullptr ? player->inventory.get() : nullptr;
    if (inventory != nullptr && inventory->Own(InventoryItem_Enum::FuelRefill)) {
        PlaySfx("FuelRefill");
        Log::Info("Used Emergency Fuel Refill!");
        // Use spends the item and calls RefillFuelTank, which fills the tank set to zero above.
        inventory->Use(InventoryItem_Enum::FuelRefill, player->GetPlayerTileIndex());
    } else {
        Log::Info("Player jetpack fuel depleted!");
        if (RaycastCharacterController* controller = Controller(player)) controller->jetpack.jetpackEnabled = false;
    }
}

void PlayerFuelTank::RefillFuelTank() {
    if (fuelRemaining < currFuelTankSize) PlaySfx("FuelRefill");
    fuelRemaining = currFuelTankSize;
    if (RaycastCharacterController* controller = Controller(Singleton<PlayerManager>::Instance()))
        controller->jetpack.jetpackEnabled = true;
}

void PlayerFuelTank::Start() {
    currFuelTankSize = GetFuelTankSizeFromLevel(currFuelTankLevel);
    std::optional<SaveAddress> world = SaveAddress::PlayedWorld();
    // Without a played world or a saved level the tank starts full.
    std::optional<float> saved = world ? SaveKeys::playerFuelLevel.LoadIfPresent(*world) : std::nullopt;
    fuelRemaining = saved.value_or(currFuelTankSize);
    if (RaycastCharacterController* controller = Controller(Singleton<PlayerManager>::Instance()))
        controller->jetpack.jetpackEnabled = true;
}

}  // namespace lodestar
