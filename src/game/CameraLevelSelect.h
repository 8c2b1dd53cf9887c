#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <cstdint>

namespace lodestar {

class Camera;
class LevelSelectCollider;
class Transform;

// The level select's camera: dragged along the row of world markers with inertia after a release,
// it highlights the marker at the centre of the screen and, once the pointer is up and the inertia
// spent, eases onto it. x stays within the row, y at 0.
class CameraLevelSelect : public Component {
public:
    // The markers lie in this plane; the centre ray meets it there (the physics sees only x and y).
    static constexpr float kMarkerPlaneZ = 0.0f;

    bool SwipeEnabled = true;
    float dampTime = 0.15f;
    Vector3 velocity;
    Vector3 _velocity;
    bool _underInertia = false;
    float _time = 0.0f;
    float SmoothTime = 0.75f;
    Vector3 lastPosition;
    float panSensitivity = 1.0f;
    float zScale = -0.0005f;
    int32_t numLevels = 5;
    float levelSpacing = 5.0f;
    float xBoundUpper = 0.0f;
    float xBoundLower = 0.0f;
    Ref<Transform> cachedTransform;
    Ref<LevelSelectCollider> currentLevel;
    Ref<Transform> currentLevelTransform;
    Ref<Transform> target;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void FindCentredMarker();
    Ref<Camera> camera_;
};

}  // namespace lodestar
