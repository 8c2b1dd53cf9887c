#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <cstdint>

namespace lodestar {

enum class ShakeType {
    // Moves only the picture (the camera's transform stays, so rays and follow code are unaffected).
    CameraMatrix,
    // Moves the camera object itself and puts it back afterwards.
    LocalPosition,
};

// Shakes a camera: numberOfShakes swings to random points of a box of shakeAmount x distance (and
// turns of rotationAmount x distance x kDegreesPerUnit degrees), each swing 1/speed seconds long, the
// distance shrinking by decay (0..1) after each; then it settles back. uiShakeFactor moves the screen
// canvases with it. With multiplyByTimeScale the shake runs in game time, else in real time.
class CameraShake : public Component {
public:
    static constexpr float kDegreesPerUnit = 6.0f;
    static constexpr float kInterfacePixelsPerUnit = 40.0f;

    // Shakes every camera (adding the effect to cameras that lack it).
    static void ShakeAll(ShakeType type, int numberOfShakes, Vector3 shakeAmount, Vector3 rotationAmount, float distance,
                         float speed, float decay, float uiShakeFactor, bool multiplyByTimeScale);
    void Shake(ShakeType type, int numberOfShakes, Vector3 shakeAmount, Vector3 rotationAmount, float distance, float speed,
               float decay, float uiShakeFactor, bool multiplyByTimeScale);
    bool isShaking() const { return shaking_; }
    void CancelShake();

    // How far screen canvases are moved this frame, in pixels.
    static Vector2 interfaceOffset();

    void Update() override;
    void OnDisable() override;

private:
    void Apply(const Vector3& offset, const Vector3& euler);
    Vector3 RandomDirection();

    ShakeType type_ = ShakeType::CameraMatrix;
    int shakesLeft_ = 0;
    Vector3 amount_, rotationAmount_;
    float distance_ = 0.0f, speed_ = 1.0f, decay_ = 0.0f, uiFactor_ = 0.0f;
    bool scaled_ = true, shaking_ = false;
    float t_ = 0.0f;
    Vector3 from_, to_, fromEuler_, toEuler_, applied_, appliedEuler_;
    Vector3 lastDirection_{1.0f, 0.0f, 0.0f};
    uint32_t seed_ = 0x2545F491u;
};

}  // namespace lodestar
