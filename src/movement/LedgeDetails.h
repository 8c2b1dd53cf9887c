#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace lodestar {

// Grabbing, hanging on and climbing onto ledges.
struct LedgeDetails {
    bool canLedgeHang = true;
    // Only a ledge on the side the character faces.
    bool grabOnlyInFacingDirection = true;
    // Side probes reach further while falling.
    bool autoGrab = false;
    float autoGrabDistance = 0.1f;
    // x: extra reach, y: raise of the test for a free ledge top.
    Vector2 edgeDetectionOffset;
    // A jump off the ledge pushes away from it.
    bool jumpOnlyInOppositeDirection = true;
    // Seconds of that push.
    float oppositeDirectionTime = 0.5f;
    // Vertical velocity of a jump off the ledge.
    float jumpVelocity = 7.0f;
    // Hanging position relative to the ledge corner.
    Vector3 hangOffset;
    // Height above the probe at which the hands grasp, and its tolerance.
    float graspPoint = 0.4f;
    float graspLeeway = 0.1f;
    // Seconds of the move into the hang and of the climb onto the ledge; the scene sets both.
    float transitionTime = 0.0f;
    float climbTime = 0.0f;
    // Movement at the end of the climb, x mirrored for a left ledge.
    Vector3 climbOffset;
    // Seconds after letting go in which the feet cannot stand.
    float ledgeDropTime = 0.15f;
};

}  // namespace lodestar
