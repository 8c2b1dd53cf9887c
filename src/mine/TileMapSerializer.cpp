#include "mine/TileMapSerializer.h"

#include "mine/MineGenerator.h"

namespace lodestar {

// Reading the saved map is not built yet, so every load takes the road a level file without a map
// takes: a new mine is generated in its place (generation sets MapLoaded itself).
Routine TileMapSerializer::LoadTileSystems(int /*slot*/, int /*level*/) {
    MineGenerator* generator = Singleton<MineGenerator>::Instance();
    if (generator != nullptr) co_await generator->GenerateMine();
}

}  // namespace lodestar
