#pragma once

#include "mine/LevelParams.h"
#include "mine/MineGenerator.h"

namespace lodestar {

// Every world's parameters back to their defaults but for the size, the surface and the crust: no
// chasms, stones or ore, so the layout shows through and the ground below the surface is solid.
// keepArtifacts leaves the artefacts in.
inline void BareMine(MineGenerator& g, bool keepArtifacts = false) {
    for (LevelParams& p : g.levelParams) {
        const LevelParams keep = p;
        p = LevelParams();
        p.size_x = keep.size_x;
        p.size_y = keep.size_y;
        p.noiseHeight = keep.noiseHeight;
        if (keepArtifacts) p.artifactDensity = keep.artifactDensity;
        p.crustLevel1Enabled = keep.crustLevel1Enabled;
        p.crustLevel2Enabled = keep.crustLevel2Enabled;
        p.crustLevel3Enabled = keep.crustLevel3Enabled;
    }
}

}  // namespace lodestar
