#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace lodestar {

// The fog of war over the mine. Only the reveal by tile index is here so far; the fog buffers, their
// worker and the revealers come with the fog itself.
class FOWSystem : public Component {
public:
    // Starts before the generator, whose start already reveals cells.
    static constexpr int kExecutionOrder = -20;

    // Reveals texel (x, y) of the fog; callers pass (column, row + 1, 255).
    virtual void SetRevealedIndexFromTileIndex(int x, int y, uint8_t value);
};

}  // namespace lodestar
