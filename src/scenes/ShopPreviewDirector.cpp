#include "scenes/ShopPreviewDirector.h"

#include "ui/LevelControlScheme.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_Shop.h"

namespace lodestar {

void ShopPreviewDirector::Start() {
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) ShowLevelControlScheme(*hud);
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->UpdateUI();
}

void ShopPreviewDirector::FixedUpdate() {
    if (UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance()) shop->ShowShopButton();
}

}  // namespace lodestar
