#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The rope object: what a jump off the rope takes from it.
class RopeControl : public Component {
public:
    // Share of the rope segment's speed a jump off it keeps.
    float ropeVelocityFactor = 1.33f;
    // Exponent that flattens a jump off a tilted rope.
    float jumpFlattenFactor = 3.0f;
};

}  // namespace lodestar
