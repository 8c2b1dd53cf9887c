#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class Rigidbody;

// A speed damper on a loose body: while the body's squared speed is above maxVelocity (the squared
// speed itself, so the default 5 starts damping at a speed of about 2.24), each physics step keeps
// 90% of its velocity. Kinematic bodies are left alone.
class LimitVelocity : public Component {
public:
    float maxVelocity = 5.0f;

    void Awake() override;
    void FixedUpdate() override;

private:
    Ref<Rigidbody> body_;
};

}  // namespace lodestar
