#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace lodestar {

// The fog of war over the mine. Only the tile API is here so far; the fog buffers, their worker and the
// revealers come with the fog itself.
class FOWSystem : public Component {
public:
    // Starts before the generator, whose start already reveals cells.
    static constexpr int kExecutionOrder = -20;

    // How a revealer lights the fog: a plain circle, line of sight once and cached, or every update.
    enum class LOSChecks : int32_t { None = 0, OnlyOnce = 1, EveryUpdate = 2 };

    // Reveals texel (x, y) of the fog; callers pass (column, row + 1, 255).
    virtual void SetRevealedIndexFromTileIndex(int x, int y, uint8_t value);
    // The explored channel, one byte a texel, as the level file keeps it under "_FOW".
    virtual std::vector<uint8_t> GetRevealedBuffer();
    virtual void SetRevealedBuffer(const std::vector<uint8_t>& bytes);
};

}  // namespace lodestar
