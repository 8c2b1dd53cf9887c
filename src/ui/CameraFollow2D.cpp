/*
 * Moves the level's camera in two stages a frame. While the map is shown, Update turns wheel,
 * pinch and drag into a target z and direct sideways moves; LateUpdate then eases the camera
 * towards the character, or towards that z within the mine's edges. mapMode, flipped by
 * MapButtonDown, picks the branch in both stages. Start must measure the view before it works out
 * the mine's bounds, which PlaceInMap later blends for the current z.
 */
#include "ui/CameraFollow2D.h"

#include "game/LevelManager.h"
#include "mine/MineManager.h"
#include "mine/TileSystemManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "player/PlayerInventory.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"
#include "ui/UIDepthLabelUpdate.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_Tutorial.h"

namespace lodestar {

static_assert(CameraFollow2D::kExecutionOrder > RaycastCharacterController::kExecutionOrder,
              "the camera follows where the controller has put the character");

namespace {

// Below this vertical speed the camera keeps its nearest follow distance; from the upper one on, its
// farthest.
constexpr float kSlowVerticalSpeed = 6.0f;
constexpr float kFastVerticalSpeed = 10.0f;

// A critically damped spring on each axis, without a speed limit.
Vector3 SmoothDamp(const Vector3& current, const Vector3& goal, Vector3& velocity, float smoothTime) {
    // The velocity is updated in place and has to survive from frame to frame; a fresh one each
    // call would lose the spring's momentum.
    const float dt = Time::deltaTime();
    return {Mathf::SmoothDamp(current.x, goal.x, velocity.x, smoothTime, dt),
            Mathf::SmoothDamp(current.y, goal.y, velocity.y, smoothTime, dt),
            Mathf::SmoothDamp(current.z, goal.z, velocity.z, smoothTime, dt)};
}

// In a mine narrower or shorter than the view the lower bound lies above the upper one; the view then
// stays on the lower bound instead of jumping between the two every frame.
float PinToBounds(float value, float lower, float upper) { return Mathf::Max(lower, Mathf::Min(value, upper)); }

bool InTutorial() {
    LevelManager* level = LevelManager::lm.get();
    return level != nullptr && level->tutorialLevel;
}

void SwitchPlacementModesOff() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || !player->inventory) return;
    player->inventory->sawActive = false;
    player->inventory->bridgeActive = false;
    player->inventory->elevatorActive = false;
}

}  // namespace

void CameraFollow2D::Awake() {
    camera_ = GetComponent<Camera>();
    if (!camera_) Log::Error("Missing Camera on CameraFollow2D");
}

void CameraFollow2D::Start() {
    MineManager* mine = Singleton<MineManager>::Instance();
    const Vector3 start = mine != nullptr ? mine->startPoint : Vector3::zero();
    // Starts ten units above the start point, so following opens with a glide down to the
    // character.
    transform()->SetPosition(Vector3(start.x, start.y + 10.0f, -10.0f));
    if (camera_) {
        frustumHeight = Mathf::Tan(camera_->fieldOfView * 0.5f * 0.017453292f);
        frustumWidth = frustumHeight * camera_->aspect();
    }
    // Needs the two frustum values set just above; with them still zero the bounds would ignore
    // the view's size.
    ComputeMineBounds();
    zoomSpeed *= 25.0f;
}

void CameraFollow2D::ComputeMineBounds() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem) {
        Log::Error("Missing MineTileSystem for CameraFollow2D: the map is not kept inside the mine");
        return;
    }
    // The manager's object sits at the mine's top-left corner; rows run down from it.
    const Vector3 corner = tiles->transform()->position();
    const float rows = static_cast<float>(tiles->MineTileSystem->RowCount());
    const float cols = static_cast<float>(tiles->MineTileSystem->ColumnCount());
    // z is negative: -frustum * z is half the view at that distance.
    auto bounds = [&](float z, float& yMin, float& yMax, float& xMin, float& xMax) {
        // The bottom edge is raised by half the view and the margin. With the corner at y = 0, 100
        // rows, a 60 degree view and z = -10, half the view is about 5.77, so the centre may go
        // from about -93.73 up to -6.27.
        yMin = corner.y - rows - frustumHeight * z + safetyOffset;
        yMax = corner.y + frustumHeight * z - safetyOffset;
        xMin = corner.x - frustumWidth * z + safetyOffset;
        xMax = corner.x + cols + frustumWidth * z - safetyOffset;
    };
    // Half the view grows in a straight line with distance, so the bounds at these two ends are
    // enough to interpolate exactly for a z between them.
    bounds(mapZoomMin, yMinAtZMin, yMaxAtZMin, xMinAtZMin, xMaxAtZMin);
    bounds(mapZoomMax, yMinAtZMax, yMaxAtZMax, xMinAtZMax, xMaxAtZMax);
    hasMineBounds_ = true;
}

void CameraFollow2D::Update() {
    if (mapMode)
        MapInput();
    else
        _underInertia = false;
    // Recorded after the input step, so MapInput can recognise the first frame of the map.
    mapModePrev = mapMode;
}

void CameraFollow2D::MapInput() {
    Transform* self = transform();
    const Vector3 pointer = Input::mousePosition();
    // The first map frame only sets the starting zoom and pointer position; without this, a drag
    // could begin from a stale position.
    if (!mapModePrev) {
        newZ = mapZoomDefault;
        lastPosition = pointer;
        return;
    }
    // At z = -20 a pixel is worth 0.01 units, at z = -50 it is 0.025, so dragging covers more
    // ground when zoomed out.
    panSensitivity = self->position().z * zScale;

    if (_underInertia && _time <= SmoothTime) {
        self->Translate(Vector3(_velocity.x, _velocity.y, 0.0f), Space::World);
        // The blend factor is the coast's age: the first step keeps full speed, and later ones
        // lose a growing share until SmoothTime ends the coast.
        _velocity = Vector3::Lerp(_velocity, Vector3::zero(), _time);
        _time += Time::smoothDeltaTime();
    } else {
        _time = 0.0f;
        _underInertia = false;
    }

    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0.0f) {
        const float z = self->localPosition().z;
        // With the default -50, a wheel value of 0.1 at z = -20 asks for -15. A frame of 0.02 s
        // then eases a fifth of the way, making newZ -19.
        distance = Mathf::Clamp(z - wheel * sensitivityDistance, mapZoomMax, mapZoomMin);
        newZ = Mathf::Lerp(z, distance, Time::deltaTime() * zoomDamping);
    } else if (Input::touchCount() == 2) {
        const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        const float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = Vector2::Distance(a.position, b.position);
        // Spreading the fingers makes the bracket negative and brings the camera nearer: 4 pixels
        // at 2.5 units each take z from -20 to -10.
        newZ = Mathf::Clamp(self->position().z - (before - now) * zoomSpeed, mapZoomMax, mapZoomMin);
        pZoom = true;
    } else if (Input::GetMouseButtonDown(0) || pZoom) {
        // After a pinch the finger left on the screen only marks where the next drag starts.
        _underInertia = false;
        pZoom = false;
        lastPosition = pointer;
    } else if (Input::GetMouseButton(0)) {
        // The minus sign moves the camera against the drag, so the mine appears to stick to the
        // finger.
        const Vector3 step = (pointer - lastPosition) * -panSensitivity;
        self->Translate(Vector3(step.x, step.y, 0.0f), Space::World);
        // Keeps only the latest step, so a finger held still before release leaves no speed to
        // coast with.
        _velocity = step;
        lastPosition = pointer;
    } else if (Input::GetMouseButtonUp(0)) {
        _underInertia = true;
    }
}

void CameraFollow2D::LateUpdate() {
    if (mapMode)
        PlaceInMap();
    else
        Follow();
}

void CameraFollow2D::Follow() {
    if (!target || !camera_) return;
    float verticalSpeed = 0.0f;
    Transform* holder = target->parent();
    // If either parent or the controller is missing, the speed stays 0 and the camera keeps its
    // nearest distance.
    Transform* character = holder != nullptr ? holder->parent() : nullptr;
    if (character != nullptr)
        if (auto* controller = character->GetComponent<RaycastCharacterController>())
            verticalSpeed = Mathf::Abs(controller->Velocity().y);
    const float pull = verticalSpeed < kSlowVerticalSpeed
                           ? 0.0f
                           : Mathf::Clamp01((verticalSpeed - kSlowVerticalSpeed) / (kFastVerticalSpeed - kSlowVerticalSpeed));
    // A vertical speed of 8 gives a pull of 0.5 and, with the default distances, 12.5 units.
    const float followDistance = followZoomMin + (followZoomMax - followZoomMin) * pull;

    Transform* self = transform();
    const Vector3 position = self->position();
    const Vector3 centre = camera_->ViewportToWorldPoint(Vector3(0.5f, 0.5f, followDistance));
    // Shifting the camera by the gap between target and view centre corrects all three axes at
    // once. From z = -10 with a distance of 12.5 and the target at z = 0, the goal becomes z =
    // -12.5.
    self->SetPosition(SmoothDamp(position, position + (target->position() - centre), velocity, dampTime));
}

void CameraFollow2D::PlaceInMap() {
    Transform* self = transform();
    Vector3 position = self->position();
    // Only z has a new goal; x and y aim at where the drag already put them, so panning is not
    // delayed.
    position = SmoothDamp(position, Vector3(position.x, position.y, newZ), velocity, dampTime);
    if (hasMineBounds_) {
        // Uses the eased z, not newZ, so the limits match the view while it is still zooming: -50
        // gives 0, -30 gives 0.5 and -10 gives 1.
        const float t = Mathf::Clamp01((position.z - mapZoomMax) / (mapZoomMin - mapZoomMax));
        yBoundUpper = Mathf::Lerp(yMaxAtZMax, yMaxAtZMin, t);
        yBoundLower = Mathf::Lerp(yMinAtZMax, yMinAtZMin, t);
        xBoundUpper = Mathf::Lerp(xMaxAtZMax, xMaxAtZMin, t);
        xBoundLower = Mathf::Lerp(xMinAtZMax, xMinAtZMin, t);
        position.x = PinToBounds(position.x, xBoundLower, xBoundUpper);
        position.y = PinToBounds(position.y, yBoundLower, yBoundUpper);
    }
    self->SetPosition(position);
}

void CameraFollow2D::MapButtonDown() {
    // Flipped first, so the branches below act on the mode being entered. Each screen is checked
    // separately, and a missing one does not stop the others.
    mapMode = !mapMode;
    PlaySfx("PopUp");
    UIManager_Inventory* inventoryBar = Singleton<UIManager_Inventory>::Instance();
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    UIDepthLabelUpdate* labels = Singleton<UIDepthLabelUpdate>::Instance();
    // Only the tutorial level has tool tips; a missing tutorial manager is no reason to stop.
    UIManager_Tutorial* tutorial = InTutorial() ? Singleton<UIManager_Tutorial>::Instance() : nullptr;
    if (mapMode) {
        if (inventoryBar != nullptr) inventoryBar->HideInventoryFromShop();
        if (hud != nullptr) hud->HideUIControls(false);
        SwitchPlacementModesOff();
        if (labels != nullptr) labels->ShowDepthLabel();
        if (tutorial != nullptr) tutorial->HideAllToolTips();
    } else {
        // The bar's contents did not change while the map was shown: no refresh.
        if (hud != nullptr) hud->ShowUIControls();
        if (inventoryBar != nullptr) inventoryBar->ShowInventoryFromShop();
        if (labels != nullptr) labels->HideDepthLabel();
        if (tutorial != nullptr) tutorial->ShowAllToolTips();
    }
}

}  // namespace lodestar
