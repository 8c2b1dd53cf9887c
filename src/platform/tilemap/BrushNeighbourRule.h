#pragma once

namespace lodestar {

// How a brush looks at its neighbours when one of its cells is refreshed.
enum class BrushNeighbourRule {
    None,
    // Only the top cell of a vertical run of this brush carries the attached object (an elevator
    // shaft has one car, held by its top piece).
    AttachToTopPiece,
};

}  // namespace lodestar
