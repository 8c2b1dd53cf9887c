/*
 * Sells gear levels for the player's cash and carries the track levels to and from the save slot.
 * A purchase looks up the track's level, uses it as the index into that track's prices, checks the
 * conditions and the cash, then calls the component's own upgrade method. The levels live in the
 * components that PlayerManager holds and nothing is cached here, so saving reads them there and
 * loading puts them back through each component's setter.
 */
#include "player/PlayerUpgrades.h"

#include "game/SaveKeys.h"
#include "platform/save/SaveBatch.h"
#include "player/PlaySfx.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFlashlight.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PriceSheet.h"
#include "ui/UIManager_PopUp.h"

#include <array>
#include <optional>

namespace lodestar {

namespace {

using U = UpgradeableItem_Enum;

// The track's current level, or none when its component is missing.
std::optional<int32_t> LevelOf(const PlayerManager& player, U item) {
    switch (item) {
        case U::O2Tank: if (player.o2Tank) return static_cast<int32_t>(player.o2Tank->currO2TankLevel); break;
        case U::Backpack: if (player.backpack) return static_cast<int32_t>(player.backpack->currBackpackLevel); break;
        case U::FlashLight:
            if (player.flashlight) return static_cast<int32_t>(player.flashlight->currFlashlightLevel);
            break;
        case U::Precision:
            if (player.precision) return static_cast<int32_t>(player.precision->currPrecisionLevel);
            break;
        case U::Strength: if (player.strength) return static_cast<int32_t>(player.strength->currStrengthLevel); break;
        case U::FuelTank: if (player.fuelTank) return static_cast<int32_t>(player.fuelTank->currFuelTankLevel); break;
        default: break;
    }
    // Reached for a missing component as well as for a value that is no track; Buy refuses both.
    return std::nullopt;
}

// The fuel tank is the default here, so any unknown value would get its prices too. Buy calls this
// only after LevelOf has recognised the item.
const std::array<int32_t, 9>& PricesOf(U item) {
    switch (item) {
        case U::O2Tank: return PriceSheet::O2TankUpgrade;
        case U::Backpack: return PriceSheet::BackPackUpgrade;
        case U::FlashLight: return PriceSheet::FlashlightUpgrade;
        case U::Precision: return PriceSheet::PrecisionUpgrade;
        case U::Strength: return PriceSheet::StrengthUpgrade;
        default: return PriceSheet::FuelTankUpgrade;
    }
}

// The component is used without a null check, so LevelOf must have returned a level for the same
// item first.
void Upgrade(PlayerManager& player, U item) {
    switch (item) {
        case U::O2Tank: player.o2Tank->UpgradeO2Tank(); break;
        case U::Backpack: player.backpack->UpgradeBackpack(); break;
        case U::FlashLight: player.flashlight->UpgradeFlashlight(); break;
        case U::Precision: player.precision->UpgradePrecision(); break;
        case U::Strength: player.strength->UpgradeStrength(); break;
        default: player.fuelTank->UpgradeFuelTank(); break;
    }
}

}  // namespace

bool PlayerUpgrades::Buy(UpgradeableItem_Enum item) {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    PlayerInventory* inventory = player != nullptr ? player->inventory.get() : nullptr;
    std::optional<int32_t> level = player != nullptr ? LevelOf(*player, item) : std::nullopt;
    // The order of the tests matters: the level is read only once it is known to exist, and the
    // inventory is asked for the jetpack only once it is known not to be null.
    bool refused = inventory == nullptr || !level || *level < 0 || *level >= kMaxGearLevel ||
                   (item == U::FuelTank && !inventory->Own(InventoryItem_Enum::JetPack));
    // The current level picks the price of the next one: at level 3 the entry is 8000, for the
    // step to 4. A refused purchase takes 0 instead, which keeps a level such as -1 or 9 from
    // indexing the nine prices.
    int32_t price = refused ? 0 : PricesOf(item)[static_cast<size_t>(*level)];
    // Infinite credits make a level free, as they make items free; it still counts as spent.
    bool free = inventory != nullptr && inventory->Own(InventoryItem_Enum::InfiniteCredits);
    // Testing the refusal first guarantees that player, inventory and component exist in this
    // block. Cash equal to the price is enough and leaves 0.
    if (!refused && (free || inventory->cash >= price)) {
        if (!free) inventory->cash -= price;
        Upgrade(*player, item);
        PlayerStatistics::Add(player->playerStats.totalCashSpent, price);
        PlaySfx("StoreBuy");
        return true;
    }
    PlaySfx("Negative");
    // A price above 0 here means that cash was the only obstacle, as with 7999 credits at level 3.
    // Other refusals have price 0, so a balance of zero or more opens no window.
    if (inventory != nullptr && inventory->cash < price)
        if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance()) popUp->ShowCreditsPopUp();
    return false;
}

void PlayerUpgrades::SaveUpgrades() {
    // One rewrite of the slot file for all of them (joined to the game save's batch inside it).
    SaveBatch batch;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    // A track without its component is skipped, so this call leaves that track's saved level
    // alone.
    if (player->backpack) SaveKeys::BackpackLevel.Save(player->backpack->currBackpackLevel);
    if (player->o2Tank) SaveKeys::O2TankLevel.Save(player->o2Tank->currO2TankLevel);
    if (player->flashlight) SaveKeys::FlashlightLevel.Save(player->flashlight->currFlashlightLevel);
    if (player->precision) SaveKeys::PrecisionLevel.Save(player->precision->currPrecisionLevel);
    if (player->strength) SaveKeys::StrengthLevel.Save(player->strength->currStrengthLevel);
    if (player->fuelTank) SaveKeys::FuelTankLevel.Save(player->fuelTank->currFuelTankLevel);
}

// Uses the setters rather than the level fields so that derived values follow: a strength level of
// 4 also makes currStrength 5. For strength the order against Start doesn't matter, since Start
// derives the same value from the level.
void PlayerUpgrades::LoadUpgrades() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    if (auto level = SaveKeys::BackpackLevel.LoadIfPresent(); level && player->backpack)
        player->backpack->SetBackpackUpgradeLevel(*level);
    if (auto level = SaveKeys::O2TankLevel.LoadIfPresent(); level && player->o2Tank)
        player->o2Tank->SetO2TankUpgradeLevel(*level);
    if (auto level = SaveKeys::FlashlightLevel.LoadIfPresent(); level && player->flashlight)
        player->flashlight->SetFlashlightUpgradeLevel(*level);
    if (auto level = SaveKeys::PrecisionLevel.LoadIfPresent(); level && player->precision)
        player->precision->SetPrecisionUpgradeLevel(*level);
    if (auto level = SaveKeys::StrengthLevel.LoadIfPresent(); level && player->strength)
        player->strength->SetStrengthUpgradeLevel(*level);
    if (auto level = SaveKeys::FuelTankLevel.LoadIfPresent(); level && player->fuelTank)
        player->fuelTank->SetFuelTankUpgradeLevel(*level);
}

}  // namespace lodestar
