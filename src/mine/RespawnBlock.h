#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The respawn pad: when the mine's tile objects are made, it fixes the respawn cell, the start row the
// depth is counted from, and where the character starts (a saved location inside the mine, else one
// unit above the pad).
class RespawnBlock : public Component {
public:
    void Start() override;
};

}  // namespace lodestar
