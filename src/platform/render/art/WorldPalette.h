#pragma once

#include "platform/core/Color32.h"

#include <string>

namespace lodestar {

// The colours of one world's mine: four crust bands from the surface down, the two stones, the
// unbreakable frame, the surface layer, the wall behind the mine and the sky.
struct WorldPalette {
    std::string name;
    Color32 band[4];
    Color32 stoneFall, stoneNoFall, boundary;
    Color32 surface;     // the top layer of the surface tiles (dust, snow, rind, ...)
    Color32 speck;       // small bright grains in the ground
    Color32 skyTop, skyHorizon, skyAccent;

    // By world name (meteor, moon, star, ice, cheese, mars); meteor for an unknown name.
    static const WorldPalette& For(const std::string& world);
};

}  // namespace lodestar
