#pragma once

#include "platform/render/Bitmap.h"

#include <string>
#include <vector>

namespace lodestar {

class ArtLibrary;

// The miner in the seven skins (default, robot, pirate, ninja, zombie, alien, defaultfemale): every
// pose of its animation (ArtLibrary::MinerFrames), painted side-on facing right, or from the front or
// behind, on a 32 x 32 canvas whose pivot is between the soles, and the ragdoll's limbs (Limbs), each
// with its pivot at its joint. The body is 16 pixels (one unit) tall.
class MinerArt {
public:
    static constexpr int kWidth = 32, kHeight = 32;
    // Top-left corner of the helmet in a standing frame.
    static constexpr int kBodyX = 10, kBodyY = 12;

    static void Paint(ArtLibrary& art);
    static Bitmap Frame(const std::string& skin, const std::string& frame);
    static const std::vector<std::string>& Limbs();
};

}  // namespace lodestar
