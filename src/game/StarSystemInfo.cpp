/*
 * Derives a star from one number: after the reseeding, the star's seed is drawn first, then one
 * seed per planet, so changing the order of draws changes every star.
 */
#include "game/StarSystemInfo.h"

#include "game/GalaxyGenerator.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace lodestar {

void StarSystemInfo::GenerateStarSystemInfo(int32_t seedVal) {
    planetSeedList.clear();
    Random::InitState(static_cast<uint32_t>(seedVal));
    seed = GalaxyGenerator::DrawSeed();
    // The low three bits are 0 to 7, even for a negative seed; a seed ending in binary 101 gives 6
    // planets and a blue tint.
    planetCount = (seed & 7) + 1;
    for (int32_t i = 0; i < planetCount; ++i) planetSeedList.push_back(GalaxyGenerator::DrawSeed());
    // The tint is the renderer's own, so other stars sharing the picture keep theirs.
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = ColorForPlanetCount(planetCount);
}

Color StarSystemInfo::ColorForPlanetCount(int32_t planets) {
    if (planets <= 1) return Color(1, 1, 1, 1);
    if (planets == 2) return Color(1, 0.9215686f, 0.0156863f, 1);
    if (planets <= 4) return Color(0, 1, 0, 1);
    if (planets <= 6) return Color(0, 0, 1, 1);
    return Color(1, 0, 0, 1);
}

}  // namespace lodestar
