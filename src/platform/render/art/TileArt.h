#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/art/Painter.h"

#include <cstdint>

namespace lodestar {

class ArtLibrary;
struct WorldPalette;

// The tiles of the six worlds: ground bands in four crack states, stones, the frame, the surface,
// the mountain edges, the wall behind the mine and the sky.
class TileArt {
public:
    static void Paint(ArtLibrary& art);

    // A 16 x 16 block of earthy material; roughness 0..3 adds pebbles.
    static Bitmap Ground(const Ramp& ramp, Color32 speck, uint32_t seed, int roughness);
    // Cracks of state 1..3 over the opaque pixels of a tile.
    static void Cracks(Bitmap& tile, int state, const Ramp& ramp);
    // Keeps the lower-right half (left flank of a hill) or, mirrored, the lower-left half.
    static void CutSlope(Bitmap& tile, bool lowerRight);

private:
    static void PaintWorld(ArtLibrary& art, const WorldPalette& p, uint32_t seed);
    static Bitmap Surface(const WorldPalette& p, uint32_t seed);
    static Bitmap Floor(const WorldPalette& p, uint32_t seed);
    static Bitmap StoneFall(const WorldPalette& p, uint32_t seed);
    static Bitmap StoneNoFall(const WorldPalette& p, uint32_t seed);
    static Bitmap Bedrock(const WorldPalette& p, uint32_t seed);
    static Bitmap Wall(const WorldPalette& p, uint32_t seed);
    static Bitmap Slope(const WorldPalette& p, uint32_t seed, bool lowerRight);
    static Bitmap Sky(const WorldPalette& p, uint32_t seed);
};

}  // namespace lodestar
