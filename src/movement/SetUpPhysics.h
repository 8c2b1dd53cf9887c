#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace lodestar {

class RaycastCharacterController;

// A level's physics at scene start: its gravity, its time scale, and the layers whose bodies must
// not collide with the ground, the character's platforms or each other.
class SetUpPhysics : public Component {
public:
    // Before anything that falls or moves starts.
    static constexpr int kExecutionOrder = -100;

    float gravity = -12.0f;
    Ref<RaycastCharacterController> character;
    float timeScale = 1.2f;
    std::vector<int32_t> ignoreColliderLayers{2};

    void Start() override;
};

}  // namespace lodestar
