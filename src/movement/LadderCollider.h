#pragma once

#include "movement/Ladder.h"

namespace lodestar {

// One climbable piece of a ladder.
class LadderCollider : public Ladder {
public:
    // Carried: nothing reads it.
    float centreDelta = 0.0f;

    // Sideways moves are the ladder's business unless it allows them.
    bool overrideX() const override;
    // A climbing character is parented to the piece (snapped onto the centre line on the first one).
    Transform* ParentOnStand(RaycastCharacterController& character) override;
    // Horizontal input lets go, when the ladder says so.
    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
};

}  // namespace lodestar
