/*
 * Rewrites text byte by byte as printable ASCII, so a two-byte UTF-8 character becomes two \x
 * escapes.
 */
#include "platform/core/PrintableText.h"

#include <fmt/format.h>

namespace lodestar {

std::string PrintableText::Of(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up do not compare as negative.
    for (unsigned char c : text) {
        // Doubling keeps a typed \n distinct from an escaped newline.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c >= 0x7F)
            out += fmt::format("\\x{:02x}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace lodestar
