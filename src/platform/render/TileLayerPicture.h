#pragma once

#include "platform/core/Color32.h"
#include "platform/render/Bitmap.h"
#include "platform/render/TileChunkSource.h"

#include <vector>

namespace lodestar {

// A whole tile map as one picture: the layers drawn back to front over a background colour, the
// looks placed as the chunk cache places them, then shrunk to the asked cell size.
class TileLayerPicture {
public:
    // pixelsPerCell divides 16 (1, 2, 4, 8 or 16); the picture is columns x rows cells of the first layer.
    static Bitmap Paint(const std::vector<const TileChunkSource*>& layers, int pixelsPerCell, Color32 background);
};

}  // namespace lodestar
