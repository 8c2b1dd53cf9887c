#pragma once

#include "movement/RaycastCharacterInput.h"

#include <cstdint>

namespace lodestar {

// The keyboard: WASD or the arrows walk, climb and aim at half input, Space jumps, Right Shift mines,
// J flies the jetpack, O and L ride the elevator up and down.
class SimpleCharacterInput : public RaycastCharacterInput {
public:
    // Space with down held asks to drop through a platform instead of jumping, and down alone does not.
    bool jumpAndDownForDrop = false;
    // The side of the last single horizontal key: with both sides held, the first one keeps going.
    int32_t movingDirection = 1;

    void Update() override;
};

}  // namespace lodestar
