#include "mine/FOWSystem.h"

namespace lodestar {

// Nothing holds the fog yet: the buffers these read and write arrive with the fog of war.
void FOWSystem::SetRevealedIndexFromTileIndex(int, int, uint8_t) {}
std::vector<uint8_t> FOWSystem::GetRevealedBuffer() { return {}; }
void FOWSystem::SetRevealedBuffer(const std::vector<uint8_t>&) {}

}  // namespace lodestar
