#pragma once

#include "game/intArray2D.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace lodestar {

class GameObject;

// Fills a 100 x 100 map of star systems from one seed: about one cell in sixteen holds a star. This is
// the one place the game seeds the shared generator, so the same seed always gives the same galaxy.
class GalaxyGenerator : public Component {
public:
    static constexpr int GALAXY_SIZE_X = 100;
    static constexpr int GALAXY_SIZE_Y = 100;

    int32_t seed = 0x1234ABCD;
    // Read as galaxyMap[column][row]: 0 for empty space, else the star's seed.
    Ref<intArray2D> galaxyMap;
    // One star: a StarSystemInfo, a sprite and a collider for taps.
    Prefab systemPrefab;
    // "GalaxyParent", the parent of every star.
    Ref<GameObject> galaxyParent;

    // Takes the map from this object and generates.
    void Start() override;
    // Replaces the stars with a new galaxy drawn from seed.
    void GenerateGalaxy();

    // One draw of the shared generator from [-2147483648, 2147483647).
    static int32_t DrawSeed();
};

}  // namespace lodestar
