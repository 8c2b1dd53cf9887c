#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class RectTransform;

// The level's inventory bar.
class UIManager_Inventory : public Singleton<UIManager_Inventory> {
public:
    // The bar that slides; the position the scene gives it is the shown one.
    Ref<RectTransform> inventoryBkg;
    bool inventoryShown = true;
    // Whether the bar was shown when a window last hid it.
    bool inventoryShowPrev = true;

    // Around modal windows and map mode: a bar the player had put away stays away afterwards.
    void HideInventoryFromShop();
    void ShowInventoryFromShop();

    // The use handlers that the tap controls' double tap calls too.
    void UseLadder();
    void UseSupport();

private:
    // Between the two positions, mirrored about an anchored height of 3.
    void Slide();
};

}  // namespace lodestar
