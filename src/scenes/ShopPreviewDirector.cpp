#include "scenes/ShopPreviewDirector.h"

#include "ui/UIManager_Shop.h"

namespace lodestar {

void ShopPreviewDirector::FixedUpdate() {
    if (UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance()) shop->ShowShopButton();
}

}  // namespace lodestar
