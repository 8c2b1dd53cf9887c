#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lodestar {

// One entry of a save file: where a tagged record sits in a file's bytes and what its value header says.
struct SaveEntry {
    std::string tag;
    size_t begin = 0;  // the tag marker
    size_t end = 0;    // one past the terminator
    // Set when the value header cannot be read; kind, hash and the payload are then unset.
    std::string headerError;
    uint8_t kind = 0;  // collection kind, 0 for a single value
    int32_t hash = 0;  // the value's type, or the element type of a collection
    size_t payloadBegin = 0;
    size_t payloadEnd = 0;  // the terminator
};

}  // namespace lodestar
