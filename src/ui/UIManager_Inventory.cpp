#include "ui/UIManager_Inventory.h"

#include "platform/audio/SoundManager.h"
#include "platform/ui/RectTransform.h"

namespace lodestar {

namespace {

// Items are used through the inventory's Use, which places them in the mine; the inventory has no
// Use yet, so every use is refused the way a refused use sounds.
void Refuse() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Negative");
}

}  // namespace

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

void UIManager_Inventory::UseLadder() { Refuse(); }

void UIManager_Inventory::UseSupport() { Refuse(); }

void UIManager_Inventory::Slide() {
    if (inventoryBkg) inventoryBkg->anchoredPosition = Vector2(0.0f, 6.0f - inventoryBkg->anchoredPosition.y);
}

}  // namespace lodestar
