/*
 * Converts points between world, viewport and screen space and builds the matrices for drawing.
 * Point queries go through viewport space using the unshaken pose, while worldToCameraMatrix
 * includes the shake. Enabled cameras register themselves in a shared list, which main searches.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace lodestar {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    // The tagged search must finish first, or an untagged camera enabled earlier would win. Within
    // each pass the earliest enabled camera is taken.
    for (Camera* c : Registry())
        if (c->alive() && c->gameObject()->CompareTag("MainCamera")) return c;
    for (Camera* c : Registry())
        if (c->alive()) return c;
    return nullptr;
}

// This is the live list in enabling order; enabling or disabling a camera while looping over it
// invalidates the iteration.
const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

// The fraction is dropped: half of a 1001 pixel wide screen reports 500.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // A view without height counts as square, avoiding a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Camera::Pose Camera::pose(bool withShake) const {
    Pose p{transform()->position(), transform()->rotation()};
    if (withShake) {
        p.position += shakePosition;
        // Multiplying on the right turns the shake about the camera's own axes, whereas the
        // position offset above is along the world axes.
        p.rotation = p.rotation * Quaternion::Euler(shakeEulerAngles);
    }
    return p;
}

float Camera::ViewHeightAt(float distance) const {
    if (orthographic) return orthographicSize * 2.0f;
    // At 60 degrees and distance 10 this is 2 * 10 * tan(30) = about 11.55 units.
    return 2.0f * distance * Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) return Matrix4x4::Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Pose p = pose(true);
    // Unit scale keeps the object's own scale out of the view.
    return Matrix4x4::TRS(p.position, p.rotation, Vector3::one()).inverse();
}

Vector3 Camera::ProjectFrom(const Pose& p, const Vector3& world) const {
    Vector3 local = Quaternion::Inverse(p.rotation) * (world - p.position);
    float halfH = ViewHeightAt(local.z) * 0.5f;
    // At or behind the camera the height would be zero or negative, dividing by zero or mirroring
    // the point. A tiny positive distance keeps the side correct; the returned z still tells that
    // the point is behind.
    if (!orthographic && local.z <= 1e-6f) halfH = ViewHeightAt(1e-6f) * 0.5f;
    float halfW = halfH * aspect();
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const { return ProjectFrom(pose(false), world); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    // Undoes ProjectFrom for points in front of the camera: viewport 0.5 maps to the axis, 0 and 1
    // to the edges at distance v.z.
    float halfH = ViewHeightAt(v.z) * 0.5f, halfW = halfH * aspect();
    Vector3 local((v.x * 2.0f - 1.0f) * halfW, (v.y * 2.0f - 1.0f) * halfH, v.z);
    Pose p = pose(false);
    return p.position + p.rotation * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    // A view with no width or height gives 0 on that axis instead of dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays are parallel, so only the origin depends on the point. Perspective rays
    // spread, so their direction comes from two points at different depths.
    if (orthographic) return {nearPoint, transform()->forward()};
    Vector3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1.0f});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace lodestar
