#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class GameObject;

// Mirrors the current language on the menu's language button: of the five flag buttons only the
// current language's is shown. The choice itself is made by the language window's own controls.
class UIManager_Language : public Component {
public:
    Ref<GameObject> LanguageMenu;
    Ref<GameObject> EnglishButton;
    Ref<GameObject> GermanButton;
    Ref<GameObject> ItalianButton;
    Ref<GameObject> SpanishButton;
    Ref<GameObject> FrenchButton;

    void Start() override;

    void SetLanguageButton();
    void ShowLanguageMenu();
    void HideLanguageMenu();
};

}  // namespace lodestar
