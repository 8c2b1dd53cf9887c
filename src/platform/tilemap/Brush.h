#pragma once

#include "platform/tilemap/BrushCollider.h"
#include "platform/tilemap/BrushNeighbourRule.h"

#include <cstdint>
#include <string>

namespace lodestar {

// One paintable kind of cell, as listed in data/brushes.json. Brushes live as long as their catalogue
// and are compared by address.
class Brush {
public:
    std::string name;
    // Stable across runs: saved maps name brushes by it.
    std::string guid;
    // The brush's tileset, or empty when it belongs to none.
    std::string tileset;
    // The art's look key, e.g. "moon/ground2#1".
    std::string look;
    // The 16 user flags every painted cell starts with.
    uint16_t userFlags = 0;
    // Looks a cell can cycle through; painting uses defaultVariation.
    int variations = 1;
    uint8_t defaultVariation = 0;
    BrushCollider collider = BrushCollider::None;
    // Name of the prefab made for each painted cell (see PrefabRegistry); empty for none.
    std::string attachedPrefab;
    BrushNeighbourRule neighbourRule = BrushNeighbourRule::None;

    // User flag n, numbered from 1 to 16 (flag n is bit n - 1); false outside that range.
    bool GetUserFlag(int n) const { return n >= 1 && n <= 16 && ((userFlags >> (n - 1)) & 1) != 0; }
};

}  // namespace lodestar
