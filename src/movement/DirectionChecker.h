#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace lodestar {

class RaycastCharacterController;

// Keeps the character's facing and mirrors the controller's probes whenever it changes.
class DirectionChecker : public Component {
public:
    // 1 right, -1 left: the facing the probe layout is mirrored into by the first turn.
    int32_t startingDirection = 1;

    // 1 right, -1 left, 0 before the first facing.
    virtual int32_t CurrentDirection() const { return currentDirection_; }
    // Follows the input (or the ledge side while hanging); true when the facing changed.
    virtual bool UpdateDirection(RaycastCharacterController& character);
    // Asks the controller to mirror its probes.
    virtual void SwitchColliders(RaycastCharacterController& character);

    // A starting direction other than 1 or -1 is corrected to 1.
    void Start() override;

private:
    int32_t currentDirection_ = 0;
};

}  // namespace lodestar
