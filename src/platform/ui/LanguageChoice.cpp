/*
 * Clicks arrive through the Button beside it, while the mark is kept right by comparing languages
 * every frame rather than by listening for a change.
 */
#include "platform/ui/LanguageChoice.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace lodestar {

void LanguageChoice::Awake() {
    if (Button* button = GetComponent<Button>()) button->onClick.Subscribe(*this, [this] { Choose(); });
}

void LanguageChoice::Update() { ShowMark(); }

void LanguageChoice::Choose() {
    if (Localization::currentLanguage() != language) Localization::SetLanguage(language);
    ShowMark();
}

void LanguageChoice::ShowMark() {
    const bool current = Localization::currentLanguage() == language;
    // Compared first, so the call from Update does not set the same state every frame.
    if (mark && mark->activeSelf() != current) mark->SetActive(current);
}

}  // namespace lodestar
