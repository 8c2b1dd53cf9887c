#pragma once

#include "platform/render/Bitmap.h"

#include <string>

namespace lodestar {

class ArtLibrary;

// The 23 ores and finds: embedded in rock (ore/<kind>#<crack>) and loose (pickup/<kind>).
class OreArt {
public:
    static void Paint(ArtLibrary& art);
    // The find alone on a transparent square of `size` pixels, outlined (icons reuse it).
    static Bitmap Loose(const std::string& kind, int size);

private:
    static void Motif(Bitmap& b, const std::string& kind, float cx, float cy, float s, bool loose);
};

}  // namespace lodestar
