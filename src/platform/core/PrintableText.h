#pragma once

#include <string>
#include <string_view>

namespace lodestar {

// Text from a file or a command line, made safe to show in a message: control bytes, bytes outside
// ASCII and the backslash are written as escapes (\n, \t, \\, \xNN), so a bad byte is visible and
// cannot upset the terminal.
class PrintableText {
public:
    static std::string Of(std::string_view text);
};

}  // namespace lodestar
