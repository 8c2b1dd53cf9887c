#pragma once

#include "platform/tilemap/TileIndex.h"

#include <string>
#include <utility>
#include <vector>

namespace lodestar {

// A mine read from its text form: the header values, the mine and background tokens by row, and the
// artefact cells.
struct MineLayout {
    std::vector<std::pair<std::string, std::string>> header;
    int rows = 0;
    int columns = 0;
    std::vector<std::vector<std::string>> mine;
    std::vector<std::vector<std::string>> background;
    std::vector<TileIndex> artifacts;

    // The header value of that name, or empty.
    std::string Value(const std::string& name) const;
};

}  // namespace lodestar
