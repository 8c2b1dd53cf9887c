#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/CameraTarget.h"

#include <vector>

namespace lodestar {

class Camera;
class Transform;

// A 2D camera rig on the camera's object. In its late update the camera glides towards the
// influence-weighted centre of its follow targets (in x and y; an axis no target pulls stays put)
// and shows viewSize world units above and below that centre on the game's plane (z = planeZ): an
// orthographic camera through its size, a perspective one by its distance from the plane. The camera
// is expected to look straight along +z.
class CameraRig2D : public Component {
public:
    // After the update phase has moved the targets.
    static constexpr int kExecutionOrder = 100;

    // Seconds the camera takes to catch up with its targets; 0 follows them exactly.
    float followSmoothness = 0.15f;
    // Half the view's height in world units.
    float viewSize = 5.0f;
    float planeZ = 0.0f;
    std::vector<CameraTarget> cameraTargets;

    // The rig on the main camera, or none.
    static CameraRig2D* Main();

    Camera* camera() const { return camera_.get(); }
    // The first follow target, or none without targets.
    const CameraTarget* FirstTarget() const;
    // Follows another target at once (no fade-in).
    void AddCameraTarget(Transform* target, float influenceH = 1.0f, float influenceV = 1.0f,
                         Vector2 offset = Vector2::zero());
    // The camera stays where it is until a target is added.
    void RemoveAllCameraTargets();
    // Eases viewSize to size over duration seconds of game time, slow at both ends; 0 sets it now.
    void ChangeViewSize(float size, float duration);
    bool isChangingViewSize() const { return zoomDuration_ > 0.0f; }

    void Awake() override;
    void LateUpdate() override;

private:
    float Follow(float current, float target, float& velocity, float dt) const;
    void ApplyToCamera();

    Ref<Camera> camera_;
    Vector2 velocity_;
    float zoomFrom_ = 0.0f, zoomTo_ = 0.0f, zoomTime_ = 0.0f, zoomDuration_ = 0.0f;
};

}  // namespace lodestar
