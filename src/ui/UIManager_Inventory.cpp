#include "ui/UIManager_Inventory.h"

#include "platform/ui/RectTransform.h"

namespace lodestar {

void UIManager_Inventory::HideInventoryFromShop() {
    inventoryShowPrev = inventoryShown;
    if (!inventoryShown) return;
    Slide();
    inventoryShown = false;
}

void UIManager_Inventory::ShowInventoryFromShop() {
    if (!inventoryShowPrev) return;
    Slide();
    inventoryShown = true;
}

void UIManager_Inventory::Slide() {
    if (inventoryBkg) inventoryBkg->anchoredPosition = Vector2(0.0f, 6.0f - inventoryBkg->anchoredPosition.y);
}

}  // namespace lodestar
