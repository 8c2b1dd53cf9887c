#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace lodestar {

class Brush;

// The record a painted cell holds. A fresh record is empty; TileSystem::SetTile copies a non-empty one
// into a cell (an empty one erases the cell).
class TileData {
public:
    const Brush* brush = nullptr;
    uint8_t variationIndex = 0;
    int rotation = 0;
    int paintedRotation = 0;
    // The 16 user flags in the low bits, taken from the brush when painted and changed by the game.
    int userFlags = 0;
    // The object the brush made for this cell, if any. Erasing the cell destroys it; set this to none
    // first to keep the object (a falling tile takes its object along).
    Ref<GameObject> gameObject;
    // The layer leaves the cell blank: the attached object draws the tile itself (a tile on the move).
    bool lookHidden = false;
    bool empty = true;
};

}  // namespace lodestar
