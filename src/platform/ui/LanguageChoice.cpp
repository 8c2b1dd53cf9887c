#include "platform/ui/LanguageChoice.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace lodestar {

void LanguageChoice::Awake() {
    if (Button* button = GetComponent<Button>()) button->onClick.Subscribe(*this, [this] { Choose(); });
}

void LanguageChoice::Update() {
    const bool current = Localization::currentLanguage() == language;
    if (mark && mark->activeSelf() != current) mark->SetActive(current);
}

void LanguageChoice::Choose() {
    if (Localization::currentLanguage() != language) Localization::SetLanguage(language);
}

}  // namespace lodestar
