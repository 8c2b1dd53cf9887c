#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The "ShopPreview" scene's stand-in for the level around the shop: it shows the display's controls
// as a level starts them, and the shop button on every physics step, as the store the miner stands in
// does, so the shop opens from it as in a level.
class ShopPreviewDirector : public Component {
public:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace lodestar
