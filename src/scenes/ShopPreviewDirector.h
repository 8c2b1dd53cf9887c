#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The "ShopPreview" scene's stand-in for the store the miner stands in: it shows the shop button on
// every physics step, as the store block does, so the shop opens from it as in a level.
class ShopPreviewDirector : public Component {
public:
    void FixedUpdate() override;
};

}  // namespace lodestar
