#pragma once

#include <cstdint>
#include <string>

namespace lodestar {

// One entry of a save's brush numbering: the brush's GUID and the number its cells are saved under.
struct PersistedBrushReference {
    std::string guid;
    int32_t index = 0;
};

}  // namespace lodestar
