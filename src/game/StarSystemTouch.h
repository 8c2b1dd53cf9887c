#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/CameraTarget.h"

namespace lodestar {

class CameraRig2D;
class GameObject;
class StarSystemInfo;

// The galaxy scene's taps: a tap on a star zooms the camera onto it and offers travel; a tap on
// empty space gives the camera back to free panning.
class StarSystemTouch : public Component {
public:
    Ref<GameObject> travelButton;
    // The rig's first follow target at start: the free-panning target.
    CameraTarget panZoomTarget;
    // The selected star, or none.
    Ref<StarSystemInfo> systemInfo;

    void Start() override;
    void Update() override;
    // Hands the selected star's planets to StarSystemManager and opens the star-system scene.
    void TravelToSystem();

private:
    // The star under a screen point, or none.
    StarSystemInfo* StarAt(const Vector3& screenPoint) const;

    Ref<CameraRig2D> rig_;
};

}  // namespace lodestar
