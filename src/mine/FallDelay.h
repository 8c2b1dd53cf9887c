#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The falling-tile component on the attached object of a tile that falls when what holds it is dug or
// sawn away (falling stone; placed ladders carry one marked as a ladder). Only the hook the mine
// manager calls is here so far; the support ray, the warning and the fall itself come with the falling
// tiles.
class FallDelay : public Component {
public:
    // The per-frame fall work is wanted.
    bool doFallUpdate = true;

    // Switches the component on and asks for the per-frame fall work.
    void Fall();
};

}  // namespace lodestar
