#pragma once

#include "movement/Platform.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <cstdint>

namespace lodestar {

class ElevatorPlatformHolder;
class RaycastCharacterController;

// The elevator car: a platform that runs up and down its shaft one cell per command while its rider
// holds the elevator buttons (or the vertical input), comes to the row of a character waiting beside
// it, and at the bottom lets its rider drop through like a pass-through platform.
class ElevatorPlatform : public Platform {
public:
    // World y of the car at the top piece and at the bottom piece; the one it travels to.
    float maxHeight = 0.0f;
    float minHeight = 0.0f;
    float targetHeight = 0.0f;
    // Units per second (made positive at start).
    float speed = 0.0f;
    // Feet probes of the rider that touched the car this frame.
    int32_t footCount = 0;
    Ref<RaycastCharacterController> ch;
    Ref<ElevatorPlatformHolder> parentPlatform;
    // The last commanded direction.
    bool directionUp = true;
    // False from a command until the car arrives.
    bool allowNewCommand = true;
    // The drop-through rule at the bottom.
    float fallThroughTime = 0.26f;
    float dropTime = 0.25f;
    bool requireJump = false;
    // The local scale a rider gets back when it leaves.
    Vector3 chScale{0.5f, 0.5f, 0.5f};
    bool canPlayChime = true;
    SoundHandle elevatorMovement;

    void DoStart() override;
    void DoUpdate() override;
    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
    Transform* ParentOnStand(RaycastCharacterController& character) override;

    // The shaft is `depth` pieces long.
    void SetNewBottom(int32_t depth);
    // Travel to the row newIndex rows below the top piece.
    void SetTargetPosition(int32_t newIndex);
    // Be at that row at once.
    void ForcePosition(int32_t newIndex);

    // The shaft is sawn away or rebuilt: the buttons go, the rider stays where it is, the sound stops.
    void OnDestroy() override;

private:
    // The rider steps off, jumps or flies away.
    void LetGoOfRider();
    void SetY(float y);
};

}  // namespace lodestar
