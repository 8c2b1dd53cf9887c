/*
 * Shakes cameras through a chain of eased swings. Shake sets up the first swing, Update plays it
 * and picks the next, and Apply puts the offset on the camera and remembers it in applied_, so it
 * can be taken out again. The list of shaking components and the interface offset are shared by
 * all cameras, so the offset written last is the one the canvases get.
 */
#include "platform/services/CameraShake.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

namespace lodestar {

namespace {
std::vector<CameraShake*>& Active() {
    static std::vector<CameraShake*> active;
    return active;
}
Vector2& UiOffset() {
    static Vector2 offset;
    return offset;
}
}  // namespace

void CameraShake::ShakeAll(ShakeType type, int numberOfShakes, Vector3 shakeAmount, Vector3 rotationAmount, float distance,
                           float speed, float decay, float uiShakeFactor, bool multiplyByTimeScale) {
    std::vector<Camera*> cameras = Camera::allCameras();
    for (Camera* cam : cameras) {
        if (!cam->alive()) continue;
        CameraShake* shake = cam->GetComponent<CameraShake>();
        if (shake == nullptr) shake = cam->gameObject()->AddComponent<CameraShake>();
        shake->Shake(type, numberOfShakes, shakeAmount, rotationAmount, distance, speed, decay, uiShakeFactor,
                     multiplyByTimeScale);
    }
}

Vector3 CameraShake::RandomDirection() {
    auto next = [this]() {
        // Xorshift step: seed_ must not be 0, which would stay 0. The starting seed is fixed, so
        // new components begin with the same sequence.
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        return static_cast<float>(seed_ & 0xFFFF) / 65535.0f * 2.0f - 1.0f;
    };
    // Swing back across, with some scatter, so it reads as a shake and not a drift.
    Vector3 d = -lastDirection_ + Vector3(next(), next(), next()) * 0.7f;
    d = d.normalized();
    // The scatter can cancel the swing back, leaving no direction to use.
    if (d == Vector3::zero()) d = Vector3(1, 0, 0);
    lastDirection_ = d;
    return d;
}

void CameraShake::Shake(ShakeType type, int numberOfShakes, Vector3 shakeAmount, Vector3 rotationAmount, float distance,
                        float speed, float decay, float uiShakeFactor, bool multiplyByTimeScale) {
    // Such a call leaves a shake already running as it is.
    if (numberOfShakes <= 0 || speed <= 0.0f) return;
    // The old offset has to come out while type_ still says where it was applied, or it would stay
    // on the camera.
    if (shaking_ && type != type_) CancelShake();
    type_ = type;
    shakesLeft_ = numberOfShakes;
    amount_ = shakeAmount;
    rotationAmount_ = rotationAmount;
    distance_ = distance;
    speed_ = speed;
    decay_ = Mathf::Clamp01(decay);
    uiFactor_ = uiShakeFactor;
    scaled_ = multiplyByTimeScale;
    // Starts from the offset now in place, so a restart in mid-swing does not jump.
    from_ = applied_;
    fromEuler_ = appliedEuler_;
    Vector3 d = RandomDirection();
    to_ = Vector3::Scale(d, amount_) * distance_;
    // A sideways push turns about y and z, a vertical one about x: direction (1, 0, 0) with
    // rotation amount (1, 1, 1) and distance 2 gives (0, 12, 12) degrees.
    toEuler_ = Vector3::Scale(Vector3(d.y, d.x, d.x), rotationAmount_) * distance_ * kDegreesPerUnit;
    t_ = 0.0f;
    // Added only when idle, so a component is listed once.
    if (!shaking_) Active().push_back(this);
    shaking_ = true;
}

void CameraShake::Apply(const Vector3& offset, const Vector3& euler) {
    Camera* cam = GetComponent<Camera>();
    if (type_ == ShakeType::CameraMatrix) {
        if (cam != nullptr) {
            cam->shakePosition = offset;
            cam->shakeEulerAngles = euler;
        }
    } else {
        // Swaps the old offset for the new one and keeps movement made by others: at 11 with 1
        // applied, an offset of 3 gives 13.
        transform()->SetLocalPosition(transform()->localPosition() - applied_ + offset);
        transform()->SetLocalEulerAngles(transform()->localEulerAngles() - appliedEuler_ + euler);
    }
    applied_ = offset;
    appliedEuler_ = euler;
    UiOffset() = Vector2(offset.x, offset.y) * uiFactor_ * kInterfacePixelsPerUnit;
}

void CameraShake::CancelShake() {
    // Makes repeated calls harmless, such as a disable after the shake has ended.
    if (!shaking_) return;
    Apply(Vector3::zero(), Vector3::zero());
    UiOffset() = Vector2::zero();
    shaking_ = false;
    shakesLeft_ = 0;
    std::erase(Active(), this);
}

void CameraShake::Update() {
    if (!shaking_) return;
    float dt = scaled_ ? Time::deltaTime() : Time::unscaledDeltaTime();
    t_ += dt * speed_;
    float k = Mathf::SmoothStep(0.0f, 1.0f, Mathf::Clamp01(t_));
    Apply(Vector3::Lerp(from_, to_, k), Vector3::Lerp(fromEuler_, toEuler_, k));
    if (t_ < 1.0f) return;
    from_ = to_;
    fromEuler_ = toEuler_;
    t_ = 0.0f;
    // With three shakes the count goes 2, 1, 0 as swings end; at 0 one more swing leads back to
    // rest, and the end of that one cancels the shake.
    if (shakesLeft_ > 0) --shakesLeft_;
    if (shakesLeft_ > 0) {
        // Decay 0.5 takes distance 2 to 1, then 0.5.
        distance_ *= 1.0f - decay_;
        Vector3 d = RandomDirection();
        to_ = Vector3::Scale(d, amount_) * distance_;
        toEuler_ = Vector3::Scale(Vector3(d.y, d.x, d.x), rotationAmount_) * distance_ * kDegreesPerUnit;
    } else if (to_ != Vector3::zero() || toEuler_ != Vector3::zero()) {
        // The last swing settles back to rest.
        to_ = Vector3::zero();
        toEuler_ = Vector3::zero();
    } else {
        CancelShake();
    }
}

// Puts the camera back and takes this pointer out of the shared list, since no further update
// would do so while disabled.
void CameraShake::OnDisable() { CancelShake(); }

Vector2 CameraShake::interfaceOffset() { return Active().empty() ? Vector2::zero() : UiOffset(); }

}  // namespace lodestar
