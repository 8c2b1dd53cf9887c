#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace lodestar {

class Camera;
class RaycastCharacterController;
class SimpleHealth;

// The park's own running: the camera follows the miner, air and fuel stay full, and a death brings it back at the current
// respawn point after a moment, as a level's respawn sequence will.
class PlatformParkDirector : public Component {
public:
    Ref<RaycastCharacterController> character;
    Ref<SimpleHealth> health;
    Ref<Camera> view;
    // The park's size, which the camera keeps to.
    Vector2 parkMin;
    Vector2 parkMax;
    // Seconds dead before coming back.
    float respawnWait = 1.5f;

    void Start() override;
    void LateUpdate() override;

private:
    void Follow(bool snap);
    float deadFor_ = 0.0f;
};

}  // namespace lodestar
