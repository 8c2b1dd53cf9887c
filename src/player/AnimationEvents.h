#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace lodestar {

class GameObject;
class RaycastCharacterController;
class Transform;

// On the character's model, beside its animator: the swing clips call it by name at their moment of
// impact, so a strike lands exactly as often as a swing reaches its strike frame. It also puts the
// pickaxe in the swinging hand, drops the dead body into its ragdoll at the death clip's frame, and
// puffs step smoke on footfalls.
class AnimationEvents : public Component {
public:
    // The player's controller; its facing picks the side of a forward strike.
    Ref<RaycastCharacterController> controller;
    // Where step smoke shows, at the feet, and the effect the particle pool hands out for it.
    Ref<Transform> walkSmokeParticleTransform;
    Prefab walkSmokeParticle;
    // The smoke of the last step.
    Ref<GameObject> walkSmokeParticleInstance;

    void Awake() override;

    void EnableRightPickaxe();
    void EnableLeftPickaxe();
    // The pickaxe stays in the hand once a swing is over.
    void DisablePickaxe() {}
    void AnimationDeathRagdoll();
    void AnimationStepForward();
    void AnimationMineForward();
    void AnimationMineUp();
    void AnimationMineDown();
    // The mining laser fires from its button, not from the clip.
    void AnimationMineLaserForward() {}
    void AnimationMineLaserUp() {}
    void AnimationMineLaserDown() {}

private:
    enum class Strike { Forward, Up, Down };
    void MineStrike(Strike strike);
};

}  // namespace lodestar
