/*
 * Runs a crate that moves by borrowing its character's x speed. A touch arrives through DoAction,
 * which may latch the crate to that character; Update then decides whether the latch still holds
 * and sets the velocity, and LateUpdate does the moving, vertically first, then sideways, and
 * backs out of walls. Velocity carries the result from one step to the other, so Update has to
 * come first in a frame.
 */
#include "movement/kit/PushablePullableBox.h"

#include "movement/RaycastCharacterController.h"
#include "movement/kit/BoxPuller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Physics.h"

namespace lodestar {

namespace {

// A layer outside 0 to 31 gives an empty mask instead of an undefined shift.
int LayerBit(int32_t layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }

// PUSHING and PULLING must count as walking: Update forces these states itself, and the latch
// would otherwise drop on the next frame.
bool Walks(CharacterState state) {
    return state == CharacterState::IDLE || state == CharacterState::WALKING || state == CharacterState::RUNNING ||
           state == CharacterState::PUSHING || state == CharacterState::PULLING;
}

// The platform's hook asks about a character; a box has none to offer, so it rides what carries
// things by its own motion: a platform with a velocity of its own. Boxes never carry boxes.
Transform* RideOn(Platform& platform) {
    if (dynamic_cast<PushablePullableBox*>(&platform) != nullptr) return nullptr;
    return platform.velocity() != Vector3::zero() ? platform.myTransform() : nullptr;
}

}  // namespace

// Both layers are probed, so a crate that is latched, and so on the other layer, is still found by
// its neighbours.
int PushablePullableBox::ProbeMask() const { return LayerBit(latchedLayer) | LayerBit(backgroundLayer); }

void PushablePullableBox::Awake() {
    for (auto* probes : {&sides, &bottom})
        for (RaycastCollider& probe : *probes)
            if (!probe.transform) probe.transform = transform();
}

bool PushablePullableBox::IsGrounded() const {
    for (const RaycastCollider& probe : bottom)
        if (probe.IsColliding(LayerBit(backgroundLayer), groundedLookAhead)) return true;
    return false;
}

void PushablePullableBox::DoAction(const RaycastCollider& collider, RaycastCharacterController& character) {
    // With a crate on top, a touch does more than refuse a new latch: it also ends the present
    // one.
    if (boxOnTop_) {
        Unlatch();
        return;
    }
    if (collider.direction == RC_Direction::RIGHT || collider.direction == RC_Direction::LEFT)
        Latch(collider.direction, character);
}

void PushablePullableBox::Latch(RC_Direction side, RaycastCharacterController& character) {
    if (!IsGrounded()) return;
    if (auto* puller = character.GetComponent<BoxPuller>(); puller != nullptr && !puller->CanLatch(*this)) return;
    // A new latch starts unpulled; touching the box again while latched keeps the latch as it is.
    if (controller.get() != &character) hasPulled = false;
    direction = side;
    controller = &character;
    gameObject()->layer = latchedLayer;
}

// Also runs with no character latched, as LateUpdate calls it on each frame off the ground; it
// then only resets the layer. The puller is reached through the controller, so it is released
// before that is cleared.
void PushablePullableBox::Unlatch() {
    if (RaycastCharacterController* character = controller.get())
        if (auto* puller = character->GetComponent<BoxPuller>()) puller->ReleaseBox();
    gameObject()->layer = backgroundLayer;
    controller = nullptr;
}

void PushablePullableBox::Update() {
    // Cleared each frame and set again by the crate above in its own LateUpdate, so the flag falls
    // by itself once that crate is gone.
    boxOnTop_ = false;
    Vector3 v = velocity();
    // The x speed lasts one frame: unless the latch renews it below, the crate stops.
    v.x = 0.0f;
    SetVelocity(v);
    RaycastCharacterController* character = controller.get();
    if (character == nullptr) return;

    const float inputX = character->characterInput ? character->characterInput->x() : 0.0f;
    // Until the first pull, zero input alone does not end the latch, so a push can pause and go
    // on.
    if (!Walks(character->State()) || (hasPulled && inputX == 0.0f) || character->GroundedFeetCount() < 2 ||
        Mathf::Abs(v.y) > minVelocityForUnLatch) {
        Unlatch();
        return;
    }
    SetVelocity(Vector3(character->Velocity().x, 0.0f, 0.0f));
    // Walking towards the box pushes it, away from it pulls it.
    const float towards = direction == RC_Direction::RIGHT ? inputX : -inputX;
    if (towards > 0.0f) {
        character->ForceSetCharacterState(CharacterState::PUSHING);
    } else if (towards < 0.0f) {
        character->ForceSetCharacterState(CharacterState::PULLING);
        hasPulled = true;
    }
}

void PushablePullableBox::LateUpdate() {
    if (!IsGrounded()) Unlatch();
    MoveVertically();
    transform()->Translate(velocity().x * RaycastCharacterController::FrameTime(), 0.0f, 0.0f, Space::World);
    // The box moves first and is then stopped by what its sides touch, so it can be pulled off a wall.
    for (const RaycastCollider& probe : sides) {
        RaycastHit hit = probe.GetCollision(ProbeMask());
        if (hit.collider == nullptr) continue;
        SetVelocity(Vector3(0.0f, velocity().y, 0.0f));
        gameObject()->layer = backgroundLayer;
        // A probe 0.5 long that hits a wall on the right (normal x -1) at 0.4 gives -0.1, which
        // moves the crate 0.1 back to the left.
        const float penetration = hit.normal.x * (probe.distance - hit.distance);
        if (penetration > movement.skinSize || penetration < -movement.skinSize)
            transform()->Translate(penetration, 0.0f, 0.0f, Space::World);
        break;
    }
}

void PushablePullableBox::MoveVertically() {
    const float step = RaycastCharacterController::FrameTime();
    const float gravity = Physics::gravity().y;
    Vector3 v = velocity();
    // The limit is a lower bound and so a negative number: with -10, a speed of -12 becomes -10.
    v.y = Mathf::Max(v.y, movement.terminalVelocity);
    if (v.y > movement.skinSize || v.y < -movement.skinSize) transform()->Translate(0.0f, v.y * step, 0.0f, Space::World);

    // A rising crate skips the ground search, so it neither lands nor changes its parent on the
    // way up.
    if (v.y > 0.0f) {
        v.y += gravity * step;
        SetVelocity(v);
        return;
    }
    // Falling or resting: the bottom probes find what is underneath and how far the box sank into it.
    bool touching = false;
    float deepest = 0.0f;
    Platform* deepestPlatform = nullptr;
    for (const RaycastCollider& probe : bottom) {
        RaycastHit hit = probe.GetCollision(ProbeMask());
        if (hit.collider == nullptr) continue;
        Platform* platform = hit.gameObject()->GetComponent<Platform>();
        if (platform != nullptr) {
            if (auto* below = dynamic_cast<PushablePullableBox*>(platform)) below->boxOnTop_ = true;
            // Parenting is done once per platform; later frames find the same myParent and leave
            // the transform alone.
            if (Transform* ride = RideOn(*platform); ride != nullptr && myParent.get() != platform) {
                myParent = platform;
                transform()->SetParent(ride);
            }
        }
        // Probes 0.5 long that hit at 0.45 and 0.48 give 0.05 and 0.02; the larger counts, so the
        // lift clears both.
        const float penetration = probe.distance - hit.distance;
        if (!touching || penetration > deepest) {
            deepest = penetration;
            deepestPlatform = platform;
        }
        touching = true;
    }
    if (touching) {
        // While riding, the parent's transform carries the crate, so it is lifted only without
        // one. The ride ends when the deepest contact is not the parent, as on plain ground, where
        // deepestPlatform is null.
        if (!myParent) transform()->Translate(0.0f, deepest, 0.0f, Space::World);
        v.y = 0.0f;
        if (myParent && deepestPlatform != myParent.get()) LeaveParent();
    } else if (!myParent) {
        // The probes touch nothing here. Without a parent the crate falls at once; with one, the
        // ride goes on as long as IsGrounded, which looks groundedLookAhead further, still finds
        // ground.
        v.y += gravity * step;
    } else if (!IsGrounded()) {
        v.y += gravity * step;
        LeaveParent();
    }
    SetVelocity(v);
}

void PushablePullableBox::LeaveParent() {
    myParent = nullptr;
    transform()->SetParent(nullptr);
}

}  // namespace lodestar
