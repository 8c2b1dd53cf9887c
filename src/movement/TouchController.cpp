/*
 * Turns the current touches into one frame of character input. Update clears the axes and the jump
 * and run flags, then rebuilds them from each live touch: HitsUnder finds the colliders beneath
 * the finger, and Press records the button and applies its value. fingersToButtons outlives the
 * frame, so that the end of a touch can release the button its finger held. Awake has to fill the
 * button list before it can take a layer from it.
 */
#include "movement/TouchController.h"

#include "movement/TouchControllerButton.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace lodestar {

namespace {

// How far the touch ray reaches.
constexpr float kTouchRayLength = 100.0f;
// The physics world is the plane z = 0: the ray's hits are the colliders where it crosses it.
constexpr float kPickRadius = 0.001f;

std::vector<Collider*> HitsUnder(const Camera& camera, const Touch& touch, int mask) {
    Ray ray = camera.ScreenPointToRay(Vector3(touch.position.x, touch.position.y, 0.0f));
    // A ray parallel to the plane never crosses it, and the division below would be by zero.
    if (ray.direction.z == 0.0f) return {};
    // Distance to z = 0: an origin at z -10 with a direction z of 0.5 gives 20. A negative result
    // lies behind the origin and is dropped.
    float along = -ray.origin.z / ray.direction.z;
    if (along < 0.0f || along > kTouchRayLength) return {};
    return Physics::OverlapSphere(ray.GetPoint(along), kPickRadius, mask);
}

}  // namespace

void TouchController::Awake() {
    buttons.clear();
    for (TouchControllerButton* button : gameObject()->GetComponentsInChildren<TouchControllerButton>(true))
        if (std::find(buttons.begin(), buttons.end(), Ref<TouchControllerButton>(button)) == buttons.end())
            buttons.emplace_back(button);
    if (!uiCamera) uiCamera = Camera::main();
    if (buttonLayer == -1 && !buttons.empty()) buttonLayer = buttons.front()->gameObject()->layer;
    fingersToButtons.clear();
}

void TouchController::Update() {
    running = false;
    SetX(0.0f);
    SetY(0.0f);
    SetJumpButtonHeld(false);
    SetJumpButtonDown(false);

    Camera* camera = uiCamera ? uiCamera.get() : Camera::main();
    // Layer 8 gives 256. A layer outside 0 to 31, such as the -1 left when there are no buttons,
    // gives an empty mask instead of an invalid shift.
    int mask = buttonLayer >= 0 && buttonLayer < 32 ? 1 << buttonLayer : 0;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            auto held = fingersToButtons.find(touch.fingerId);
            if (held != fingersToButtons.end()) {
                if (held->second) held->second->Released();
                fingersToButtons.erase(held);
            }
            // A lifted finger must not go on to press the button it was lifted from.
            continue;
        }
        if (camera == nullptr) continue;
        for (Collider* hit : HitsUnder(*camera, touch, mask))
            if (auto* button = hit->gameObject()->GetComponent<TouchControllerButton>()) Press(*button, touch);
    }
    // Doubled only after all touches are read, since the run finger may come before or after the
    // direction finger: left plus run gives -2 with an xButtonValue of 1.
    if (allowRun && running) SetX(2.0f * x());
}

void TouchController::Press(TouchControllerButton& button, const Touch& touch) {
    // The finger's earlier button is released before the new one is held, which keeps one button
    // per finger when it slides from one to another.
    auto held = fingersToButtons.find(touch.fingerId);
    if (held != fingersToButtons.end()) {
        if (held->second) held->second->Released();
        fingersToButtons.erase(held);
    }
    fingersToButtons[touch.fingerId] = &button;
    button.Held();
    switch (button.type) {
        case TouchControllerButtonType::LEFT:
            SetX(-xButtonValue);
            break;
        case TouchControllerButtonType::RIGHT:
            SetX(xButtonValue);
            break;
        case TouchControllerButtonType::UP:
            SetY(yButtonValue);
            break;
        case TouchControllerButtonType::DOWN:
            SetY(-yButtonValue);
            break;
        case TouchControllerButtonType::RUN:
            if (allowRun) running = true;
            break;
        case TouchControllerButtonType::JUMP:
            // Down is set only in the frame the touch begins; a finger that slides onto the button
            // gives held alone.
            if (touch.phase == TouchPhase::Began) SetJumpButtonDown(true);
            SetJumpButtonHeld(true);
            break;
    }
}

}  // namespace lodestar
