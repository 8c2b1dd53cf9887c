#include "mine/DroppedBackpack.h"

namespace lodestar {

void DroppedBackpack::CopyToDroppedBackpack(const std::vector<TileOre_ENUM>& ores) {
    backpackList.insert(backpackList.end(), ores.begin(), ores.end());
}

}  // namespace lodestar
