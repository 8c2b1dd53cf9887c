#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class Rigidbody;

// The mining laser's normal shot: breaks the first mine tile it touches and goes.
class MiningLaserBullet : public Component {
public:
    // It has done its work.
    bool dead = false;
    // The velocity the weapon gave it.
    Vector3 tempVelocity;
    Ref<Rigidbody> rb;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    // Back to the velocity it was fired with.
    void OnUnpause();
};

}  // namespace lodestar
