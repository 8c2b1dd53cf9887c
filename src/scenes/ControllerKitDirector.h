#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

#include <vector>

namespace lodestar {

class Camera;
class GameObject;
class PlayerModelAnimator;
class RagdollControl;
class RaycastCharacterController;
class SimpleHealth;
class Text;
class Transform;

// The kit's own running, where a level has its hub, camera and display: the camera follows the miner
// (its flying body while it is a ragdoll), air and fuel are topped up when half is gone, and the
// read-outs show health, air and the swipes a death has left. The death, the ragdoll and the respawn
// at the pad are the character's own health's.
class ControllerKitDirector : public Component {
public:
    // After the controller (-10) has moved the miner.
    static constexpr int kExecutionOrder = 5;

    Ref<RaycastCharacterController> character;
    Ref<SimpleHealth> health;
    Ref<PlayerModelAnimator> model;
    Ref<RagdollControl> fling;
    Ref<Camera> view;
    // The cave, which the camera keeps to.
    Vector2 caveMin;
    Vector2 caveMax;
    // One picture per point of health, in order.
    std::vector<Ref<GameObject>> hearts;
    Ref<Text> airText;
    Ref<Text> deathText;

    void Start() override;
    void LateUpdate() override;

private:
    void ShowReadouts();
    void Follow(bool snap);
};

}  // namespace lodestar
