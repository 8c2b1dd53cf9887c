#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The player's items, beside the hub.
class PlayerInventory : public Component {
public:
    // The placement mode shown around the character; menus, pop-ups and the map switch them off.
    bool bridgeActive = false;
    bool elevatorActive = false;
    bool sawActive = false;
};

}  // namespace lodestar
