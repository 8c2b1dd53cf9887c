#pragma once

#include "platform/core/Singleton.h"
#include "mine/BrushArray2D.h"
#include "mine/FOWSystem.h"
#include "mine/LevelParams.h"
#include "mine/LevelPrefab.h"
#include "mine/MineManager.h"
#include "mine/TileMapSerializer.h"
#include "mine/TileOre_ENUM.h"
#include "mine/TileType_ENUM.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"
#include "platform/tilemap/TileSystem.h"

#include <array>
#include <vector>

namespace lodestar {

class Brush;

// Gives every world its mine: at wake-up it picks the world's brushes and settings and makes the four
// empty layers; at start it rebuilds the saved mine, generates a new one or places the tutorial's.
class MineGenerator : public Singleton<MineGenerator> {
public:
    // After the fog and the map serializer (D2): its start reveals cells and may start a map load.
    static constexpr int kExecutionOrder = 0;

    int startLocation = 0;  // MineGenStartArea
    int boundaryWidth_sides = 10;
    int boundaryWidth_top = 4;
    int boundaryWidth_btm = 4;
    int groundLevel = 40;
    int startAreaWidth = 13;
    int startElevatorOffset = 8;
    int size_x = 128;
    int size_y = 128;
    int noiseHeight = 20;
    bool crustLevel1Enabled = false;
    bool crustLevel2Enabled = false;
    bool crustLevel3Enabled = false;
    int stoneFallDensity = 20;
    int stoneNoFallDensity = 20;
    int ironDensity = 50;
    int leadDensity = 50;
    int nickelDensity = 50;
    int cobaltDensity = 50;
    int copperDensity = 50;
    int silverDensity = 50;
    int goldDensity = 50;
    int platinumDensity = 50;
    int uraniumDensity = 50;
    int diamondDensity = 50;
    int amethystDensity = 50;
    int sapphireDensity = 50;
    int rubyDensity = 50;
    int garnetDensity = 50;
    int emeraldDensity = 50;
    int topazDensity = 50;
    int mapDensity = 50;
    int bonesDensity = 50;
    int fossilDensity = 50;
    int artifactDensity = 4;
    int collectibleDensity = 50;
    int boxDensity = 50;
    int chasmDensity = 10;
    int chasmDepthMin = 6;
    int chasmDepthMax = 15;
    int crustDivisor = 0;
    int crustLevel1 = 0;
    int crustLevel2 = 0;
    int crustLevel3 = 0;
    std::array<int, 3> crustlvl{};
    int ground0_bottom = 0;
    int ground1_top = 0;
    int ground1_bottom = 0;
    int ground2_top = 0;
    int ground2_bottom = 0;
    int ground3_top = 0;
    int ground3_bottom = 0;
    Ref<FOWSystem> fogOfWarSystem;
    Ref<TileMapSerializer> tileMapSerializer;
    std::array<LevelParams, 6> levelParams{};
    LevelParams currentLevelParams;
    bool loading = false;
    Ref<MineManager> mm;
    float percentTol = 0.05f;
    int totalMoneyInMine = 0;
    Prefab tutorialGUI;
    Ref<GameObject> tutorialGUIObject;  // the placed copy of tutorialGUI
    LevelPrefab tutorialLevelPrefabs;
    Ref<GameObject> mineGO;
    Ref<GameObject> backgroundGO;
    Ref<GameObject> supportGO;
    Ref<GameObject> bridgeGO;
    Ref<TileSystem> mineTS;
    Ref<TileSystem> backgroundTS;
    Ref<TileSystem> supportTS;
    Ref<TileSystem> bridgeTS;
    Ref<BrushArray2D> mine_brushes;
    Ref<BrushArray2D> ore_brushes;
    Ref<BrushArray2D> background_brushes;
    Ref<GameObject> spawnSystem;
    std::vector<Ref<BrushArray2D>> StandardBrushes;
    std::vector<Ref<BrushArray2D>> OreBrushes;
    std::vector<Ref<BrushArray2D>> BackgroundBrushes;
    std::vector<Prefab> SpawnSystems;
    std::vector<Prefab> groundCrumbleParticlePrefabArray;
    std::vector<Prefab> groundPickaxeHitParticlePrefabArray;
    Prefab groundCrumbleParticlePrefab;
    Prefab groundPickaxeHitParticlePrefab;

    // The brush set of a world: Meteor 0, Moon 1, Star 4, Ice 3, Cheese 4, Mars 2, anything else 0.
    static int BrushSetOfLevel(int level);

    void Awake() override;
    void Start() override;

    // Paints a new mine in timed steps with waits of 0.2 seconds between them, then sets MapLoaded.
    Routine GenerateMine();
    // The same steps back to back in one call, for tools and measurements.
    void GenerateMineWithoutWaits();

    void populateOre(TileOre_ENUM ore, int density, int ground);
    // World centres of every Artifact ore tile, column by column.
    std::vector<Vector3> FindArtifactsForBadSaveFile() const;

    void populateBoundaries();
    void GenerateLvlNoise(TileType_ENUM ground, int levelWidth, int levelHeight, int levelDepth);
    void GenerateSurfaceNoise_Left(int levelWidth, int levelHeight);
    void GenerateSurfaceNoise_Right(int levelWidth, int levelHeight);
    void GenerateSurfaceNoise_Middle(int levelWidth, int levelHeight);
    void populateChasm(int density);
    void populateStone(TileType_ENUM stone, int density);

private:
    void TakeSettings();
    void EstimateMoney();
    void CreateLayers();
    void ComputeCrustBands();
    void PlaceTutorialMine();
    void RevealTutorialSky();

    void BeginTerrain();
    void PaintTerrain();
    void EndBulkEdits();
    void FinishGeneration(float fullStart);

    const Brush* M(TileType_ENUM kind, int variant) const;
    const Brush* BG(int variant) const;
    const Brush* I(int item) const;
    void PaintM(int row, int column, const Brush* brush);
    void PaintBG(int row, int column, const Brush* brush);
    void Reveal(int row, int column);

    int HillTop(int u, int rampA, int rampB, float r0) const;
    void SurfaceColumn(int top, int column, std::vector<TileIndex>& surface);
    void SurfaceEdges(const std::vector<TileIndex>& surface);
    // The start area's floor, tunnel, shaft, stone cap and facilities, after the edge pass.
    struct StartArea {
        int top;
        int floorFirst, floorLast;
        int tunnelFirst, tunnelLast;
        int shaftColumn, shaftCells;
        int backgroundEdgeColumn;  // -1 for none
        int backgroundEdgeKind;
        std::array<int, 5> facilityColumns;  // Rocket, Respawn, Store, FuelStation, O2Station
    };
    void PaintStartArea(const StartArea& area);
    MineManager* mineManager();
};

}  // namespace lodestar
