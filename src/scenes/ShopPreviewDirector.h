#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The "ShopPreview" scene's stand-in for the level around the shop. Once the hub has started it
// gives the miner 5000 credits, some items and upgrades and a few hours' record, closes the new
// mine's welcome messages and shows the display's controls as a level starts them; then it shows the
// shop button on every physics step, as the store the miner stands in does.
class ShopPreviewDirector : public Component {
public:
    // After the player's tanks (20).
    static constexpr int kExecutionOrder = 30;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace lodestar
