#pragma once

#include "mine/FOWSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace lodestar {

// Lights the fog around its object: the flashlight on the character, the prospector bot.
class FOWRevealer : public Component {
public:
    // (inner, outer) range in world units.
    Vector2 range{2.0f, 30.0f};
    FOWSystem::LOSChecks lineOfSightCheck = FOWSystem::LOSChecks::None;
    bool isActive = true;
};

}  // namespace lodestar
