#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The rope object: the settings its segments share, and the swing and climb of this frame.
class RopeControl : public Component {
public:
    // Carried here; the controller's jump off a rope reads the two factors.
    float ropeVelocityFactor = 1.33f;
    float jumpFlattenFactor = 3.0f;
    // The rope can be climbed, not only held.
    bool canClimb = true;
    // Seconds a swing direction stays remembered.
    float swingTime = 5.0f;
    // A climb step was taken this frame (always, on a rope that cannot be climbed).
    bool hasClimbed = false;
    // A push was given this frame.
    bool hasSwung = false;
    float swingTimer = 0.0f;

    // The side of the last push, -1, 0 or +1; setting it restarts the memory.
    float lastSwingDirection() const { return lastSwingDirection_; }
    void SetLastSwingDirection(float direction);

    void Start() override;
    void Update() override;
    // A rope that goes away lets go of the character hanging from any of its segments first.
    void OnDestroy() override;

private:
    float lastSwingDirection_ = 0.0f;
};

}  // namespace lodestar
