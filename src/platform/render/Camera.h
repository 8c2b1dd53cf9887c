#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/render/Ray.h"

#include <vector>

namespace lodestar {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the world. Perspective by default: it looks along its transform's forward (+z) and
// zooms by moving along z; screen points are pixels with the origin at the bottom-left corner,
// viewport points run 0..1, and the z of a point is its distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in rising depth; later ones draw over earlier ones.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.08f, 0.08f, 0.12f, 1.0f};
    // Bit n set: objects on layer n are drawn.
    int cullingMask = ~0;
    // The part of the screen it draws into, in viewport units.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // Offsets of the picture only (camera shake): the transform, and so every query, stays put.
    Vector3 shakePosition;
    Vector3 shakeEulerAngles;

    // The enabled camera tagged "MainCamera", else the first enabled camera; none without cameras.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Where the picture is taken from: the transform, plus the shake when asked.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    Pose pose(bool withShake) const;
    // Viewport point (x, y, distance) of a world point seen from the pose.
    Vector3 ProjectFrom(const Pose& pose, const Vector3& world) const;
    // World units per viewport height at a distance (the whole height for orthographic cameras).
    float ViewHeightAt(float distance) const;
    // Camera space (x right, y up, z forward) to clip space, matching ProjectFrom.
    Matrix4x4 projectionMatrix() const;
    // World to camera space as the picture is taken (with the shake).
    Matrix4x4 worldToCameraMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lodestar
