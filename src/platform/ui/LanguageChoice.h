#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/Localization.h"

namespace lodestar {

class GameObject;

// One control of a language window, beside a Button: a click switches the game to its language
// (kept in the settings at once, and every keyed text follows), and its mark is shown while its
// language is the current one.
class LanguageChoice : public Component {
public:
    Language language = Language::English;
    Ref<GameObject> mark;

    void Awake() override;
    void Update() override;
    void Choose();

private:
    // Every control's mark follows the language, whichever control changed it.
    void ShowMark();
};

}  // namespace lodestar
