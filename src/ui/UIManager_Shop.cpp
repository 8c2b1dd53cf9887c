#include "ui/UIManager_Shop.h"

#include "platform/core/GameObject.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"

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

}  // namespace lodestar
