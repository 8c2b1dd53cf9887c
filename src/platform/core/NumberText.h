#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace lodestar {

// Numbers typed by people: command-line values, script and table fields.
class NumberText {
public:
    // The whole text as a number of type T, or none (empty, trailing characters, out of range).
    template <class T>
    static std::optional<T> Read(std::string_view text) {
        T value{};
        const char* end = text.data() + text.size();
        auto [stop, fault] = std::from_chars(text.data(), end, value);
        if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
        return value;
    }
};

}  // namespace lodestar
