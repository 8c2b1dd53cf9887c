/*
 * Looks up texts by key in per-language tables that are read from disk on first use. The tables,
 * the current language and the warnings already given share one process-wide state. Get and Has
 * first settle the current language and then fetch its table through TableOf; a language switch
 * changes only the current language and the setting, and Reload empties the state so that the next
 * call starts afresh.
 */
#include "platform/services/Localization.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace lodestar {

namespace {
using Table = std::map<std::string, std::string, std::less<>>;

// An unset current language means it has not been worked out yet; the warned set holds entries
// such as "de:Menu/PLAY".
struct State {
    std::map<Language, Table> tables;
    std::optional<Language> current;
    std::set<std::string, std::less<>> warned;
};

State& S() {
    // Built on the first call, so use during static initialisation elsewhere does not depend on
    // the order of source files.
    static State state;
    return state;
}

// The match is exact and case-sensitive: "German" is found, "german" is not.
std::optional<Language> ByName(std::string_view name) {
    for (Language l : Localization::Languages())
        if (Localization::LanguageName(l) == name) return l;
    return std::nullopt;
}

const Table& TableOf(Language language) {
    State& s = S();
    auto it = s.tables.find(language);
    if (it != s.tables.end()) return it->second;
    // The entry is made before the file is opened, so a failed load leaves an empty table that
    // later calls return without a second read or error. Map references survive the insertion of
    // other languages, but not Reload.
    Table& table = s.tables[language];
    auto path = Paths::ResourceDir() / "lang" / (Localization::LanguageCode(language) + ".json");
    std::ifstream in(path);
    if (!in) {
        Log::Error("Localization: cannot read " + path.string());
        return table;
    }
    // Exceptions are off, so bad syntax comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Localization: " + path.string() + " is not a JSON object of texts");
        return table;
    }
    // Values that are not strings are left out, so their keys count as missing.
    for (auto& [key, value] : json.items())
        if (value.is_string()) table[key] = value.get<std::string>();
    return table;
}

Language Initial() {
    // An absent or unknown name in the setting falls through to the environment.
    if (auto chosen = ByName(Settings::GetString("language", ""))) return *chosen;
    if (const char* lang = std::getenv("LANG")) {
        std::string_view l(lang);
        // Only the prefix counts, so "de_AT.UTF-8" gives German.
        if (l.starts_with("de")) return Language::German;
        if (l.starts_with("it")) return Language::Italian;
        if (l.starts_with("es")) return Language::Spanish;
        if (l.starts_with("fr")) return Language::French;
    }
    return Language::English;
}
}  // namespace

const std::vector<Language>& Localization::Languages() {
    static const std::vector<Language> all = {Language::English, Language::German, Language::Italian, Language::Spanish,
                                              Language::French};
    return all;
}

std::string Localization::LanguageName(Language l) {
    switch (l) {
        case Language::English: return "English";
        case Language::German: return "German";
        case Language::Italian: return "Italian";
        case Language::Spanish: return "Spanish";
        case Language::French: return "French";
    }
    // Reached only for a value outside the enumeration.
    return "English";
}

std::string Localization::LanguageCode(Language l) {
    switch (l) {
        case Language::English: return "en";
        case Language::German: return "de";
        case Language::Italian: return "it";
        case Language::Spanish: return "es";
        case Language::French: return "fr";
    }
    return "en";
}

Language Localization::currentLanguage() {
    State& s = S();
    if (!s.current) s.current = Initial();
    return *s.current;
}

std::string Localization::currentLanguageName() { return LanguageName(currentLanguage()); }

void Localization::SetLanguage(Language language) {
    // Stored in memory first, so the switch holds for this run whatever becomes of the settings
    // file.
    S().current = language;
    Settings::SetString("language", LanguageName(language));
    Settings::Save();
}

bool Localization::SetLanguage(std::string_view name) {
    auto l = ByName(name);
    if (!l) return false;
    SetLanguage(*l);
    return true;
}

bool Localization::Has(std::string_view key) {
    const Table& t = TableOf(currentLanguage());
    return t.find(key) != t.end();
}

std::string Localization::Get(std::string_view key) {
    Language language = currentLanguage();
    const Table& t = TableOf(language);
    auto it = t.find(key);
    if (it != t.end()) return it->second;
    // The language is part of the id, so a key missing from two languages is warned about once for
    // each.
    std::string id = LanguageCode(language) + ":" + std::string(key);
    if (S().warned.insert(id).second)
        Log::Warning("Localization: no " + LanguageName(language) + " text for '" + std::string(key) + "'");
    // Only the first slash splits: "Menu/PLAY" shows "PLAY", "A/B/C" shows "B/C", and a key
    // without a slash is shown whole.
    size_t slash = key.find('/');
    return std::string(slash == std::string_view::npos ? key : key.substr(slash + 1));
}

std::vector<std::string> Localization::Keys(Language language) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : TableOf(language)) keys.push_back(k);
    return keys;
}

// References obtained from TableOf are invalid after this.
void Localization::Reload() {
    State& s = S();
    s.tables.clear();
    s.current.reset();
    s.warned.clear();
}

}  // namespace lodestar
