#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class GameObject;

// The level's shop. So far only its button, which a store shows while the character stands in it;
// the heads-up display remembers and restores the same object around windows as its StoreButton.
class UIManager_Shop : public Singleton<UIManager_Shop> {
public:
    Ref<GameObject> shopButton;

    // Not for the dead, nor while a window or the map hides the controls.
    void ShowShopButton();
    void HideShopButton();
};

}  // namespace lodestar
