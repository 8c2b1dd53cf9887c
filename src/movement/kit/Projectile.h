#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// A shot flying along its own x: it hurts the hit box it touches by 1 and is gone on any contact, or
// once it has flown past minX.
class Projectile : public Component {
public:
    // Units per second along its own x; negative flies left.
    float speed = -4.0f;
    float minX = -50.0f;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lodestar
