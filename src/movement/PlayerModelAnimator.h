#pragma once

#include "movement/CharacterMineState.h"
#include "movement/CharacterState.h"
#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <vector>

namespace lodestar {

class Animator;
class RaycastCharacterController;
class Rigidbody;
class SimpleHealth;
class Transform;

// On the player's model: plays the controller's states and per-frame values on the model's animator,
// turns the model to face the way the character goes (through facing the viewer), and owns the death
// ragdoll: switches the body's bones between animation and physics, follows the flying body until it
// rests, measures how far it was flung and then starts the respawn.
class PlayerModelAnimator : public Component {
public:
    Ref<RaycastCharacterController> controller;
    Ref<Animator> animator;
    // The ragdoll's root bone: its position is the body's while ragdolled.
    Ref<Transform> root;
    CharacterState currentState = CharacterState::IDLE;
    bool isFirstFrame = false;
    // Seconds since the last state event.
    float timer = 0.0f;
    bool doReset = false;
    Quaternion targetRotation;
    // Every rigid body under the model, found at start.
    std::vector<Ref<Rigidbody>> boneRig;
    Vector3 locPos;
    float tempDistanceTravelled = 0.0f;
    Vector3 lastPosition;
    Vector3 settlePosition;
    float settleTime = 0.0f;
    Ref<SimpleHealth> playerHealth;
    // The turn in two steps: halfway (facing the viewer), then all the way round.
    bool halfway = false;
    bool allTheWayLeft = false;
    bool allTheWayRight = false;

    bool ragdollEnabled() const { return ragdollEnabled_; }
    // The current fling's distance.
    float distanceTravelled() const { return distanceTravelled_; }

    // The animator stops and every bone falls under physics, pushed the way the character faces.
    void EnableRagdoll();
    // Every bone back as it was before the ragdoll, and the animator playing again.
    void DisableRagdoll();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // How a bone was before the ragdoll took it.
    struct BoneState {
        Ref<Rigidbody> body;
        bool kinematic;
        float mass;
        bool colliderEnabled;
    };
    // Where a bone sits on the animated body.
    struct BonePose {
        Ref<Transform> bone;
        Vector3 localPosition;
        Quaternion localRotation;
    };

    bool AnimatorPlaying() const;
    void OnCharacterState(CharacterState state, CharacterState previousState);
    void OnCharacterMineState(CharacterMineState state, CharacterMineState previousState);
    void SetParameters();
    void UpdateFacing();
    void WatchRagdoll();
    void RecordFling();

    bool ragdollEnabled_ = false;
    float distanceTravelled_ = 0.0f;
    std::vector<BoneState> beforeRagdoll_;
    std::vector<BonePose> restPose_;
};

}  // namespace lodestar
