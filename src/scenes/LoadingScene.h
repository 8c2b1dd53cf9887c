#pragma once

namespace lodestar {

class FOWSystem;
class MineGenerator;
class MineManager;
class TileMapSerializer;
class TileSystemManager;

// The mine's objects of the loading scene "03_LoadingScene".
struct LoadingSceneMine {
    TileSystemManager* tileSystemManager = nullptr;
    MineManager* mineManager = nullptr;
    MineGenerator* mineGenerator = nullptr;
    TileMapSerializer* tileMapSerializer = nullptr;
    FOWSystem* fogOfWar = nullptr;
};

class LoadingScene {
public:
    // Creates TileSystemManager, MineManager, MineGenerator, TileMapSerializer and FOWSystem with their
    // scene values. Call it inside a build (the scene builder's, or a BuildScope) so the values are in
    // place before the wake-ups.
    static LoadingSceneMine BuildMine();
};

}  // namespace lodestar
