/*
 * Moves a camera along a row of markers in two stages per frame. Update applies the leftover slide
 * or the current drag straight to the transform, then looks up the marker under the screen centre
 * and decides whether it becomes the target. LateUpdate eases towards that target and clamps the
 * result, so it has the final say on position. Start must run first, because both stages use the
 * transform it stores. _velocity carries the drag into the slide, while velocity belongs to the
 * easing alone.
 */
#include "game/CameraLevelSelect.h"

#include "game/LevelManager.h"
#include "game/LevelSelectCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace lodestar {

void CameraLevelSelect::Start() {
    cachedTransform = transform();
    camera_ = GetComponent<Camera>();
    if (!camera_) Log::Error("Missing Camera on CameraLevelSelect");
    xBoundLower = 0.0f;
    // There is one gap fewer than there are markers: with the defaults, 5.0 * (5 - 1) puts the
    // upper bound at 20.
    xBoundUpper = levelSpacing * static_cast<float>(numLevels - 1);
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return;
    Vector3 p = cachedTransform->position();
    // The camera starts over the world chosen last.
    if (levels->tutorialLevel)
        p.x = 0.0f;
    else
        p.x += levelSpacing * static_cast<float>(levels->currentLevel);
    cachedTransform->SetPosition(p);
}

void CameraLevelSelect::Update() {
    if (!SwipeEnabled) return;
    Transform* t = cachedTransform.get();
    // Converts pixels to world units by camera depth. At z = -10 this gives -10 * -0.0005 = 0.005,
    // so dragging 100 pixels right moves the camera 0.5 units left and the row follows the
    // pointer.
    panSensitivity = t->position().z * zScale;

    if (_underInertia && _time <= SmoothTime) {
        t->Translate(_velocity.x, _velocity.y, 0.0f, Space::World);
        // The elapsed slide time doubles as the blend factor: the first step keeps the full speed,
        // and a step at 0.5 s drops half of what is left, so braking grows stronger until
        // SmoothTime ends the slide.
        _velocity = Vector3::Lerp(_velocity, Vector3::zero(), _time);
        _time += Time::smoothDeltaTime();
    } else {
        _time = 0.0f;
        _underInertia = false;
    }

    const Vector3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        _underInertia = false;
        // Taking the press point as the start makes the first movement zero; otherwise the camera
        // would jump by the distance from the previous drag's end.
        lastPosition = pointer;
    }
    if (Input::GetMouseButton(0)) {
        const Vector3 movement = (pointer - lastPosition) * -panSensitivity;
        t->Translate(movement.x, movement.y, 0.0f, Space::World);
        _velocity = movement;
        lastPosition = pointer;
    }
    if (Input::GetMouseButtonUp(0)) _underInertia = true;

    FindCentredMarker();

    if (_underInertia)
        target = nullptr;
    else if (currentLevel)
        target = currentLevelTransform;
    if (Input::GetMouseButton(0)) target = nullptr;
}

void CameraLevelSelect::FindCentredMarker() {
    if (!camera_) return;
    const Vector3 centre(static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2), 0.0f);
    Vector3 point;
    bool hitSomething = false;
    LevelSelectCollider* marker = nullptr;
    if (camera_->ScreenPointToRay(centre).IntersectPlaneZ(kMarkerPlaneZ, point)) {
        // A radius of zero tests the point itself. A collider without a marker still counts as a
        // hit, which keeps the present highlight; it is cleared when nothing at all lies there.
        for (Collider* hit : Physics::OverlapSphere(point, 0.0f, Physics::DefaultRaycastLayers)) {
            hitSomething = true;
            marker = hit->GetComponentInParent<LevelSelectCollider>();
            if (marker != nullptr) break;
        }
    }
    if (marker != nullptr) {
        if (currentLevel && currentLevel.get() != marker) currentLevel->UnHighlightLevel();
        currentLevel = marker;
        currentLevelTransform = marker->transform();
        marker->HighlightLevel();
    } else if (!hitSomething && currentLevel) {
        currentLevel->UnHighlightLevel();
        currentLevel = nullptr;
        currentLevelTransform = nullptr;
    }
}

void CameraLevelSelect::LateUpdate() {
    if (!SwipeEnabled || !camera_) return;
    Transform* t = cachedTransform.get();
    Vector3 p = t->position();
    if (target) {
        const Vector3 centre = camera_->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10.0f));
        // Shifts the camera by the offset between the marker and the world point at the view's
        // centre, so the marker ends up centred wherever the camera stands.
        const Vector3 destination = p + (target->position() - centre);
        const float dt = Time::deltaTime();
        p.x = Mathf::SmoothDamp(p.x, destination.x, velocity.x, dampTime, dt);
        p.y = Mathf::SmoothDamp(p.y, destination.y, velocity.y, dampTime, dt);
        p.z = Mathf::SmoothDamp(p.z, destination.z, velocity.z, dampTime, dt);
    }
    // Clamping here also catches drags and slides made in Update, and resetting y discards their
    // vertical part.
    p.x = Mathf::Clamp(p.x, xBoundLower, xBoundUpper);
    p.y = 0.0f;
    t->SetPosition(p);
}

}  // namespace lodestar
