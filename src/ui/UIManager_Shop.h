#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

#include <string>

namespace lodestar {

class GameObject;
class Text;

// The level's shop. So far its button, which a store shows while the character stands in it (the
// heads-up display remembers and restores the same object around windows as its StoreButton), closing
// its screen, and the owned labels of its Special tab.
class UIManager_Shop : public Singleton<UIManager_Shop> {
public:
    Ref<GameObject> shopWindow;
    Ref<GameObject> shopButton;
    Ref<Text> godModeOwnedText;
    Ref<Text> creditDoublerOwnedText;
    Ref<Text> infiniteFuelOwnedText;
    Ref<Text> infiniteCreditsOwnedText;
    Ref<Text> robotSkinOwnedText;
    Ref<Text> pirateSkinOwnedText;
    Ref<Text> ninjaSkinOwnedText;
    Ref<Text> zombieSkinOwnedText;
    Ref<Text> alienSkinOwnedText;
    // The shop screen is open.
    bool shopMenuShown = false;

    // Not for the dead, nor while a window or the map hides the controls.
    void ShowShopButton();
    void HideShopButton();
    // Closes the shop if it is open, giving the controls and the inventory bar back.
    void HideShopMenu();
    // "Game/OWNED: YES" or ": NO" on each owned label of the Special tab.
    void UpdateSpecialLabels();
    // The localised "Game/YES" or "Game/NO".
    static std::string Owned(bool own);
};

}  // namespace lodestar
