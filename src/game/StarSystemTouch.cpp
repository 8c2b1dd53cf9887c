#include "game/StarSystemTouch.h"

#include "game/StarSystemInfo.h"
#include "game/StarSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/services/CameraRig2D.h"
#include "platform/ui/EventSystem.h"

#include <fmt/format.h>

namespace lodestar {

namespace {
// The zoom onto a chosen star.
constexpr float kStarViewSize = 2.0f;
constexpr float kStarZoomSeconds = 0.5f;
}  // namespace

void StarSystemTouch::Start() {
    rig_ = CameraRig2D::Main();
    if (!rig_)
        Log::Error("Missing CameraRig2D on the main camera for StarSystemTouch");
    else if (const CameraTarget* first = rig_->FirstTarget())
        panZoomTarget = *first;
    if (travelButton) travelButton->SetActive(false);
}

void StarSystemTouch::Update() {
    if (!rig_ || !Input::GetMouseButtonDown(0)) return;
    Vector3 pointer = Input::mousePosition();
    // A press on the travel button (or any widget) is the widget's: the star under it must not
    // replace the one about to be travelled to.
    EventSystem* events = EventSystem::current();
    if (events != nullptr && events->RaycastAt(Vector2(pointer.x, pointer.y)) != nullptr) return;
    StarSystemInfo* star = StarAt(pointer);
    rig_->RemoveAllCameraTargets();
    if (star == nullptr) {
        if (panZoomTarget.targetTransform) rig_->AddCameraTarget(panZoomTarget.targetTransform.get());
        return;
    }
    rig_->AddCameraTarget(star->transform());
    rig_->ChangeViewSize(kStarViewSize, kStarZoomSeconds);
    systemInfo = star;
    Log::Info(fmt::format("System Seed: {:08X}", static_cast<uint32_t>(star->seed)));
    Log::Info(fmt::format("Planets: {}", star->planetCount));
    if (travelButton && !travelButton->activeSelf()) travelButton->SetActive(true);
}

StarSystemInfo* StarSystemTouch::StarAt(const Vector3& screenPoint) const {
    Camera* camera = rig_->camera();
    if (camera == nullptr) return nullptr;
    // The physics sees only x and y, so the ray is taken to the stars' plane and asked what lies there.
    Vector3 point;
    if (!camera->ScreenPointToRay(screenPoint).IntersectPlaneZ(rig_->planeZ, point)) return nullptr;
    for (Collider* hit : Physics::OverlapSphere(point, 0.0f, Physics::DefaultRaycastLayers))
        if (auto* star = hit->GetComponentInParent<StarSystemInfo>()) return star;
    return nullptr;
}

void StarSystemTouch::TravelToSystem() {
    if (!systemInfo) return;
    // Without a manager the seeds have nowhere to go; the scene still opens (the lookup logs it).
    if (StarSystemManager* manager = Singleton<StarSystemManager>::Instance())
        manager->planetSeedList = systemInfo->planetSeedList;
    SceneManager::LoadScene("05_StarSystemScene");
}

}  // namespace lodestar
