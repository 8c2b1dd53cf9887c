/*
 * Turns a type name into the number that marks its records in files. The name is decoded to UTF-16
 * units, which are mixed in pairs and then scrambled once more. Arithmetic is unsigned and wraps
 * at 32 bits; changing a step changes the hashes, and existing files no longer match.
 */
#include "platform/save/SaveTypeHash.h"

#include <vector>

namespace lodestar {

namespace {

// UTF-16 code units of a UTF-8 string; a malformed byte counts as one unit of its own value.
std::vector<uint16_t> Utf16Units(std::string_view text) {
    std::vector<uint16_t> units;
    size_t i = 0;
    while (i < text.size()) {
        uint8_t lead = static_cast<uint8_t>(text[i]);
        size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // Keeps the payload bits of the lead byte: 0xC3 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? lead : lead & (0x7F >> extra);
        bool ok = i + extra < text.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            uint8_t next = static_cast<uint8_t>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Consumes only the lead byte, so decoding resumes at the byte right after it.
        if (!ok) {
            cp = lead;
            extra = 0;
        }
        i += extra + 1;
        if (cp >= 0x10000) {
            // Above 0xFFFF a surrogate pair is needed: 0x1F600 becomes 0xD83D 0xDE00.
            cp -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(cp));
        }
    }
    return units;
}

}  // namespace

int32_t SaveTypeHash::Of(std::string_view name) {
    std::vector<uint16_t> units = Utf16Units(name);
    if (units.empty()) return 0;
    uint32_t h = static_cast<uint32_t>(units.size());
    size_t i = 0;
    for (; i + 1 < units.size(); i += 2) {
        h += units[i];
        uint32_t t = h ^ (h << 16) ^ (static_cast<uint32_t>(units[i + 1]) << 11);
        h = t + (t >> 11);
    }
    // An odd count leaves one unit over.
    if (i < units.size()) {
        h += units[i];
        h ^= h << 11;
        h += h >> 17;
    }
    h ^= h << 3;
    h += h >> 5;
    h ^= h << 4;
    h += h >> 17;
    h ^= h << 25;
    h += h >> 6;
    return static_cast<int32_t>(h);
}

}  // namespace lodestar
