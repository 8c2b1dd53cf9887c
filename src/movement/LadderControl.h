#pragma once

#include "platform/core/Component.h"

namespace lodestar {

class RaycastCharacterController;

// The ladder object: the settings its pieces (its direct children) share.
class LadderControl : public Component {
public:
    // Horizontal input lets go of the ladder.
    bool dismountWithArrows = true;
    // The character may move sideways while on the ladder.
    bool canMoveSideWays = false;
    // A grabbing character is moved onto the ladder's centre line.
    bool snapToMiddle = true;
    bool disableLedgeClimb = false;
    // Height above the ladder object's origin from which the character climbs off the top.
    float ledgeClimbOffset = 0.0f;

    // World y of the ladder object + ledgeClimbOffset.
    float LedgeClimbHeight() const;
    // The character is above LedgeClimbHeight, unless ledge climbs are disabled.
    bool ShouldPlayLedgeClimb(const RaycastCharacterController& character) const;

    // A ladder that goes away lets go of the character on it first.
    void OnDestroy() override;
};

}  // namespace lodestar
