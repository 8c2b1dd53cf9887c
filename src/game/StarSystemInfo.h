#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace lodestar {

// One star of the galaxy map: its own seed and the seeds of its planets.
class StarSystemInfo : public Component {
public:
    int32_t seed = 0;
    // 1 to 8.
    int32_t planetCount = 0;
    std::vector<int32_t> planetSeedList;

    // Reseeds the shared generator with seedVal and draws the star from it, then tints the star's
    // sprite by its planet count.
    void GenerateStarSystemInfo(int32_t seedVal);

    // White for 1 planet, yellow for 2, green for 3 or 4, blue for 5 or 6, red for 7 or 8.
    static Color ColorForPlanetCount(int32_t planets);
};

}  // namespace lodestar
