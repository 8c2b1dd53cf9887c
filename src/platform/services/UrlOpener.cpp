/*
 * Tests a link's characters and scheme before passing it to the subclass's Launch. Callers go
 * through Open, so every opener applies the same test, and Current gives the engine an
 * XdgUrlOpener when it has none.
 */
#include "platform/services/UrlOpener.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/services/XdgUrlOpener.h"

#include <algorithm>
#include <cctype>

namespace lodestar {

namespace {
// Takes an unsigned char because isalnum is undefined for negative values other than EOF.
bool UrlCharacter(unsigned char c) {
    static constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=%";
    return std::isalnum(c) != 0 || kOthers.find(static_cast<char>(c)) != std::string_view::npos;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}
}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    if (!std::all_of(url.begin(), url.end(), [](char c) { return UrlCharacter(static_cast<unsigned char>(c)); }))
        return false;
    // An empty text passes the character test but matches no scheme. "mailto:" alone is refused
    // too, having nothing after it.
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("URL opener: refused \"" + PrintableText::Of(url) +
                     "\": only http, https and mailto links written in URL characters are opened");
        return false;
    }
    return Launch(url);
}

UrlOpener& UrlOpener::Current() {
    Engine& engine = Engine::Current();
    UrlOpener* opener = engine.Get<UrlOpener>();
    if (opener == nullptr) opener = engine.Add<UrlOpener>(std::make_unique<XdgUrlOpener>());
    return *opener;
}

}  // namespace lodestar
