#include "ui/UIManager_Shop.h"

#include "platform/core/GameObject.h"

namespace lodestar {

void UIManager_Shop::ShowShopButton() {
    if (shopButton) shopButton->SetActive(true);
}

void UIManager_Shop::HideShopButton() {
    if (shopButton) shopButton->SetActive(false);
}

}  // namespace lodestar
