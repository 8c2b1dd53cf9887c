#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace lodestar {

// A barrel that a character bumps rolls away from it: a body at (nearly) rest gets a kick in x.
class BarrelPush : public Component {
public:
    // The kick, as a change of x speed.
    float pushForce = 1.0f;
    int32_t characterLayer = 0;
    // Only a barrel slower than this in x is kicked.
    float sleepVelocity = 1.0f;

    void OnCollisionEnter(Collision& collision) override;
};

}  // namespace lodestar
