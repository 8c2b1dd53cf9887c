#pragma once

#include <string>
#include <string_view>

namespace lodestar {

// Escapes a text for one part of a link, such as the subject or body of a mailto link: the text's
// UTF-8 bytes are percent-encoded, except the unreserved characters of a URL (A-Z, a-z, 0-9, "-", ".",
// "_", "~"), which stay as they are. A space becomes "%20", never "+": mail clients show a "+" as it is.
std::string MyEscapeURL(std::string_view text);

}  // namespace lodestar
