#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class GameObject;

// The level's shop. So far its button, which a store shows while the character stands in it.
class UIManager_Shop : public Singleton<UIManager_Shop> {
public:
    Ref<GameObject> shopButton;

    void ShowShopButton();
    void HideShopButton();
};

}  // namespace lodestar
