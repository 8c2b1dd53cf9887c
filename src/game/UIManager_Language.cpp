/*
 * Shows the button that matches the current language and hides the other four, at the start and
 * again whenever the language menu closes.
 */
#include "game/UIManager_Language.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Localization.h"

#include <array>
#include <utility>

namespace lodestar {

void UIManager_Language::Start() { SetLanguageButton(); }

void UIManager_Language::SetLanguageButton() {
    const std::string language = Localization::currentLanguageName();
    Log::Info("LANG: " + language);
    const std::array<std::pair<const char*, GameObject*>, 5> buttons = {{{"English", EnglishButton.get()},
                                                                         {"German", GermanButton.get()},
                                                                         {"Italian", ItalianButton.get()},
                                                                         {"Spanish", SpanishButton.get()},
                                                                         {"French", FrenchButton.get()}}};
    // A match is looked for first: with a language outside the five, the loop below would hide all
    // the buttons, so they are left as they were.
    bool known = false;
    for (const auto& [name, button] : buttons) known = known || language == name;
    if (!known) return;
    for (const auto& [name, button] : buttons)
        if (button != nullptr) button->SetActive(language == name);
}

void UIManager_Language::ShowLanguageMenu() {
    if (LanguageMenu) LanguageMenu->SetActive(true);
}

void UIManager_Language::HideLanguageMenu() {
    // The language may have changed while the menu was open, so the button is brought up to date
    // before the menu goes.
    SetLanguageButton();
    if (LanguageMenu) LanguageMenu->SetActive(false);
}

}  // namespace lodestar
