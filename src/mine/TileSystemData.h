#pragma once

#include <cstdint>

namespace lodestar {

// The saved record of one map cell that holds a brush on any layer. A brush number is the position
// of the brush's GUID in the saved GUID list; a group whose exists flag is false carries zeros.
struct TileSystemData {
    int32_t row = 0;
    int32_t col = 0;

    bool mineBrushExists = false;
    int32_t mineBrush = 0;
    uint8_t mineVariation = 0;
    int32_t mineRotation = 0;

    bool bkgBrushExists = false;
    int32_t bkgBrush = 0;
    uint8_t bkgVariation = 0;
    int32_t bkgRotation = 0;

    bool supportBrushExists = false;
    int32_t supportBrush = 0;
    uint8_t supportVariation = 0;
    int32_t supportRotation = 0;

    bool bridgeBrushExists = false;
    int32_t bridgeBrush = 0;
    uint8_t bridgeVariation = 0;
    int32_t bridgeRotation = 0;
};

}  // namespace lodestar
