#include "ui/UIManager_Shop.h"

#include "platform/core/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"

#include <utility>

namespace lodestar {

void UIManager_Shop::ShowShopButton() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    if ((player != nullptr && player->playerDead) || (hud != nullptr && hud->UIHidden)) return;
    if (shopButton) shopButton->SetActive(true);
}

void UIManager_Shop::HideShopButton() {
    // While a window hides the controls the heads-up display brings the button back afterwards
    // unless told here.
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    if (hud != nullptr && hud->UIHidden)
        hud->storeButtonActivePrev = false;
    else if (shopButton)
        shopButton->SetActive(false);
}

void UIManager_Shop::HideShopMenu() {
    if (!shopMenuShown) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowUIControls();
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) {
        bar->UpdateUI();
        bar->ShowInventoryFromShop();
    }
    if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance()) popUp->HideInfoPopUp();
    if (shopWindow) shopWindow->SetActive(false);
    shopMenuShown = false;
}

void UIManager_Shop::UpdateSpecialLabels() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    PlayerInventory* inventory = player != nullptr ? player->inventory.get() : nullptr;
    if (inventory == nullptr) return;
    using E = InventoryItem_Enum;
    const std::pair<Ref<Text>*, E> labels[] = {
        {&godModeOwnedText, E::GodMode},         {&creditDoublerOwnedText, E::CreditDoubler},
        {&infiniteCreditsOwnedText, E::InfiniteCredits}, {&infiniteFuelOwnedText, E::InfiniteFuel},
        {&robotSkinOwnedText, E::RobotSkin},     {&pirateSkinOwnedText, E::PirateSkin},
        {&ninjaSkinOwnedText, E::NinjaSkin},     {&zombieSkinOwnedText, E::ZombieSkin},
        {&alienSkinOwnedText, E::AlienSkin}};
    for (const auto& [label, item] : labels)
        if (*label) (*label)->text = Localization::Get("Game/OWNED") + ": " + Owned(inventory->Own(item));
}

std::string UIManager_Shop::Owned(bool own) { return Localization::Get(own ? "Game/YES" : "Game/NO"); }

}  // namespace lodestar
