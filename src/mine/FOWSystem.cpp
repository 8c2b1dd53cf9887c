#include "mine/FOWSystem.h"

namespace lodestar {

// Nothing holds the fog yet: the buffers this writes into arrive with the fog of war.
void FOWSystem::SetRevealedIndexFromTileIndex(int, int, uint8_t) {}

}  // namespace lodestar
