/*
 * Advances a running zoom, moves the camera towards the weighted centre of its targets, then hands
 * viewSize to the camera, in that order each late update. ChangeViewSize only sets up a timed
 * zoom; LateUpdate plays it. The zoom goes first so that the camera shows this frame's size.
 */
#include "platform/services/CameraRig2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace lodestar {

CameraRig2D* CameraRig2D::Main() {
    Camera* camera = Camera::main();
    return camera != nullptr ? camera->GetComponent<CameraRig2D>() : nullptr;
}

// The pointer leads into cameraTargets, so adding or clearing targets can leave it dangling.
const CameraTarget* CameraRig2D::FirstTarget() const { return cameraTargets.empty() ? nullptr : &cameraTargets.front(); }

void CameraRig2D::AddCameraTarget(Transform* target, float influenceH, float influenceV, Vector2 offset) {
    cameraTargets.push_back({target, influenceH, influenceV, offset});
}

void CameraRig2D::RemoveAllCameraTargets() { cameraTargets.clear(); }

void CameraRig2D::ChangeViewSize(float size, float duration) {
    if (duration <= 0.0f) {
        viewSize = size;
        // Also stops a zoom in progress, which would otherwise overwrite the new size.
        zoomDuration_ = 0.0f;
        return;
    }
    // Starting from the size reached so far lets a new zoom replace a running one without a jump.
    zoomFrom_ = viewSize;
    zoomTo_ = size;
    zoomTime_ = 0.0f;
    zoomDuration_ = duration;
}

void CameraRig2D::Awake() { camera_ = GetComponent<Camera>(); }

void CameraRig2D::LateUpdate() {
    float dt = Time::deltaTime();
    if (zoomDuration_ > 0.0f) {
        zoomTime_ += dt;
        viewSize = Mathf::SmoothStep(zoomFrom_, zoomTo_, zoomTime_ / zoomDuration_);
        // A hair of slack, so float noise in the frame steps does not cost a frame.
        if (zoomTime_ + 1e-5f >= zoomDuration_) {
            viewSize = zoomTo_;
            zoomDuration_ = 0.0f;
        }
    }

    Vector3 at = transform()->position();
    // Each axis has its own weights: targets at x = 0 with influence 1 and x = 10 with influence 3
    // give 30 / 4 = 7.5.
    float sumX = 0.0f, sumY = 0.0f, weightX = 0.0f, weightY = 0.0f;
    for (const CameraTarget& t : cameraTargets) {
        if (!t.targetTransform) continue;
        Vector3 p = t.targetTransform->position();
        sumX += (p.x + t.targetOffset.x) * t.targetInfluenceH;
        sumY += (p.y + t.targetOffset.y) * t.targetInfluenceV;
        weightX += t.targetInfluenceH;
        weightY += t.targetInfluenceV;
    }
    // The check also prevents a division by zero when there are no targets or their influences sum
    // to 0.
    if (weightX > 0.0f) at.x = Follow(at.x, sumX / weightX, velocity_.x, dt);
    if (weightY > 0.0f) at.y = Follow(at.y, sumY / weightY, velocity_.y, dt);
    transform()->SetPosition(at);
    ApplyToCamera();
}

float CameraRig2D::Follow(float current, float target, float& velocity, float dt) const {
    if (followSmoothness <= 0.0f) return target;
    return Mathf::SmoothDamp(current, target, velocity, followSmoothness, dt);
}

void CameraRig2D::ApplyToCamera() {
    if (!camera_) return;
    if (camera_->orthographic) {
        camera_->orthographicSize = viewSize;
        return;
    }
    Vector3 at = transform()->position();
    // Backs off until viewSize fills half the field of view: with 90 degrees, viewSize 5 and
    // planeZ 0, z becomes -5. This replaces whatever z the object had.
    at.z = planeZ - viewSize / Mathf::Tan(camera_->fieldOfView * 0.5f * Mathf::Deg2Rad);
    transform()->SetPosition(at);
}

}  // namespace lodestar
