#pragma once

#include "platform/core/Singleton.h"

namespace lodestar {

// The level's inventory bar. So far only the two use handlers that the tap controls' double tap calls.
class UIManager_Inventory : public Singleton<UIManager_Inventory> {
public:
    void UseLadder();
    void UseSupport();
};

}  // namespace lodestar
