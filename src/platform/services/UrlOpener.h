#pragma once

#include "platform/core/EngineSystem.h"

#include <string>
#include <string_view>

namespace lodestar {

// Opens web pages and mail links in the desktop's own programs. Only http, https and mailto links
// are opened, and only when written in URL characters (RFC 3986: letters, digits, "-._~", the
// delimiters ":/?#[]@!$&'()*+,;=" and "%" escapes): no space, quote or control byte can reach the
// program that opens them. Anything else is refused with a logged warning.
class UrlOpener : public EngineSystem {
public:
    // True when the link was handed over; false when it was refused or could not be started.
    bool Open(const std::string& url);

    static bool IsAllowed(std::string_view url);

    // The current engine's opener; without one, the desktop's (xdg-open).
    static UrlOpener& Current();

protected:
    // Hands over a link that passed the rule.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace lodestar
