#pragma once

#include <cstdint>

namespace lodestar {

// One world's generation settings; the values come from the scene. A density is the number of
// placements of that kind in the whole mine.
struct LevelParams {
    int32_t level = 0;
    int32_t size_x = 0;
    int32_t size_y = 0;
    int32_t noiseHeight = 0;
    int32_t artifactDensity = 0;
    int32_t boxDensity = 0;
    int32_t collectibleDensity = 0;
    int32_t mapDensity = 0;
    int32_t stoneFallDensity = 0;
    int32_t stoneNoFallDensity = 0;
    int32_t chasmDensity = 0;
    int32_t chasmDepthMin = 0;
    int32_t chasmDepthMax = 0;
    bool crustLevel0Enabled = false;
    int32_t ironDensity = 0;
    int32_t leadDensity = 0;
    int32_t copperDensity = 0;
    int32_t amethystDensity = 0;
    bool crustLevel1Enabled = false;
    int32_t nickelDensity = 0;
    int32_t cobaltDensity = 0;
    int32_t silverDensity = 0;
    int32_t garnetDensity = 0;
    int32_t topazDensity = 0;
    bool crustLevel2Enabled = false;
    int32_t goldDensity = 0;
    int32_t sapphireDensity = 0;
    int32_t rubyDensity = 0;
    int32_t emeraldDensity = 0;
    bool crustLevel3Enabled = false;
    int32_t platinumDensity = 0;
    int32_t uraniumDensity = 0;
    int32_t diamondDensity = 0;
    int32_t bonesDensity = 0;
    int32_t fossilDensity = 0;
};

}  // namespace lodestar
