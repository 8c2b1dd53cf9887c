#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace lodestar {

// A placed bot that lights the fog around itself for a while and then goes.
class ProspectorBot : public Component {
public:
    float timeoutInSeconds = 10.0f;
    // Reach of its light in the fog, in world units.
    float radius = 5.0f;
    // The bot found a map: it counts as one in the statistics.
    bool isMapTile = false;

    void Start() override;
    Routine WaitThenPBotCount();
};

}  // namespace lodestar
