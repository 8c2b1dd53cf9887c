/*
 * Converts implicitly to and from the float Color, clamping and rounding on the way in; Lerp
 * blends in floats and rounds once at the end.
 */
#pragma once

#include "platform/core/Color.h"

#include <cstdint>

namespace lodestar {

// RGBA in bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32& o) const = default;

    static Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return Color32(Color::Lerp(Color(x), Color(y), t));
    }

private:
    // Adding 0.5 makes the cast round to nearest: 0.5 becomes 127.5, then 128. Clamping first
    // keeps the result within a byte.
    static uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
};

}  // namespace lodestar
