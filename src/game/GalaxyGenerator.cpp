/*
 * Builds a grid of stars that can be reproduced from one seed. Start checks the map component and
 * the prefab and sizes the map before generating, since the loops write to every cell. Cells and
 * stars share one random stream, so the order of draws is part of the result.
 */
#include "game/GalaxyGenerator.h"

#include "game/StarSystemInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

#include <limits>

namespace lodestar {

void GalaxyGenerator::Start() {
    galaxyMap = GetComponent<intArray2D>();
    if (!galaxyMap) {
        Log::Error("Missing intArray2D on GalaxyGenerator");
        return;
    }
    if (!systemPrefab.valid()) {
        Log::Error("Missing systemPrefab on GalaxyGenerator");
        return;
    }
    galaxyMap->SetSize(GALAXY_SIZE_X, GALAXY_SIZE_Y);
    GenerateGalaxy();
}

void GalaxyGenerator::GenerateGalaxy() {
    if (!galaxyMap || !systemPrefab.valid()) return;
    // The stars are children of this object, so destroying it clears the previous galaxy in one
    // go.
    if (galaxyParent) Destroy(galaxyParent.get());
    galaxyParent = GameObject::Create("GalaxyParent");
    Random::InitState(static_cast<uint32_t>(seed));
    // Column by column: each star reseeds the generator, so the next draw goes on from the star's state.
    for (int a = 0; a < GALAXY_SIZE_X; ++a) {
        for (int r = 0; r < GALAXY_SIZE_Y; ++r) {
            int32_t s = DrawSeed();
            // A star needs the low four bits to be zero: a draw ending in hex 30 makes one, 31
            // does not. Of 10000 cells that is about 625.
            if ((s & 0xF) != 0) {
                (*galaxyMap)[a][r] = 0;
                continue;
            }
            (*galaxyMap)[a][r] = s;
            // Centres the grid on the origin: column 0 lands at x = -50 and column 99 at 49.
            Vector3 at(static_cast<float>(a - GALAXY_SIZE_X / 2), static_cast<float>(r - GALAXY_SIZE_Y / 2), 0.0f);
            GameObject* star = Instantiate(systemPrefab, at, Quaternion::identity(), galaxyParent->transform());
            // Every star must draw, or the rest of the galaxy would change.
            auto* info = star->GetComponent<StarSystemInfo>();
            if (info == nullptr) info = star->AddComponent<StarSystemInfo>();
            info->GenerateStarSystemInfo(s);
        }
    }
}

int32_t GalaxyGenerator::DrawSeed() {
    return Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

}  // namespace lodestar
