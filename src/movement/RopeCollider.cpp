#include "movement/RopeCollider.h"

#include "movement/RaycastCharacterController.h"
#include "movement/RopeControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace lodestar {

namespace {

// Share of the push kept from one physics step to the next.
constexpr float kSwingDecay = 0.985f;
// Share of the character's run-up that the rope takes when grabbed.
constexpr float kGrabImpulseShare = 0.5f;

}  // namespace

Transform* RopeCollider::Segment() const { return myRigidbody ? myRigidbody->transform() : transform()->parent(); }

void RopeCollider::DoStart() {
    if (Transform* parent = transform()->parent()) myRigidbody = parent->gameObject()->GetComponent<Rigidbody>();
}

Transform* RopeCollider::ParentOnStand(RaycastCharacterController& character) {
    // A segment whose rope is going (destroyed this frame) is held no more.
    if (!character.StartedClimbing() || !myRigidbody || !control) return nullptr;
    auto* held = dynamic_cast<RopeCollider*>(character.MyParent());
    if (held != nullptr && held->control == control) return Segment();

    // The grab: the rope takes half the run-up, the character stops and hangs on the centre line.
    control->SetLastSwingDirection(0.0f);
    myRigidbody->AddForce(Vector3(character.Velocity().x * kGrabImpulseShare, 0.0f, 0.0f), ForceMode::VelocityChange);
    character.SetVelocity(Vector2(0.0f, 0.0f));
    Transform* body = character.transform();
    body->Translate(Vector3(Segment()->position().x - body->position().x, 0.0f, 0.0f), Space::Self);
    return Segment();
}

void RopeCollider::DoAction(const RaycastCollider&, RaycastCharacterController& character) {
    if (!character.StartedClimbing() || !myRigidbody || !control) return;
    RopeControl& rope = *control;
    RaycastCharacterInput& input = *character.characterInput;
    Transform* segment = Segment();

    // Each push must come from the other side than the last one, or after the memory has faded.
    float tilt = segment->eulerAngles().z * Mathf::Deg2Rad;
    float push = Mathf::Abs(Mathf::Cos(tilt)) * character.climbing.ropeSwingForce;
    if (input.x() > 0.0f && rope.lastSwingDirection() <= 0.0f) {
        swingForce = Vector3(push, 0.0f, 0.0f);
        rope.SetLastSwingDirection(1.0f);
        rope.hasSwung = true;
    } else if (input.x() < 0.0f && rope.lastSwingDirection() >= 0.0f) {
        swingForce = Vector3(-push, 0.0f, 0.0f);
        rope.SetLastSwingDirection(-1.0f);
        rope.hasSwung = true;
    }

    if (rope.hasClimbed) return;
    float step = character.climbing.speed * RaycastCharacterController::FrameTime();
    float s = input.y() > 0.0f ? step : input.y() < 0.0f ? -step : 0.0f;
    if (input.y() != 0.0f) rope.hasClimbed = true;
    Transform* body = character.transform();
    // Slower on a tilted segment; the pull keeps the character on the rope's centre line.
    body->Translate(Vector3(0.0f, s * segment->up().y, 0.0f), Space::Self);
    body->Translate(
        Vector3((segment->position().x - body->position().x) * RaycastCharacterController::FrameTime(), 0.0f, 0.0f),
        Space::Self);
}

CharacterState RopeCollider::GetAnimationState(RaycastCharacterController&) {
    if (!control) return CharacterState::ROPE_HANGING;
    if (control->canClimb && control->hasClimbed) return CharacterState::ROPE_CLIMBING;
    if (control->hasSwung) return CharacterState::ROPE_SWING;
    return CharacterState::ROPE_HANGING;
}

void RopeCollider::FixedUpdate() {
    if (!myRigidbody) return;
    SetVelocity(myRigidbody->velocity());
    myRigidbody->AddForce(swingForce, ForceMode::Force);
    swingForce = swingForce * kSwingDecay;
}

}  // namespace lodestar
