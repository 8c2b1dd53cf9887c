/*
 * Spends and refills oxygen and keeps the bar in step with it. The level sets the tank's size, the
 * size sets what a refill gives, and the share left picks the colour and sets off the low warning.
 * The costs of moving, jumping and mining all pass through DecrementO2. Start works out the size
 * before it colours the bar, since the share is divided by it.
 */
#include "player/PlayerO2Tank.h"

#include "game/SaveKeys.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Localization.h"
#include "platform/ui/Image.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"

namespace lodestar {

bool PlayerO2Tank::CanUpgradeO2Tank() const { return CanUpgradeGear(currO2TankLevel); }

bool PlayerO2Tank::UpgradeO2Tank() {
    // The new level is applied through SetO2TankUpgradeLevel, so an upgrade also fills the tank.
    return UpgradeGear(currO2TankLevel, "O2 Tank", [this](auto level) { SetO2TankUpgradeLevel(level); });
}

void PlayerO2Tank::SetO2TankUpgradeLevel(O2TankLevel_ENUM level) {
    currO2TankLevel = level;
    currO2TankSize = GetO2TankSizeFromLevel(level);
    RefillO2Tank();
}

float PlayerO2Tank::GetO2TankSizeFromLevel(O2TankLevel_ENUM level) {
    // Uses the level's own number: a value of 2 gives 150 + 75 * 2 = 300.
    return O2TANK_STARTING_SIZE + O2TANK_UPGRADE_SIZE_INCREMENT * static_cast<float>(level);
}

void PlayerO2Tank::DecrementO2(float amount) {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    PlayerInventory* inventory = player != nullptr ? player->inventory.get() : nullptr;
    // God mode and the energy drink return before the subtraction, so the call costs nothing.
    if (player != nullptr && player->godModeActive) return;
    if (inventory != nullptr && inventory->EnergyDrinkActive) return;
    O2Remaining -= amount;
    if (O2Remaining >= 0.0f) {
        SetO2BarColor();
        return;
    }
    // Held at 0, so a later refill or spend does not start from a debt.
    O2Remaining = 0.0f;
    if (player == nullptr) return;
    if (inventory != nullptr && inventory->Own(InventoryItem_Enum::O2Refill)) {
        PlaySfx("O2Refill");
        Log::Info("Used Emergency O2 Refill!");
        inventory->Use(InventoryItem_Enum::O2Refill, player->GetPlayerTileIndex());
    } else if (!player->playerDead) {
        // Reached only while the player is alive, so further spending by a dead character does not
        // count another death.
        PlaySfx("SuicideDeath");
        Log::Info("Player killed by O2 Depleted!");
        PlayerStatistics::Add(player->playerStats.totalO2Deaths, 1);
        SimpleHealth* health = player->controller ? player->controller->GetComponent<SimpleHealth>() : nullptr;
        if (health != nullptr) health->Die(false);
    }
}

void PlayerO2Tank::RefillO2Tank() {
    O2Remaining = currO2TankSize;
    SetO2BarColor();
    shownPopup25 = false;
}

void PlayerO2Tank::SetO2BarColor() {
    float f = O2Remaining / currO2TankSize;
    if (f < 0.25f && !shownPopup25) {
        shownPopup25 = true;
        if (PlayerManager* player = Singleton<PlayerManager>::Instance())
            player->PlayerFloatingText("25% " + Localization::Get("Game/O2 REMAINING") + "!!!");
    }
    // The breakpoints are the float values 0.3333 and 0.6666, not thirds.
    Color32 color;
    // Each band is stretched to run from about 0 to 1: a share of 0.5 gives 3 * 0.5 - 1 = 0.5,
    // halfway from yellow to green.
    if (f < 0.3333f) color = Color32::Lerp(redColor, yellowColor, 3.0f * f);
    else if (f < 0.6666f) color = Color32::Lerp(yellowColor, greenColor, 3.0f * f - 1.0f);
    else color = Color32::Lerp(greenColor, blueColor, 3.0f * f - 2.0f);
    if (O2Bar) O2Bar->color = color;
}

void PlayerO2Tank::Start() {
    currO2TankSize = GetO2TankSizeFromLevel(currO2TankLevel);
    std::optional<SaveAddress> world = SaveAddress::PlayedWorld();
    std::optional<float> saved = world ? SaveKeys::playerO2Level.LoadIfPresent(*world) : std::nullopt;
    // A saved amount may be under a quarter of the tank, in which case colouring the bar can show
    // the warning right at the start.
    if (saved) {
        O2Remaining = *saved;
    } else {
        O2Remaining = currO2TankSize;
        shownPopup25 = false;
    }
    SetO2BarColor();
}

}  // namespace lodestar
