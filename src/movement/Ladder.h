#pragma once

#include "movement/Platform.h"
#include "platform/core/Ref.h"

namespace lodestar {

class LadderControl;

// A piece of a ladder.
class Ladder : public Platform {
public:
    // The ladder this piece belongs to.
    Ref<LadderControl> control;

    // The ladder's LedgeClimbHeight: the world y from which the climb over the top plays.
    float LedgeClimbHeight() const;

protected:
    Ladder() = default;
};

}  // namespace lodestar
