#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <cstdint>

namespace lodestar {

class Rigidbody;

// The mining laser's charged shot: bores on through as many mine tiles as its charge allows, up to
// MAX_BLOCKS, and stops at the first tile the laser cannot break.
class MiningLaserChargedBullet : public Component {
public:
    static constexpr int32_t MAX_BLOCKS = 30;

    bool dead = false;
    Vector3 tempVelocity;
    Ref<Rigidbody> rb;
    // 0..1, set by the weapon when it fires.
    float bulletChargedPercentage = 0.0f;
    // Tiles it may still destroy.
    int32_t blocksToDestroy = 0;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnUnpause();
};

}  // namespace lodestar
