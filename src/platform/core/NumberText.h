#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace lodestar {

// Numbers typed by people: command-line values, script and table fields.
class NumberText {
public:
    // The whole text as a number of type T, or none (empty, trailing characters, out of range, and
    // for fractions "nan" and "inf", which no setting or position can take).
    template <class T>
    static std::optional<T> Read(std::string_view text) {
        T value{};
        const char* end = text.data() + text.size();
        auto [stop, fault] = std::from_chars(text.data(), end, value);
        if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return std::nullopt;
        }
        return value;
    }
};

}  // namespace lodestar
