/*
 * Maps layer names to numbers and bit masks. A name's position in the table is its layer number,
 * so moving an entry changes the masks built from it.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace lodestar {

namespace {
// The one table of layer names. 0-7 are the engine's own, 8 and up the game's.
constexpr std::array<std::string_view, LayerMask::LayerCount> kLayerNames = {
    "Default",       "TransparentFX", "Ignore Raycast", "",           "Water",   "UI",
    "",              "",              "Player",         "Ore",        "OtherPhysics",
    "Support",       "Climable",      "Ladder",         "ElevatorRange",
    "Background",    "PassThrough",   "LadderPassThrough",
    "",              "Ragdoll",       "FallingTile",    "",           "Latched",
    "",              "MiningLaser",   "",               "",           "",       "",
    "",              "",              "",
};
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Water is layer 4 and UI layer 5, so the two together give 16 + 32 = 48. The unsigned 1
        // keeps the shift well defined for layer 31.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

// Unnamed layers stay in the mask, and an unknown name excludes nothing.
int LayerMask::AllExcept(std::initializer_list<std::string_view> names) { return ~GetMask(names); }

int LayerMask::NameToLayer(std::string_view name) {
    // Without this an empty name would match layer 3, the first unnamed slot.
    if (name.empty()) return -1;
    for (int i = 0; i < LayerCount; ++i)
        if (kLayerNames[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return std::string(kLayerNames[layer]);
}

}  // namespace lodestar
