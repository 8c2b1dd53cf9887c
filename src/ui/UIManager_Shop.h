#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/services/RewardedAds.h"
#include "player/CharacterSkin_ENUM.h"
#include "player/InventoryItem_Enum.h"
#include "player/PriceSheet.h"
#include "player/UpgradeableItem_Enum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

class Button;
class GameObject;
class Text;

// The level's store screen, opened from the shop button while the character stands in a store. Three
// tabs: Items (consumables and one-time tools, bought and sold one at a time), Upgrades (six levelled
// gear tracks and three tool tracks) and Special (the free features and the skins), every row with a
// description behind its info button; and free credits, once per device from the social page and then
// from a rewarded video at most every five minutes. The inventory and the upgrades do the trading; the
// shop picks the operation and refreshes its labels.
class UIManager_Shop : public Singleton<UIManager_Shop> {
public:
    enum class ShopTab_Enum { ItemsTab = 0, UpgradesTab = 1, SpecialTab = 2, NUM_SHOP_TABS = 3 };

    // One row of the Items tab. The tab, the sell buttons and the info texts each run in their own
    // order, so a row carries its place in all three. name is the row's handler stem: BuyLadder,
    // SellLadder, ShowShopInfo_Equip_Ladder.
    struct ItemRow {
        std::string_view name;
        InventoryItem_Enum item;
        int32_t price;
        // Owned as YES or NO, never sold.
        bool oneTime;
        // Index of its sell button, -1 when it has none.
        int sellButton;
        PriceSheet::ShopItem_Enum info;
    };
    static constexpr int kItemRowCount = 22;
    static constexpr int kSellButtonCount = 18;
    static const std::array<ItemRow, kItemRowCount> kItemRows;

    // The Upgrades tab's tracks in label order: the six levelled ones, then jump, pickaxe and the
    // mining-laser charge, whose tiers are one-time items.
    enum class UpgradeTrack { Backpack, Flashlight, O2Tank, FuelTank, Strength, Precision, Jump, Pickaxe, MineLaser };
    static constexpr int kUpgradeTrackCount = 9;
    static constexpr int kLevelledTrackCount = 6;
    struct ToolTier {
        InventoryItem_Enum item;
        int32_t price;
    };
    struct UpgradeTrackRow {
        std::string_view name;
        PriceSheet::ShopItem_Enum info;
        // A levelled track: its gear and the price of the next level by the current one.
        UpgradeableItem_Enum upgrade;
        const std::array<int32_t, 9>* prices;
        // A tool track: its items in the order they are bought.
        std::array<std::optional<ToolTier>, 2> tiers;
    };
    static const std::array<UpgradeTrackRow, kUpgradeTrackCount> kUpgradeTracks;

    // The Special tab: four features bought without a sound, then the seven skins, five of them items
    // of the table; the two default skins own nothing and have no owned label.
    struct SpecialRow {
        std::string_view name;
        std::optional<InventoryItem_Enum> item;
        std::optional<CharacterSkin_ENUM> skin;
        std::optional<PriceSheet::ShopItem_Enum> info;
        Ref<Text> UIManager_Shop::*ownedText;
    };
    static const std::array<SpecialRow, 11> kSpecialRows;

    Ref<GameObject> shopWindow;
    Ref<GameObject> shopButton;
    Ref<Button> itemTabButton;
    Ref<Button> upgradeTabButton;
    Ref<Button> specialTabButton;
    Ref<GameObject> itemsScrollView;
    Ref<GameObject> upgradesScrollView;
    Ref<GameObject> specialScrollView;
    Ref<Text> shopMoneyText;
    // By kItemRows: ladderPriceText ... miningLaserPriceText and ladderOwnedText ... miningLaserOwnedText.
    std::array<Ref<Text>, kItemRowCount> itemPriceTexts;
    std::array<Ref<Text>, kItemRowCount> itemOwnedTexts;
    // ladderSellButton ... sawSellButton, by ItemRow::sellButton.
    std::array<Ref<GameObject>, kSellButtonCount> sellButtons;
    // By kUpgradeTracks: BackpackUpgradePriceText and BackpackUpgradeProgress, and so on. Ten pips for a
    // levelled track, two for jump and pickaxe, one for the laser charge.
    std::array<Ref<Text>, kUpgradeTrackCount> upgradePriceTexts;
    std::array<std::vector<Ref<GameObject>>, kUpgradeTrackCount> upgradeProgress;
    Ref<Text> godModeOwnedText;
    Ref<Text> creditDoublerOwnedText;
    Ref<Text> infiniteFuelOwnedText;
    Ref<Text> infiniteCreditsOwnedText;
    Ref<Text> robotSkinOwnedText;
    Ref<Text> pirateSkinOwnedText;
    Ref<Text> ninjaSkinOwnedText;
    Ref<Text> zombieSkinOwnedText;
    Ref<Text> alienSkinOwnedText;
    Ref<GameObject> freeCreditsButton;
    Ref<GameObject> freeCreditsPopUpAd;
    Ref<GameObject> freeCreditsPopUpFacebook;
    bool shopMenuShown = false;

    void Start() override;
    void OnEnable() override;

    // The store shows the button on every physics step a live character stands in it.
    void ShowShopButton();
    void HideShopButton();
    // The shop button; the close button and the player's death close it again.
    void ShowShopMenu();
    void HideShopMenu();

    void ClickItemsTab();
    void ClickUpgradeTab();
    void ClickSpecialTab();

    void UpdateItemLabels();
    void UpdateMoneyLabels();
    void UpdateSpecialLabels();
    void UpdateUpgradeLabels();

    // The Items tab's buttons, by kItemRows index.
    void BuyItem(int row);
    void SellItem(int row);
    // The laser charge bought from outside the Items tab: only with the laser.
    void BuyMiningLaserCharge();

    // The Upgrades tab's buy buttons. A levelled track buys its next level; jump and pickaxe their
    // next tier ("Negative" at the top); the laser charge needs the laser.
    void BuyUpgrade(UpgradeTrack track);

    // The Special tab's buttons, by kSpecialRows index: a feature is bought silently; a skin is bought
    // when it is an item and then worn, even when the buy is refused (it is already owned).
    void BuySpecial(int row);

    // Every info button: the row's description in the info pop-up.
    void ShowShopInfo(PriceSheet::ShopItem_Enum row);

    // Offered on a new device (the social page) and then while a rewarded video is ready and five
    // minutes have passed since the last video credit; never in the tutorial or a challenge level.
    bool FreeCreditsAvailable();
    void OnClick_FreeCredits();
    void OnClick_FreeCreditsFacebook_OK();
    void OnClick_FreeCreditsFacebook_Cancel();
    void OnClick_FreeCreditsAd_OK();
    void OnClick_FreeCreditsAd_Cancel();
    void HandleShowResult(AdShowResult result);

    // The localised "Game/YES" or "Game/NO".
    static std::string Owned(bool own);

    static constexpr int32_t kSocialPageCredits = 250;
    static constexpr int32_t kVideoCredits = 100;
    static constexpr double kVideoCreditWaitMinutes = 5.0;

private:
    void SelectTab(ShopTab_Enum tab);
    // The player's level on a levelled track, held to 0..9 for the tables.
    static int TrackLevel(UpgradeTrack track);
    void ShowFreeCreditsButtonIfAvailable();
    // After a credit: the whole game where saving is on, else the inventory.
    static void SaveAfterCredit();
    static void OpenSocialPage();
};

}  // namespace lodestar
