#pragma once

#include <cstdint>
#include <string_view>

namespace lodestar {

// The 32-bit type hash that stands in front of every saved value. Record hashes come from the class
// name; the plain types and every enumeration use the fixed values below, which old files carry.
class SaveTypeHash {
public:
    static constexpr int32_t Bool = static_cast<int32_t>(0xAD4D7C9Cu);
    static constexpr int32_t Int = static_cast<int32_t>(0xE2A80856u);
    static constexpr int32_t Long = static_cast<int32_t>(0xBB565D87u);
    static constexpr int32_t Float = static_cast<int32_t>(0x6E3ED76Bu);
    static constexpr int32_t Byte = static_cast<int32_t>(0x369FC2DBu);
    static constexpr int32_t String = static_cast<int32_t>(0xFDE9F1EEu);
    static constexpr int32_t Enum = static_cast<int32_t>(0x84AE0090u);
    static constexpr int32_t Vector3 = static_cast<int32_t>(0xEC66DC46u);
    static constexpr int32_t Vector2 = static_cast<int32_t>(0xB59A00D5u);

    // Hash of a type name (UTF-8 here, hashed as its UTF-16 code units).
    static int32_t Of(std::string_view name);
};

}  // namespace lodestar
