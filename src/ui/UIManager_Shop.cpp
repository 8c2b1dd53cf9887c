/*
 * Runs the store screen: it shows the shop button and window, switches tabs, fills the labels and
 * passes each trade to the player's inventory or upgrades. Three static tables drive it, and a
 * row's position is its identity: the handlers' indexes and the label arrays follow the table
 * order, so a row cannot be moved alone. After passing a trade on, a handler rewrites labels from
 * the player's current state instead of working out the result itself. Player, inventory and
 * display are looked up on each call and may be absent. shopMenuShown keeps opening and closing in
 * pairs.
 */
#include "ui/UIManager_Shop.h"

#include "platform/core/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/GearLevels.h"
#include "player/PlaySfx.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFlashlight.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PlayerUpgrades.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"

#include <algorithm>

namespace lodestar {

namespace {

using E = InventoryItem_Enum;
using S = PriceSheet::ShopItem_Enum;

PlayerManager* Player() { return Singleton<PlayerManager>::Instance(); }

// Null when there is no player or the player has no inventory, so callers have a single case to
// test.
PlayerInventory* Inventory() {
    PlayerManager* player = Player();
    return player != nullptr ? player->inventory.get() : nullptr;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// For example, 250 becomes "$ 250". The balance in UpdateMoneyLabels is written without the sign.
std::string Price(int32_t credits) { return "$ " + std::to_string(credits); }

}  // namespace

// A row's position is the index taken by BuyItem and SellItem and the slot of its price and owned
// labels. The sell button has its own numbering: Saw is row 15 but uses button 17, while O2Station
// in row 16 uses button 12. The 18 rows that can be sold cover buttons 0 to 17 once each, and the
// four one-time rows carry -1.
const std::array<UIManager_Shop::ItemRow, UIManager_Shop::kItemRowCount> UIManager_Shop::kItemRows = {{
    {"Ladder", E::Ladder, PriceSheet::Ladder, false, 0, S::Ladder},
    {"Support", E::Support, PriceSheet::Support, false, 1, S::Support},
    {"Bridge", E::Bridge, PriceSheet::Bridge, false, 2, S::Bridge},
    {"Elevator", E::Elevator, PriceSheet::Elevator, false, 3, S::Elevator},
    {"Dynamite", E::Dynamite, PriceSheet::Dynamite, false, 4, S::Dynamite},
    {"ExplosiveTip", E::ExplosiveTip, PriceSheet::ExplosiveTip, false, 5, S::ExplosiveTip},
    {"ProspectorBot", E::ProspectorBot, PriceSheet::ProspectorBot, false, 6, S::ProspectorBot},
    {"Teleporter", E::Teleporter, PriceSheet::Teleporter, false, 7, S::Teleporter},
    {"Parachute", E::Parachute, PriceSheet::Parachute, false, 8, S::Parachute},
    {"Jetpack", E::JetPack, PriceSheet::JetPack, true, -1, S::JetPack},
    {"RunningShoes", E::RunningShoes, PriceSheet::RunningShoes, true, -1, S::RunningShoes},
    {"O2Refill", E::O2Refill, PriceSheet::O2Refill, false, 9, S::O2Refill},
    {"FuelRefill", E::FuelRefill, PriceSheet::FuelRefill, false, 10, S::FuelRefill},
    {"HelmetSpike", E::HelmetSpike, PriceSheet::HelmetSpike, false, 11, S::HelmetSpike},
    {"FloppyDisk", E::FloppyDisk, PriceSheet::FloppyDisk, true, -1, S::FloppyDisk},
    {"Saw", E::Saw, PriceSheet::Saw, false, 17, S::Saw},
    {"O2Station", E::O2Station, PriceSheet::O2Station, false, 12, S::O2Station},
    {"FuelStation", E::FuelStation, PriceSheet::FuelStation, false, 13, S::FuelStation},
    {"Store", E::Store, PriceSheet::Store, false, 14, S::Store},
    {"ArtifactRadar", E::ArtifactRadar, PriceSheet::ArtifactRadar, false, 16, S::ArtifactRadar},
    {"EnergyDrink", E::EnergyDrink, PriceSheet::EnergyDrink, false, 15, S::EnergyDrink},
    {"MiningLaser", E::MiningLaser, PriceSheet::MiningLaser, true, -1, S::MiningLaser},
}};

// The order must match UpgradeTrack, whose values index this table directly. The first
// kLevelledTrackCount rows must have a price table, and the rows after them a first tier, because
// UpdateUpgradeLabels dereferences these without a test. Jump and Pickaxe also need a second tier
// for BuyUpgrade; MineLaser has just one.
const std::array<UIManager_Shop::UpgradeTrackRow, UIManager_Shop::kUpgradeTrackCount> UIManager_Shop::kUpgradeTracks = {{
    {"Backpack", S::Backpack, UpgradeableItem_Enum::Backpack, &PriceSheet::BackPackUpgrade, {}},
    {"Flashlight", S::Flashlight, UpgradeableItem_Enum::FlashLight, &PriceSheet::FlashlightUpgrade, {}},
    {"O2Tank", S::O2Tank, UpgradeableItem_Enum::O2Tank, &PriceSheet::O2TankUpgrade, {}},
    {"FuelTank", S::FuelTank, UpgradeableItem_Enum::FuelTank, &PriceSheet::FuelTankUpgrade, {}},
    {"Strength", S::Strength, UpgradeableItem_Enum::Strength, &PriceSheet::StrengthUpgrade, {}},
    {"Precision", S::Precision, UpgradeableItem_Enum::Precision, &PriceSheet::PrecisionUpgrade, {}},
    {"Jump", S::Jump, {}, nullptr, {{ToolTier{E::Jump, PriceSheet::Jump}, ToolTier{E::DoubleJump, PriceSheet::DoubleJump}}}},
    {"Pickaxe", S::Pickaxe, {}, nullptr,
     {{ToolTier{E::StonePickaxe, PriceSheet::StonePickaxe}, ToolTier{E::ZirconiaPickaxe, PriceSheet::ZirconiaPickaxe}}}},
    {"MineLaser", S::MiningLaserCharge, {}, nullptr, {{ToolTier{E::MiningLaserCharge, PriceSheet::MiningLaserCharge}}}},
}};

// Two rules hold the rows together: a row without a skin must have an item, because BuySpecial
// then dereferences it, and so must a row with an owned label, because UpdateSpecialLabels does.
// The last two rows have neither item nor label, just a skin to put on.
const std::array<UIManager_Shop::SpecialRow, 11> UIManager_Shop::kSpecialRows = {{
    {"GodMode", E::GodMode, std::nullopt, S::GodMode, &UIManager_Shop::godModeOwnedText},
    {"CreditDoubler", E::CreditDoubler, std::nullopt, S::CreditDoubler, &UIManager_Shop::creditDoublerOwnedText},
    {"InfiniteFuel", E::InfiniteFuel, std::nullopt, S::InfiniteFuel, &UIManager_Shop::infiniteFuelOwnedText},
    {"InfiniteCredits", E::InfiniteCredits, std::nullopt, S::InfiniteCredits, &UIManager_Shop::infiniteCreditsOwnedText},
    {"RobotSkin", E::RobotSkin, CharacterSkin_ENUM::Robot, S::RobotSkin, &UIManager_Shop::robotSkinOwnedText},
    {"PirateSkin", E::PirateSkin, CharacterSkin_ENUM::Pirate, S::PirateSkin, &UIManager_Shop::pirateSkinOwnedText},
    {"NinjaSkin", E::NinjaSkin, CharacterSkin_ENUM::Ninja, S::NinjaSkin, &UIManager_Shop::ninjaSkinOwnedText},
    {"ZombieSkin", E::ZombieSkin, CharacterSkin_ENUM::Zombie, S::ZombieSkin, &UIManager_Shop::zombieSkinOwnedText},
    {"AlienSkin", E::AlienSkin, CharacterSkin_ENUM::Alien, S::AlienSkin, &UIManager_Shop::alienSkinOwnedText},
    {"DefaultSkin", std::nullopt, CharacterSkin_ENUM::Default, S::DefaultSkin, nullptr},
    {"DefaultFemaleSkin", std::nullopt, CharacterSkin_ENUM::DefaultFemale, std::nullopt, nullptr},
}};

// ---- Start, the button and the screen --------------------------------------------------------------

void UIManager_Shop::Start() {
    UpdateItemLabels();
    UpdateMoneyLabels();
    // If the display is already hiding the controls, this clears the remembered button state
    // instead of touching the button.
    HideShopButton();
}

void UIManager_Shop::OnEnable() {
    UpdateItemLabels();
    UpdateMoneyLabels();
    UpdateSpecialLabels();
    UpdateUpgradeLabels();
    // Comes last so that the screen starts on the Items tab, whichever tab was selected before.
    ClickItemsTab();
}

void UIManager_Shop::ShowShopButton() {
    PlayerManager* player = Player();
    if (player != nullptr && player->playerDead) return;
    // While a window hides the controls the display restores the button afterwards; it is told here
    // that the character still stands in the store.
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    if (hud != nullptr && hud->UIHidden)
        hud->storeButtonActivePrev = true;
    else
        Show(shopButton, true);
}

void UIManager_Shop::HideShopButton() {
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    // The mirror of ShowShopButton: a character who leaves the store while a window is open must
    // not find the button restored when that window closes.
    if (hud != nullptr && hud->UIHidden)
        hud->storeButtonActivePrev = false;
    else
        Show(shopButton, false);
}

void UIManager_Shop::ShowShopMenu() {
    // A repeated call must not hide the controls a second time, as HideShopMenu brings them back
    // once.
    if (shopMenuShown) return;
    PlaySfx("PopUp");
    UpdateItemLabels();
    UpdateMoneyLabels();
    Show(shopWindow, true);
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->HideInventoryFromShop();
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideUIControls(true);
    if (PlayerInventory* inventory = Inventory()) {
        // An ability left active would carry on behind the shop window. Closing the shop does not
        // switch these back on.
        inventory->sawActive = false;
        inventory->bridgeActive = false;
        inventory->elevatorActive = false;
    }
    Show(freeCreditsButton, FreeCreditsAvailable());
    shopMenuShown = true;
}

void UIManager_Shop::HideShopMenu() {
    // Without this test, a close request with no shop open, such as the one on the player's death,
    // would bring back the controls and the inventory bar.
    if (!shopMenuShown) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowUIControls();
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) {
        bar->UpdateUI();
        bar->ShowInventoryFromShop();
    }
    // The info pop-up and both free-credit windows belong to the shop and must not outlive it.
    // HideInfoPopUp does nothing when no info text is open.
    if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance()) popUp->HideInfoPopUp();
    Show(freeCreditsPopUpAd, false);
    Show(freeCreditsPopUpFacebook, false);
    Show(shopWindow, false);
    shopMenuShown = false;
}

// ---- Tabs ------------------------------------------------------------------------------------------

void UIManager_Shop::SelectTab(ShopTab_Enum tab) {
    // Each view and button is set from the same comparison, so one call leaves exactly one of the
    // three views showing, whatever was showing before.
    Show(itemsScrollView, tab == ShopTab_Enum::ItemsTab);
    Show(upgradesScrollView, tab == ShopTab_Enum::UpgradesTab);
    Show(specialScrollView, tab == ShopTab_Enum::SpecialTab);
    // The selected tab's button looks pressed in and takes no clicks.
    if (itemTabButton) itemTabButton->interactable = tab != ShopTab_Enum::ItemsTab;
    if (upgradeTabButton) upgradeTabButton->interactable = tab != ShopTab_Enum::UpgradesTab;
    if (specialTabButton) specialTabButton->interactable = tab != ShopTab_Enum::SpecialTab;
}

void UIManager_Shop::ClickItemsTab() {
    SelectTab(ShopTab_Enum::ItemsTab);
    UpdateItemLabels();
}

void UIManager_Shop::ClickUpgradeTab() {
    SelectTab(ShopTab_Enum::UpgradesTab);
    UpdateUpgradeLabels();
}

// Unlike the other two tabs, this one refreshes nothing on selection; its labels are written by
// OnEnable and after each BuySpecial.
void UIManager_Shop::ClickSpecialTab() { SelectTab(ShopTab_Enum::SpecialTab); }

// ---- Labels ----------------------------------------------------------------------------------------

void UIManager_Shop::UpdateItemLabels() {
    // Prices come from the table alone, so they are filled in even when there is no inventory to
    // read the owned counts from.
    for (size_t i = 0; i < kItemRows.size(); ++i) SetText(itemPriceTexts[i], Price(kItemRows[i].price));
    PlayerInventory* inventory = Inventory();
    if (inventory == nullptr) return;
    const std::string owned = Localization::Get("Game/OWNED") + ": ";
    for (size_t i = 0; i < kItemRows.size(); ++i) {
        const ItemRow& row = kItemRows[i];
        SetText(itemOwnedTexts[i],
                owned + (row.oneTime ? Owned(inventory->Own(row.item)) : std::to_string(inventory->GetItemCount(row.item))));
        // One-time rows carry -1, which must not reach the sellButtons array.
        if (row.sellButton < 0) continue;
        // A saw sells whole: a started one shows in the count but cannot be sold.
        const bool sellable = row.item == E::Saw ? inventory->CanSellItem(E::Saw) : inventory->GetItemCount(row.item) > 0;
        Show(sellButtons[row.sellButton], sellable);
    }
}

void UIManager_Shop::UpdateMoneyLabels() {
    if (PlayerInventory* inventory = Inventory()) SetText(shopMoneyText, std::to_string(inventory->cash));
}

void UIManager_Shop::UpdateSpecialLabels() {
    PlayerInventory* inventory = Inventory();
    if (inventory == nullptr) return;
    const std::string owned = Localization::Get("Game/OWNED") + ": ";
    // The label is a pointer to member, so one loop serves separately named fields. The null test
    // also protects the item: the rows without a label are the ones without an item.
    for (const SpecialRow& row : kSpecialRows)
        if (row.ownedText != nullptr) SetText(this->*row.ownedText, owned + Owned(inventory->Own(*row.item)));
}

// Reads the level from the gear component itself. A missing player or component counts as level 0,
// and so does a tool track, which has no level.
int UIManager_Shop::TrackLevel(UpgradeTrack track) {
    PlayerManager* player = Player();
    if (player == nullptr) return 0;
    int level = 0;
    switch (track) {
        case UpgradeTrack::Backpack:
            if (player->backpack) level = static_cast<int>(player->backpack->currBackpackLevel);
            break;
        case UpgradeTrack::Flashlight:
            if (player->flashlight) level = static_cast<int>(player->flashlight->currFlashlightLevel);
            break;
        case UpgradeTrack::O2Tank:
            if (player->o2Tank) level = static_cast<int>(player->o2Tank->currO2TankLevel);
            break;
        case UpgradeTrack::FuelTank:
            if (player->fuelTank) level = static_cast<int>(player->fuelTank->currFuelTankLevel);
            break;
        case UpgradeTrack::Strength:
            if (player->strength) level = static_cast<int>(player->strength->currStrengthLevel);
            break;
        case UpgradeTrack::Precision:
            if (player->precision) level = static_cast<int>(player->precision->currPrecisionLevel);
            break;
        default:
            break;
    }
    // A level set past the top (a file cannot hold one) must not read past the price tables.
    return std::clamp(level, 0, kMaxGearLevel);
}

void UIManager_Shop::UpdateUpgradeLabels() {
    for (int i = 0; i < kLevelledTrackCount; ++i) {
        const int level = TrackLevel(static_cast<UpgradeTrack>(i));
        // The price table is indexed by the current level: at level 3 entry 3 is the price of the
        // step to level 4. It has nine entries, 0 to 8, so the top level must take the MAX branch
        // before the lookup.
        SetText(upgradePriceTexts[i], level == kMaxGearLevel ? Localization::Get("Game/MAX")
                                                             : Price((*kUpgradeTracks[i].prices)[level]));
        const std::vector<Ref<GameObject>>& pips = upgradeProgress[i];
        // Level 0 already lights one pip, and level 3 lights pips 0 to 3. The size test allows for
        // a track with fewer pips than levels. Pips are only switched on here, none is switched
        // off.
        for (int pip = 0; pip <= level && pip < static_cast<int>(pips.size()); ++pip) Show(pips[pip], true);
    }
    PlayerInventory* inventory = Inventory();
    if (inventory == nullptr) return;
    for (int i = kLevelledTrackCount; i < kUpgradeTrackCount; ++i) {
        const UpgradeTrackRow& row = kUpgradeTracks[i];
        const std::optional<ToolTier>& first = row.tiers[0];
        const std::optional<ToolTier>& second = row.tiers[1];
        // The top tier is the second one where it exists, otherwise the first. For Jump the label
        // runs from the Jump price to the DoubleJump price once Jump is owned, then to MAX. The
        // laser charge has one tier, so it goes straight from its price to MAX.
        const bool topOwned = inventory->Own(second ? second->item : first->item);
        const bool firstOwned = inventory->Own(first->item);
        SetText(upgradePriceTexts[i], topOwned                ? Localization::Get("Game/MAX")
                                      : second && firstOwned ? Price(second->price)
                                                             : Price(first->price));
        const std::vector<Ref<GameObject>>& pips = upgradeProgress[i];
        // Owning the top tier lights the first pip too, so the row has no gap when the second item
        // is owned without the first.
        if (!pips.empty()) Show(pips[0], firstOwned || topOwned);
        if (second && pips.size() > 1) Show(pips[1], topOwned);
    }
}

std::string UIManager_Shop::Owned(bool own) { return Localization::Get(own ? "Game/YES" : "Game/NO"); }

// ---- Buying and selling ----------------------------------------------------------------------------

void UIManager_Shop::BuyItem(int row) {
    if (row < 0 || row >= static_cast<int>(kItemRows.size())) return;
    // The inventory decides whether the purchase happens. The labels are rewritten either way, so
    // a refused buy leaves them showing the true count and balance.
    if (PlayerInventory* inventory = Inventory()) inventory->Buy(kItemRows[row].item, true);
    UpdateItemLabels();
    UpdateMoneyLabels();
}

void UIManager_Shop::SellItem(int row) {
    if (row < 0 || row >= static_cast<int>(kItemRows.size())) return;
    if (PlayerInventory* inventory = Inventory()) inventory->Sell(kItemRows[row].item, true);
    UpdateItemLabels();
    UpdateMoneyLabels();
}

void UIManager_Shop::BuyMiningLaserCharge() {
    PlayerInventory* inventory = Inventory();
    // A missing inventory gets the same refusal sound as a missing laser, whereas BuyUpgrade
    // returns silently without an inventory.
    if (inventory == nullptr || !inventory->Own(E::MiningLaser)) {
        PlaySfx("Negative");
        return;
    }
    inventory->Buy(E::MiningLaserCharge, true);
    UpdateItemLabels();
    UpdateMoneyLabels();
}

void UIManager_Shop::BuyUpgrade(UpgradeTrack track) {
    const int index = static_cast<int>(track);
    if (index < 0 || index >= kUpgradeTrackCount) return;
    PlayerManager* player = Player();
    PlayerInventory* inventory = Inventory();
    if (player == nullptr || inventory == nullptr) return;
    const UpgradeTrackRow& row = kUpgradeTracks[index];
    // Levelled tracks go through the player's upgrades, which are told only the kind of gear; the
    // level and price shown on the label are not passed along.
    if (index < kLevelledTrackCount) {
        if (player->upgrades) player->upgrades->Buy(row.upgrade);
    } else if (track == UpgradeTrack::MineLaser) {
        if (!inventory->Own(E::MiningLaser)) {
            PlaySfx("Negative");
            return;
        }
        inventory->Buy(E::MiningLaserCharge, true);
    } else {
        // Both tiers are dereferenced here, which holds for Jump and Pickaxe, the only tracks
        // left. MineLaser has to be handled above because its second tier is empty.
        const InventoryItem_Enum first = row.tiers[0]->item, second = row.tiers[1]->item;
        if (inventory->Own(second)) {
            PlaySfx("Negative");
            return;
        }
        // Tiers are bought in order: a player without StonePickaxe gets that one first, and the
        // next press asks for ZirconiaPickaxe.
        inventory->Buy(inventory->Own(first) ? second : first, true);
    }
    UpdateUpgradeLabels();
    UpdateMoneyLabels();
}

void UIManager_Shop::BuySpecial(int index) {
    if (index < 0 || index >= static_cast<int>(kSpecialRows.size())) return;
    const SpecialRow& row = kSpecialRows[index];
    PlayerManager* player = Player();
    PlayerInventory* inventory = Inventory();
    // A row without a skin is a feature and goes to the inventory alone. A skin row may lack an
    // item, as the two default skins do, and then nothing is bought and the skin is simply worn.
    if (!row.skin) {
        if (inventory != nullptr) inventory->Buy(*row.item, false);
    } else {
        if (row.item && inventory != nullptr) inventory->Buy(*row.item, true);
        // Worn whether or not the buy went through: choosing an owned skin puts it on again.
        if (player != nullptr) player->SetCharacterSkin(*row.skin);
        PlaySfx("StoreBuy");
    }
    UpdateSpecialLabels();
    UpdateMoneyLabels();
}

void UIManager_Shop::ShowShopInfo(PriceSheet::ShopItem_Enum row) {
    // The cast to an unsigned type turns a negative value into a very large one, so the single
    // upper test rejects both ends of the range.
    const auto index = static_cast<size_t>(row);
    if (index >= PriceSheet::ItemInfoStrings.size()) return;
    if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance())
        popUp->ShowInfo(Localization::Get("Store/" + std::string(PriceSheet::ItemInfoStrings[index])));
}

}  // namespace lodestar
