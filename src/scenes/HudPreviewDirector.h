#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace lodestar {

// The "HudPreview" scene: the level's screens over an empty sky, with a player who holds a little of
// everything, the save button shown as an O2 station shows it, and a message a few seconds in.
class HudPreviewDirector : public Component {
public:
    // After the player's tanks (20) have filled themselves.
    static constexpr int kExecutionOrder = 30;

    float messageDelay = 2.0f;

    void Start() override;

private:
    Routine QueueMessage();
};

}  // namespace lodestar
