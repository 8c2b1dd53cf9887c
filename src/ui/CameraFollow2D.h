#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class Camera;
class Transform;

// The level's camera. In follow mode it keeps the character in the middle of the view and pulls back
// while the character falls or flies fast; in map mode it shows the mine from farther away, zoomed by
// pinch or wheel and panned by dragging with a coast after release, and kept inside the mine's edges.
class CameraFollow2D : public Singleton<CameraFollow2D> {
public:
    // Follows the character after the controller (-10) has moved it this frame.
    static constexpr int kExecutionOrder = 0;

    // Follow distance at low and at high vertical speed.
    float followZoomMin = 10.0f;
    float followZoomMax = 15.0f;
    // Smoothing time of every camera move, seconds.
    float dampTime = 0.15f;
    // The smoothing's running velocity, shared by both modes.
    Vector3 velocity;
    // The followed object; its parent's parent carries the character controller.
    Ref<Transform> target;
    // The map is shown: stores, swipes and the tap button hold back meanwhile.
    bool mapMode = false;
    bool mapModePrev = false;
    // Camera z on entering the map, and the nearest and farthest map z.
    float mapZoomDefault = -20.0f;
    float mapZoomMin = -10.0f;
    float mapZoomMax = -50.0f;
    // The map's target z.
    float newZ = 0.0f;
    // Pinch: z units per pixel of finger distance change; multiplied by 25 at start.
    float zoomSpeed = 0.1f;
    // Wheel: the z the wheel asks for this frame, z units per wheel unit (sign included), easing rate.
    float distance = 0.0f;
    float sensitivityDistance = -50.0f;
    float zoomDamping = 10.0f;
    // Pan inertia: the step per frame (world units), the coast is on, its age and its longest time.
    Vector3 _velocity;
    bool _underInertia = false;
    float _time = 0.0f;
    float SmoothTime = 0.75f;
    // Pointer position of the previous drag frame, pixels.
    Vector3 lastPosition;
    // World units per pixel of drag: the camera's z times zScale, each map frame.
    float panSensitivity = 1.0f;
    float zScale = -0.0005f;
    // Margin kept inside the mine's edges.
    float safetyOffset = 0.5f;
    // Bounds of the view's centre at the nearest and the farthest map z (from the mine's size at
    // start), and between them at the current z.
    float yMinAtZMin = 0.0f, yMaxAtZMin = 0.0f, yMinAtZMax = 0.0f, yMaxAtZMax = 0.0f;
    float yBoundUpper = 0.0f, yBoundLower = 0.0f;
    float xMinAtZMin = 0.0f, xMaxAtZMin = 0.0f, xMinAtZMax = 0.0f, xMaxAtZMax = 0.0f;
    float xBoundUpper = 0.0f, xBoundLower = 0.0f;
    // Half the view's height and width per unit of distance.
    float frustumHeight = 0.0f, frustumWidth = 0.0f;
    // The previous map frame was a pinch.
    bool pZoom = false;

    void Awake() override;
    void Start() override;
    // The map's zoom and pan input.
    void Update() override;
    // Follows the character, or places the map view inside the mine.
    void LateUpdate() override;

    // The HUD's map button; a message pop-up calls it to leave the map. Like every modal screen the
    // map hides the HUD's controls (its own button stays) and the inventory bar and ends the
    // placement modes; leaving restores them.
    void MapButtonDown();

private:
    void ComputeMineBounds();
    void MapInput();
    void Follow();
    void PlaceInMap();

    Ref<Camera> camera_;
    // The map keeps inside the mine only when there is one.
    bool hasMineBounds_ = false;
};

}  // namespace lodestar
