#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace lodestar {

class Camera;
class RaycastCharacterController;

// The park's own running: the camera follows the miner and air and fuel stay full. A death and the
// respawn at the current respawn point are the character's own health's.
class PlatformParkDirector : public Component {
public:
    Ref<RaycastCharacterController> character;
    Ref<Camera> view;
    // The park's size, which the camera keeps to.
    Vector2 parkMin;
    Vector2 parkMax;

    void Start() override;
    void LateUpdate() override;

private:
    void Follow(bool snap);
};

}  // namespace lodestar
