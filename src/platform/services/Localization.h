#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

enum class Language { English, German, Italian, Spanish, French };

// The shown texts: one table per language in data/lang/<code>.json (en, de, it, es, fr), key to
// text, keys in the game's "Section/KEY" form. A key missing from the current language logs once
// and shows the part after the "/". The language is the setting "language" (a language name), else
// the one of the system's LANG, else English; switching it keeps the choice in the settings.
class Localization {
public:
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);

    static Language currentLanguage();
    // "English", "German", "Italian", "Spanish" or "French".
    static std::string currentLanguageName();
    static void SetLanguage(Language language);
    // By name; false (nothing changes) for a name that is not one of the five.
    static bool SetLanguage(std::string_view name);

    static const std::vector<Language>& Languages();
    static std::string LanguageName(Language language);
    static std::string LanguageCode(Language language);
    // The keys of a language's table, sorted.
    static std::vector<std::string> Keys(Language language);
    // Forgets the loaded tables and the chosen language (tests, a changed data folder).
    static void Reload();
};

}  // namespace lodestar
