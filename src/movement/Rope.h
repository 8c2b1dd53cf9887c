#pragma once

#include "movement/Platform.h"
#include "platform/core/Ref.h"

namespace lodestar {

class RopeControl;

// A segment of a rope: the character hangs on it and swings with it.
class Rope : public Platform {
public:
    Ref<RopeControl> control;

protected:
    Rope() = default;
};

}  // namespace lodestar
