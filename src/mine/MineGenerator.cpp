/*
 * Builds a random mine from the level's settings, or loads a saved one or places the tutorial's
 * prepared layers. Awake prepares brushes, settings, empty layers, band lines and the start side;
 * Start then chooses the route. Generation paints boundaries, band noise, surface, chasms, stones
 * and ores in that order, because later steps repaint or test the tiles left by earlier ones. The
 * painting runs between the layers' bulk edit calls, and MapLoaded is set at the end. Rows count
 * downwards, so a smaller row lies higher.
 */
#include "mine/MineGenerator.h"

#include "game/LevelManager.h"
#include "mine/BackgroundTileType_ENUM.h"
#include "mine/BoundaryTileType_ENUM.h"
#include "mine/MineGenStartArea.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Noise.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/save/SaveStore.h"
#include "platform/services/Analytics.h"
#include "player/PriceSheet.h"

#include <algorithm>
#include <string>

namespace lodestar {

namespace {

// Seconds between the phases of GenerateMine, so frames can run in between. It waits six times,
// which adds at least 1.2 s to the logged total.
constexpr float kStepWait = 0.2f;

int Int(TileType_ENUM t) { return static_cast<int>(t); }
int Int(TileItem_ENUM t) { return static_cast<int>(t); }
int Int(TileOre_ENUM t) { return static_cast<int>(t); }
int Int(BackgroundTileType_ENUM t) { return static_cast<int>(t); }
int Int(BoundaryTileType_ENUM t) { return static_cast<int>(t); }

std::string Seconds(float seconds) { return fmt::format("{:.6f}", seconds); }
void LogSince(const char* label, float since) { Log::Info(label + Seconds(Time::realtimeSinceStartup() - since)); }

// Draws until fits() accepts a cell, at most as many times as the rectangle has cells.
template <class Fits>
bool DrawCell(int rowFirst, int rowEnd, int columnFirst, int columnEnd, Fits fits) {
    // Rows 10 to 12 and columns 3 to 8, ends excluded, give 2 * 5 = 10 draws. Draws can repeat a
    // cell, so false does not prove that no cell fits. An empty or reversed range gives no draws
    // at all, and the 64-bit product keeps large mines from overflowing.
    const int64_t cells = static_cast<int64_t>(std::max(0, rowEnd - rowFirst)) * std::max(0, columnEnd - columnFirst);
    for (int64_t attempt = 0; attempt < cells; ++attempt) {
        const int row = Random::Range(rowFirst, rowEnd);
        const int column = Random::Range(columnFirst, columnEnd);
        if (fits(row, column)) return true;
    }
    return false;
}

// The layers' objects sit on the physics layers the character and falling tiles look for.
void PutOnLayer(GameObject* object, const char* layerName) {
    // A negative index means the name is unknown; the object then keeps the layer it has.
    const int layer = LayerMask::NameToLayer(layerName);
    if (object != nullptr && layer >= 0) object->layer = layer;
}

}  // namespace

// Maps a level to its position in the brush, spawn and particle arrays, which do not follow the
// level order. Star and Cheese share set 4, and an unknown level takes set 0.
int MineGenerator::BrushSetOfLevel(int level) {
    switch (level) {
        case Meteor: return 0;
        case Moon: return 1;
        case Star: return 4;
        case Ice: return 3;
        case Cheese: return 4;
        case Mars: return 2;
        default: return 0;
    }
}

// Looks the manager up again for as long as mm is empty. The result can still be null, so callers
// test it.
MineManager* MineGenerator::mineManager() {
    if (!mm) mm = Singleton<MineManager>::Instance();
    return mm.get();
}

// The order matters: the money estimate needs the densities, and the layers and band lines need
// the sizes, all of which TakeSettings fills in. The start side must be drawn before
// populateBoundaries and PaintTerrain read it.
void MineGenerator::Awake() {
    LevelManager* lm = Singleton<LevelManager>::Instance();
    const int level = lm != nullptr ? static_cast<int>(lm->currentLevel) : static_cast<int>(Meteor);

    // Each array is checked on its own, so one that is too short leaves its field as it was while
    // the others are still filled.
    const size_t set = static_cast<size_t>(BrushSetOfLevel(level));
    if (set < StandardBrushes.size()) mine_brushes = StandardBrushes[set];
    if (set < OreBrushes.size()) ore_brushes = OreBrushes[set];
    if (set < BackgroundBrushes.size()) background_brushes = BackgroundBrushes[set];
    if (set < SpawnSystems.size() && SpawnSystems[set].valid()) spawnSystem = Instantiate(SpawnSystems[set]);
    if (set < groundCrumbleParticlePrefabArray.size()) groundCrumbleParticlePrefab = groundCrumbleParticlePrefabArray[set];
    if (set < groundPickaxeHitParticlePrefabArray.size())
        groundPickaxeHitParticlePrefab = groundPickaxeHitParticlePrefabArray[set];

    // Tutorial and challenge levels need the brushes and particles above, but no generated layers
    // or settings.
    if (lm != nullptr && (lm->tutorialLevel || lm->challengeLevel)) return;

    if (level >= 0 && level < static_cast<int>(levelParams.size())) {
        currentLevelParams = levelParams[static_cast<size_t>(level)];
    } else {
        // A level outside the table would read past it; it takes the first world's settings, as it
        // takes the first brush set.
        Log::Error(fmt::format("No mine settings for level {}; using level 0", level));
        currentLevelParams = levelParams[0];
    }
    TakeSettings();
    EstimateMoney();
    CreateLayers();
    ComputeCrustBands();
    // Gives LEFT, MIDDLE or RIGHT; PaintTerrain treats any value other than MIDDLE and RIGHT as
    // left.
    startLocation = Random::Range(0, 3);
}

void MineGenerator::TakeSettings() {
    const LevelParams& p = currentLevelParams;
    size_x = p.size_x;
    size_y = p.size_y;
    noiseHeight = p.noiseHeight;
    crustLevel1Enabled = p.crustLevel1Enabled;
    crustLevel2Enabled = p.crustLevel2Enabled;
    crustLevel3Enabled = p.crustLevel3Enabled;

    // Each density strays by up to percentTol of itself, one fresh draw per density in this order.
    auto spread = [this](int d) { return d + static_cast<int>(Random::Range(-percentTol, percentTol) * d); };
    // With a percentTol of 0.1, a density of 50 ends between 45 and 55. The cast drops the
    // fraction, so at that tolerance a density of 9 stays 9.
    stoneFallDensity = spread(p.stoneFallDensity);
    stoneNoFallDensity = spread(p.stoneNoFallDensity);
    ironDensity = spread(p.ironDensity);
    leadDensity = spread(p.leadDensity);
    nickelDensity = spread(p.nickelDensity);
    cobaltDensity = spread(p.cobaltDensity);
    copperDensity = spread(p.copperDensity);
    silverDensity = spread(p.silverDensity);
    goldDensity = spread(p.goldDensity);
    platinumDensity = spread(p.platinumDensity);
    uraniumDensity = spread(p.uraniumDensity);
    diamondDensity = spread(p.diamondDensity);
    amethystDensity = spread(p.amethystDensity);
    sapphireDensity = spread(p.sapphireDensity);
    rubyDensity = spread(p.rubyDensity);
    garnetDensity = spread(p.garnetDensity);
    emeraldDensity = spread(p.emeraldDensity);
    topazDensity = spread(p.topazDensity);
    mapDensity = spread(p.mapDensity);
    bonesDensity = spread(p.bonesDensity);
    fossilDensity = spread(p.fossilDensity);
    // Taken exactly as set, without a draw.
    artifactDensity = p.artifactDensity;
    collectibleDensity = spread(p.collectibleDensity);
    boxDensity = spread(p.boxDensity);
    chasmDensity = spread(p.chasmDensity);
    chasmDepthMin = p.chasmDepthMin;
    chasmDepthMax = p.chasmDepthMax;
}

// Multiplies the spread densities by the ore prices, so it must run after TakeSettings. It is an
// estimate: populateOre may fail to place some of the ore, and maps, collectibles and boxes are
// not counted. Ores of a disabled band are left out, as PaintTerrain does not place them either.
void MineGenerator::EstimateMoney() {
    const auto& price = PriceSheet::OrePrice;
    auto worth = [&price](int density, TileOre_ENUM ore) { return density * price[static_cast<size_t>(ore)]; };
    int total = worth(ironDensity, TileOre_ENUM::Iron) + worth(leadDensity, TileOre_ENUM::Lead) +
                worth(copperDensity, TileOre_ENUM::Copper) + worth(amethystDensity, TileOre_ENUM::Amethyst) +
                worth(artifactDensity, TileOre_ENUM::Artifact);
    if (crustLevel1Enabled)
        total += worth(nickelDensity, TileOre_ENUM::Nickel) + worth(cobaltDensity, TileOre_ENUM::Cobalt) +
                 worth(silverDensity, TileOre_ENUM::Silver) + worth(garnetDensity, TileOre_ENUM::Garnet) +
                 worth(topazDensity, TileOre_ENUM::Topaz);
    if (crustLevel2Enabled)
        total += worth(goldDensity, TileOre_ENUM::Gold) + worth(sapphireDensity, TileOre_ENUM::Sapphire) +
                 worth(rubyDensity, TileOre_ENUM::Ruby) + worth(emeraldDensity, TileOre_ENUM::Emerald);
    if (crustLevel3Enabled)
        total += worth(platinumDensity, TileOre_ENUM::Platinum) + worth(uraniumDensity, TileOre_ENUM::Uranium) +
                 worth(diamondDensity, TileOre_ENUM::Diamond) + worth(bonesDensity, TileOre_ENUM::Bones) +
                 worth(fossilDensity, TileOre_ENUM::Fossil);
    totalMoneyInMine = total;
    Log::Info(std::string(48, '$') + "  Money in Mine: " + std::to_string(totalMoneyInMine));
}

// Creates the four empty layers under the tile system manager, where one is present. The same
// layers are then registered with it, because BeginTerrain and the falling tiles fetch them from
// there.
void MineGenerator::CreateLayers() {
    TileSystemManager* tsm = Singleton<TileSystemManager>::Instance();
    auto make = [&](const char* name, float z, bool dynamic, const char* physicsLayer) {
        GameObject* object = GameObject::Create(name);
        if (tsm != nullptr) object->transform()->SetParent(tsm->transform(), false);
        object->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, z));
        PutOnLayer(object, physicsLayer);
        auto* layer = object->AddComponent<TileSystem>();
        // The row count comes before the column count, so size_y precedes size_x.
        layer->CreateSystem(1.0f, 1.0f, 1.0f, size_y, size_x, TileSystem::kDefaultChunkSize,
                            TileSystem::kDefaultChunkSize);
        layer->dynamicMeshes = dynamic;
        return layer;
    };
    mineTS = make("Mine Tile System", 0.0f, true, "Background");
    backgroundTS = make("Background Tile System", 0.5f, false, "Default");
    supportTS = make("Support Tile System", 0.0f, true, "Support");
    bridgeTS = make("Bridge Tile System", 0.0f, true, "Background");
    mineGO = mineTS->gameObject();
    backgroundGO = backgroundTS->gameObject();
    supportGO = supportTS->gameObject();
    bridgeGO = bridgeTS->gameObject();
    if (tsm != nullptr) {
        tsm->MineTileSystem = mineTS;
        tsm->BackgroundTileSystem = backgroundTS;
        tsm->SupportTileSystem = supportTS;
        tsm->BridgeTileSystem = bridgeTS;
    }
}

// Splits the depth below groundLevel evenly between Ground0 and the enabled bands. With size_y
// 200, groundLevel 20 and bands 1 and 3 enabled, crustDivisor is 180 / 3 = 60, which puts
// crustLevel1 at 80 and crustLevel3 at 140. Band 1 then reaches down to 140, closing the gap left
// by band 2.
void MineGenerator::ComputeCrustBands() {
    const int Y = size_y, G = groundLevel, B = boundaryWidth_btm;
    const bool enabled[3] = {crustLevel1Enabled, crustLevel2Enabled, crustLevel3Enabled};
    const int n = static_cast<int>(enabled[0]) + static_cast<int>(enabled[1]) + static_cast<int>(enabled[2]);
    crustDivisor = (Y - G) / (n + 1);
    int* levels[3] = {&crustLevel1, &crustLevel2, &crustLevel3};
    crustlvl = {0, 0, 0};
    int next = 0;
    for (int band = 0; band < 3; ++band) {
        *levels[band] = Y;
        // A disabled band keeps size_y as its line, one past the last row. populateOre may build a
        // range from it and clamps the result.
        if (!enabled[band]) continue;
        *levels[band] = G + (next + 1) * crustDivisor;
        crustlvl[static_cast<size_t>(next)] = *levels[band];
        ++next;
    }
    // With no band enabled, Ground0 fills everything down to the bottom boundary.
    ground0_bottom = n > 0 ? crustlvl[0] : Y - B;
    // Each band runs to the next enabled band's line, the last one to the bottom boundary.
    auto bottomOf = [&](int band) {
        for (int later = band + 1; later < 3; ++later)
            if (enabled[later]) return *levels[later];
        return Y - B;
    };
    ground1_top = crustLevel1;
    ground1_bottom = bottomOf(0);
    ground2_top = crustLevel2;
    ground2_bottom = bottomOf(1);
    ground3_top = crustLevel3;
    ground3_bottom = bottomOf(2);
}

void MineGenerator::Start() {
    // A second call returns here, so a mine is never generated or loaded twice by this object.
    if (loading) return;
    loading = true;
    mm = Singleton<MineManager>::Instance();
    LevelManager* lm = Singleton<LevelManager>::Instance();
    const bool tutorial = lm != nullptr && lm->tutorialLevel;
    const bool challenge = lm != nullptr && lm->challengeLevel;
    if (tutorial) {
        PlaceTutorialMine();
        return;
    }
    // Challenge levels get no map from this class.
    if (challenge) return;

    const int slot = lm != nullptr ? lm->saveSlot : 0;
    const int level = lm != nullptr ? static_cast<int>(lm->currentLevel) : static_cast<int>(Meteor);
    // Slot 1 and level 2 look for SG1L2.dat; its presence alone decides between loading and
    // generating.
    const bool saved = SaveStore::Exists(fmt::format("SG{}L{}.dat", slot, level));
    // The estimate belongs to the mine Awake would have had generated, so a loaded game reports 0
    // instead.
    Analytics::Send("LevelSceneLoaded", {{"level", Level_EnumName(level)},
                                         {"slot", int64_t{slot}},
                                         {"newOrLoad", std::string(saved ? "load" : "new")},
                                         {"moneyInMine", int64_t{saved ? 0 : totalMoneyInMine}}});
    if (!saved) {
        StartCoroutine(GenerateMine());
    } else if (tileMapSerializer) {
        StartCoroutine(tileMapSerializer->LoadTileSystems(slot, level));
    } else {
        // Without the serializer the saved map cannot be read; a new mine beats an endless loading screen.
        Log::Error("Missing TileMapSerializer on MineGenerator");
        if (mm) mm->mapGeneratedInPlaceOfSave = true;
        StartCoroutine(GenerateMine());
    }
}

// Instantiates the prepared layers in place of those CreateLayers would make, at the same depths,
// and registers them in the same way. Nothing is painted, so the map counts as loaded at once.
void MineGenerator::PlaceTutorialMine() {
    TileSystemManager* tsm = Singleton<TileSystemManager>::Instance();
    Transform* parent = tsm != nullptr ? tsm->transform() : nullptr;
    auto place = [parent](const Prefab& prefab, float z) -> GameObject* {
        GameObject* object = prefab.valid() ? Instantiate(prefab, parent) : nullptr;
        if (object != nullptr) object->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, z));
        return object;
    };
    // An invalid prefab gives a null object, and layerOf turns that into a null layer.
    mineGO = place(tutorialLevelPrefabs.mineTileSystemPrefab, 0.0f);
    backgroundGO = place(tutorialLevelPrefabs.backgroundTileSystemPrefab, 0.5f);
    supportGO = place(tutorialLevelPrefabs.supportTileSystemPrefab, 0.0f);
    bridgeGO = place(tutorialLevelPrefabs.bridgeTileSystemPrefab, 0.0f);
    if (tutorialGUI.valid()) tutorialGUIObject = Instantiate(tutorialGUI);
    auto layerOf = [](const Ref<GameObject>& object) -> TileSystem* {
        return object ? object->GetComponent<TileSystem>() : nullptr;
    };
    mineTS = layerOf(mineGO);
    backgroundTS = layerOf(backgroundGO);
    supportTS = layerOf(supportGO);
    bridgeTS = layerOf(bridgeGO);
    if (tsm != nullptr) {
        tsm->MineTileSystem = mineTS;
        tsm->BackgroundTileSystem = backgroundTS;
        tsm->SupportTileSystem = supportTS;
        tsm->BridgeTileSystem = bridgeTS;
    }
    if (MineManager* manager = mineManager()) manager->MapLoaded = true;
    Analytics::Send("Tutorial", {{"started", true}, {"droppedOut", false}, {"appClosed", false}, {"completed", false}});
    RevealTutorialSky();
}

// Lifts the fog from the open sky: each column is walked downwards until its first surface or
// mountain edge tile. With the surface in row 5, rows 0 to 4 are revealed, and row 5 with them as
// the cell below row 4.
void MineGenerator::RevealTutorialSky() {
    if (!mineTS) return;
    const int rows = mineTS->RowCount();
    for (int c = 0; c < mineTS->ColumnCount(); ++c) {
        for (int r = 0; r < rows; ++r) {
            const TileData* tile = mineTS->GetTile(r, c);
            const int f = tile != nullptr ? tile->userFlags : 0;
            const int type = tile != nullptr ? TileFlags::GetTileType(f) : -1;
            const bool edge = type == Int(TileType_ENUM::MountainEdgeLeft) || type == Int(TileType_ENUM::MountainEdgeRight);
            if (type == Int(TileType_ENUM::GroundSurface) || edge) {
                // An edge tile is a slope, so the ground cell beneath it is revealed too.
                if (edge) Reveal(r + 1, c);
                break;
            }
            // Stops before r + 1 would pass the last row.
            if (r == rows - 1) break;
            Reveal(r, c);
            Reveal(r + 1, c);
        }
    }
}

// Runs the phases spread over several frames. GenerateMineWithoutWaits repeats the same sequence,
// so a phase added or moved here must change there as well.
Routine MineGenerator::GenerateMine() {
    const float fullStart = Time::realtimeSinceStartup();
    co_await WaitForSeconds(kStepWait);
    BeginTerrain();
    co_await WaitForSeconds(kStepWait);
    PaintTerrain();
    co_await WaitForSeconds(kStepWait);
    // The logged refresh time includes the pause between the two layers.
    const float refreshStart = Time::realtimeSinceStartup();
    if (mineTS) mineTS->RefreshAllTiles(true);
    co_await WaitForSeconds(kStepWait);
    if (backgroundTS) backgroundTS->RefreshAllTiles(true);
    LogSince("Refresh Time: ", refreshStart);
    co_await WaitForSeconds(kStepWait);
    // The bulk edits stay open across the pauses and close after both refreshes.
    EndBulkEdits();
    co_await WaitForSeconds(kStepWait);
    FinishGeneration(fullStart);
}

// Does the same work in one call and returns with the mine finished, blocking the frame for that
// long.
void MineGenerator::GenerateMineWithoutWaits() {
    const float fullStart = Time::realtimeSinceStartup();
    BeginTerrain();
    PaintTerrain();
    const float refreshStart = Time::realtimeSinceStartup();
    if (mineTS) mineTS->RefreshAllTiles(true);
    if (backgroundTS) backgroundTS->RefreshAllTiles(true);
    LogSince("Refresh Time: ", refreshStart);
    EndBulkEdits();
    FinishGeneration(fullStart);
}

void MineGenerator::BeginTerrain() {
    // Called to fill mm, which I() reads directly when the facilities are painted.
    mineManager();
    // Takes the registered layers, so the terrain goes into the ones the rest of the game uses.
    if (TileSystemManager* tsm = Singleton<TileSystemManager>::Instance()) {
        mineTS = tsm->MineTileSystem;
        backgroundTS = tsm->BackgroundTileSystem;
    }
    // Opened here and closed in EndBulkEdits; each path that calls one must reach the other.
    if (mineTS) mineTS->BeginBulkEdit();
    if (backgroundTS) backgroundTS->BeginBulkEdit();
    const float t = Time::realtimeSinceStartup();
    Log::Info("Start Time: " + Seconds(t));
    // Covers the whole grid first; the later steps paint over this base or erase from it.
    populateBoundaries();
    LogSince("Boundary Time: ", t);
}

// Shapes the ground before filling it. Chasms come before stones and ores, which skip empty cells
// and so leave the chasms open. StoneFall comes before StoneNoFall, so the second kind chooses
// from the ground the first one left.
void MineGenerator::PaintTerrain() {
    // The first column of the right wall, used as an excluded end: with size_x 100 and sides of 5
    // the columns run to 94.
    const int levelWidth = size_x - boundaryWidth_sides;
    const struct {
        bool enabled;
        TileType_ENUM ground;
        int depth;
        const char* label;
    } bands[3] = {{crustLevel1Enabled, TileType_ENUM::Ground1, crustLevel1, "Level 1 Time: "},
                  {crustLevel2Enabled, TileType_ENUM::Ground2, crustLevel2, "Level 2 Time: "},
                  {crustLevel3Enabled, TileType_ENUM::Ground3, crustLevel3, "Level 3 Time: "}};
    for (const auto& band : bands) {
        if (!band.enabled) continue;
        const float t = Time::realtimeSinceStartup();
        GenerateLvlNoise(band.ground, levelWidth, noiseHeight, band.depth);
        LogSince(band.label, t);
    }

    float t = Time::realtimeSinceStartup();
    if (startLocation == static_cast<int>(MineGenStartArea::MIDDLE))
        GenerateSurfaceNoise_Middle(levelWidth, noiseHeight);
    else if (startLocation == static_cast<int>(MineGenStartArea::RIGHT))
        GenerateSurfaceNoise_Right(levelWidth, noiseHeight);
    else
        GenerateSurfaceNoise_Left(levelWidth, noiseHeight);
    LogSince("Surface Time: ", t);

    t = Time::realtimeSinceStartup();
    populateChasm(chasmDensity);
    LogSince("Chasm Time: ", t);

    t = Time::realtimeSinceStartup();
    populateStone(TileType_ENUM::StoneFall, stoneFallDensity);
    populateStone(TileType_ENUM::StoneNoFall, stoneNoFallDensity);
    LogSince("Stone Time: ", t);

    t = Time::realtimeSinceStartup();
    // The value in any differs from the four band types, which makes populateOre accept all kinds
    // of ground over the full depth.
    const int g0 = Int(TileType_ENUM::Ground0), g1 = Int(TileType_ENUM::Ground1), g2 = Int(TileType_ENUM::Ground2),
              g3 = Int(TileType_ENUM::Ground3), any = Int(TileType_ENUM::_Invalid);
    populateOre(TileOre_ENUM::Iron, ironDensity, g0);
    populateOre(TileOre_ENUM::Lead, leadDensity, g0);
    populateOre(TileOre_ENUM::Copper, copperDensity, g0);
    populateOre(TileOre_ENUM::Amethyst, amethystDensity, g0);
    // With the band disabled no Ground1 is painted, and each placement would use up all its draws
    // in vain.
    if (crustLevel1Enabled) {
        populateOre(TileOre_ENUM::Nickel, nickelDensity, g1);
        populateOre(TileOre_ENUM::Cobalt, cobaltDensity, g1);
        populateOre(TileOre_ENUM::Silver, silverDensity, g1);
        populateOre(TileOre_ENUM::Garnet, garnetDensity, g1);
        populateOre(TileOre_ENUM::Topaz, topazDensity, g1);
    }
    if (crustLevel2Enabled) {
        populateOre(TileOre_ENUM::Gold, goldDensity, g2);
        populateOre(TileOre_ENUM::Sapphire, sapphireDensity, g2);
        populateOre(TileOre_ENUM::Ruby, rubyDensity, g2);
        populateOre(TileOre_ENUM::Emerald, emeraldDensity, g2);
    }
    if (crustLevel3Enabled) {
        populateOre(TileOre_ENUM::Platinum, platinumDensity, g3);
        populateOre(TileOre_ENUM::Uranium, uraniumDensity, g3);
        populateOre(TileOre_ENUM::Diamond, diamondDensity, g3);
        populateOre(TileOre_ENUM::Bones, bonesDensity, g3);
        populateOre(TileOre_ENUM::Fossil, fossilDensity, g3);
    }
    populateOre(TileOre_ENUM::Map, mapDensity, any);
    populateOre(TileOre_ENUM::Artifact, artifactDensity, any);
    populateOre(TileOre_ENUM::Collectible, collectibleDensity, any);
    populateOre(TileOre_ENUM::Box, boxDensity, any);
    LogSince("Ore Time: ", t);
}

void MineGenerator::EndBulkEdits() {
    const float t = Time::realtimeSinceStartup();
    if (mineTS) mineTS->EndBulkEdit();
    if (backgroundTS) backgroundTS->EndBulkEdit();
    LogSince("End Bulk Edit Time: ", t);
}

void MineGenerator::FinishGeneration(float fullStart) {
    // Set after the bulk edits are closed, so a reader of the flag finds the terrain complete.
    if (MineManager* manager = mineManager()) manager->MapLoaded = true;
    LogSince("Total Mine Gen Time: ", fullStart);
}

// Places up to density tiles of one ore on cells whose ground matches. The row range just narrows
// the search; the tile's own type decides. A placement that finds no cell within its draws is
// dropped without a message.
void MineGenerator::populateOre(TileOre_ENUM ore, int density, int ground) {
    if (density <= 0 || !mineTS) return;
    const int T0 = boundaryWidth_top, B = boundaryWidth_btm, S = boundaryWidth_sides, N = noiseHeight;
    const int X = size_x, Y = size_y;
    int top = T0, bottom = Y - B;
    if (ground == Int(TileType_ENUM::Ground0)) {
        // Band borders are uneven, since GenerateLvlNoise pushes ground above its line, so ranges
        // reach noiseHeight past the lines. With lines at 65 and 110 and a noiseHeight of 10,
        // Ground0 is searched down to row 75 and Ground1 from 55 to 120, ends excluded.
        bottom = N + crustLevel1;
    } else if (ground == Int(TileType_ENUM::Ground1)) {
        top = crustLevel1 - N;
        bottom = N + crustLevel2;
    } else if (ground == Int(TileType_ENUM::Ground2)) {
        top = crustLevel2 - N;
        bottom = N + crustLevel3;
    } else if (ground == Int(TileType_ENUM::Ground3)) {
        top = crustLevel3 - N;
    }
    // Keeps the end above the bottom boundary. If band 1 is disabled, its line is size_y: with 200
    // rows, noiseHeight 10 and a boundary of 5, the end of 210 becomes 195.
    bottom = std::clamp(bottom, T0, std::max(T0, Y - B));
    const bool anyBand = ground != Int(TileType_ENUM::Ground0) && ground != Int(TileType_ENUM::Ground1) &&
                         ground != Int(TileType_ENUM::Ground2) && ground != Int(TileType_ENUM::Ground3);
    const Brush* brush = ore_brushes ? (*ore_brushes)[Int(ore)][0] : nullptr;
    for (int i = 0; i < density; ++i) {
        // The test paints the cell itself once it fits, so the result of DrawCell is not needed.
        DrawCell(top, bottom, S, X - S, [&](int r, int c) {
            const TileData* tile = mineTS->GetTile(r, c);
            if (tile == nullptr) return false;
            const bool fits = anyBand ? TileFlags::TileIsGround(tile->userFlags)
                                      : TileFlags::GetTileType(tile->userFlags) == ground;
            if (!fits) return false;
            mineTS->PaintTile(r, c, brush);
            // Artifact positions are handed to the manager as they are painted. A loaded map does
            // not pass here; FindArtifactsForBadSaveFile can gather them from the tiles.
            if (ore == TileOre_ENUM::Artifact)
                if (MineManager* manager = mineManager())
                    manager->artifactLocationList.push_back(mineTS->WorldPositionFromTileIndex(r, c));
            return true;
        });
    }
}

// Rebuilds the artifact positions by scanning the mine layer's ore flags. The order is column by
// column, not the random order in which populateOre lists them.
std::vector<Vector3> MineGenerator::FindArtifactsForBadSaveFile() const {
    std::vector<Vector3> found;
    if (!mineTS) return found;
    for (int c = 0; c < size_x; ++c)
        for (int r = 0; r < size_y; ++r) {
            const TileData* tile = mineTS->GetTile(r, c);
            if (tile != nullptr && TileFlags::GetTileOreType(tile->userFlags) == Int(TileOre_ENUM::Artifact))
                found.push_back(mineTS->WorldPositionFromTileIndex(r, c));
        }
    return found;
}

// ---- Terrain painting ----

const Brush* MineGenerator::M(TileType_ENUM kind, int variant) const {
    // Null when no brush set was assigned. The variant picks one brush within the kind.
    return mine_brushes ? (*mine_brushes)[Int(kind)][variant] : nullptr;
}

// All background variants sit in the first row of the set, hence the fixed 0.
const Brush* MineGenerator::BG(int variant) const {
    return background_brushes ? (*background_brushes)[0][variant] : nullptr;
}

// Being const, it cannot fetch the manager itself. Someone must have called mineManager() before,
// as BeginTerrain does, or the result is null.
const Brush* MineGenerator::I(int item) const {
    const MineManager* manager = mm.get();
    return manager != nullptr && manager->item_brushes ? (*manager->item_brushes)[item][0] : nullptr;
}

void MineGenerator::PaintM(int row, int column, const Brush* brush) {
    if (mineTS) mineTS->PaintTile(row, column, brush);
}

void MineGenerator::PaintBG(int row, int column, const Brush* brush) {
    if (backgroundTS) backgroundTS->PaintTile(row, column, brush);
}

// The fog grid takes the column first and counts rows one further, so the tile in row 19, column 4
// becomes (4, 20).
void MineGenerator::Reveal(int row, int column) {
    if (fogOfWarSystem) fogOfWarSystem->SetRevealedIndexFromTileIndex(column, row + 1, 255);
}

// Gives the grid its base tiles, column by column. The tests are ordered: sky rows at the top,
// then the sloping side walls above ground, then the stone frame at the sides and bottom, and last
// the ground bands and open sky. Each branch that is done continues, so later tests need not
// exclude earlier cases.
void MineGenerator::populateBoundaries() {
    const int S = boundaryWidth_sides, T0 = boundaryWidth_top, B = boundaryWidth_btm, G = groundLevel;
    const int W = startAreaWidth, X = size_x, Y = size_y;
    const Brush* background = BG(Int(BackgroundTileType_ENUM::Background));
    const Brush* skyBoundary = M(TileType_ENUM::Boundary, Int(BoundaryTileType_ENUM::SkyBoundary));
    const Brush* wallInside = M(TileType_ENUM::GroundSurface, 4);
    for (int c = 0; c < X; ++c) {
        for (int r = 0; r < Y; ++r) {
            if (r < T0) {
                PaintM(r, c, skyBoundary);
                continue;
            }
            const bool leftWall = c < S && r < G;
            const bool rightWall = c >= X - S && r < G;
            if (leftWall || rightWall) {
                // The row of the slope in this column. With sides of 5, groundLevel 20 and size_x
                // 100, the left wall runs from row 15 in column 0 to row 19 in column 4, and the
                // right one mirrors it from row 19 in column 95 to row 15 in column 99.
                const int d = leftWall ? c + G - S : G + X - S - 1 - c;
                if (r == d) {
                    // The slope is visible from the start, together with the cells directly above
                    // and below it.
                    Reveal(r - 1, c);
                    Reveal(r, c);
                    Reveal(r + 1, c);
                    if (leftWall) {
                        PaintM(r, c, M(TileType_ENUM::Boundary, Int(BoundaryTileType_ENUM::MountainEdgeRightBoundary)));
                        PaintBG(r, c, BG(Int(BackgroundTileType_ENUM::BackgroundRightEdge)));
                    } else {
                        PaintM(r, c, M(TileType_ENUM::Boundary, Int(BoundaryTileType_ENUM::MountainEdgeLeftBoundary)));
                        PaintBG(r, c, BG(Int(BackgroundTileType_ENUM::BackgroundLeftEdge)));
                    }
                } else if (r < d) {
                    PaintM(r, c, skyBoundary);
                } else {
                    PaintM(r, c, wallInside);
                    PaintBG(r, c, background);
                }
                continue;
            }
            // Side columns above groundLevel were handled as slopes, so just their lower part gets
            // here.
            if (r >= Y - B || c < S || c >= X - S) {
                PaintM(r, c, M(TileType_ENUM::Boundary, Int(BoundaryTileType_ENUM::StoneBoundary)));
                PaintBG(r, c, background);
                continue;
            }
            const Brush* brush = nullptr;
            // The ranges include their top and exclude their bottom, so the row of a crust line
            // belongs to the band below it. Row groundLevel is left out here and gets its tile
            // further down.
            if (G < r && r < ground0_bottom)
                brush = M(TileType_ENUM::Ground0, 0);
            else if (crustLevel1Enabled && ground1_top <= r && r < ground1_bottom)
                brush = M(TileType_ENUM::Ground1, 0);
            else if (crustLevel2Enabled && ground2_top <= r && r < ground2_bottom)
                brush = M(TileType_ENUM::Ground2, 0);
            else if (crustLevel3Enabled && ground3_top <= r && r < ground3_bottom)
                brush = M(TileType_ENUM::Ground3, 0);
            else if (r == G) {
                // Only a left or right start area has its floor marked here. For MIDDLE the whole
                // row becomes Ground0, and SurfaceColumn later sets the surface.
                const bool startArea = (startLocation == static_cast<int>(MineGenStartArea::LEFT) && c <= S + W) ||
                                       (startLocation == static_cast<int>(MineGenStartArea::RIGHT) && c >= X - S - W);
                brush = startArea ? M(TileType_ENUM::GroundSurface, 0) : M(TileType_ENUM::Ground0, 0);
            } else {
                // Open sky gets no background tile.
                PaintM(r, c, M(TileType_ENUM::SkySurface, 0));
                continue;
            }
            PaintM(r, c, brush);
            PaintBG(r, c, background);
        }
    }
}

// Gives a band an uneven upper edge by painting its ground above its crust line, over the band
// before it. populateBoundaries has already filled the band from the line downwards.
void MineGenerator::GenerateLvlNoise(TileType_ENUM ground, int levelWidth, int levelHeight, int levelDepth) {
    // A fresh second noise coordinate for each call, so the bands do not share one outline.
    const float r0 = Random::Range(0.0f, 0.25f);
    int limit = size_y - boundaryWidth_btm;
    if (ground == TileType_ENUM::Ground3)
        limit = crustLevel3;
    else if (ground == TileType_ENUM::Ground2)
        limit = crustLevel2;
    else if (ground == TileType_ENUM::Ground1)
        limit = crustLevel1;
    const Brush* brush = M(ground, 0);
    const Brush* background = BG(Int(BackgroundTileType_ENUM::Background));
    for (int c = boundaryWidth_sides; c < levelWidth; ++c) {
        // One noise unit spans levelHeight columns, so higher hills are also wider. With
        // levelHeight 10 and a noise value of 0.75, p is 7.5 - 2 cut to 5.
        const int p = static_cast<int>(
            Noise::Perlin(static_cast<float>(c) / static_cast<float>(levelHeight), r0) * levelHeight - 2.0f);
        // For a line at row 65, p = 5 paints rows 62 to 64. A p of 2 or less starts at or below
        // the line and paints nothing.
        for (int r = levelDepth - p + 2; r < limit; ++r) {
            PaintM(r, c, brush);
            PaintBG(r, c, background);
        }
    }
}

// Gives the row of the hill's top in one column. The ramps are distances to the ends of the hilly
// stretch and hold the height down there, so hills run out instead of ending in a cliff. With p =
// 7, ramps of 30 and 2 and groundLevel 20, the height is 2 and the row 18.
int MineGenerator::HillTop(int u, int rampA, int rampB, float r0) const {
    const int N = noiseHeight;
    const int p = static_cast<int>(Noise::Perlin(static_cast<float>(u) / static_cast<float>(N), r0) * N - 2.0f);
    int h;
    if (rampA < p - 1)
        h = rampA;
    else if (rampB < p - 1)
        h = rampB;
    else
        h = p - 1;
    // A height of zero or less counts as 1, so the top is never lower than groundLevel - 1.
    return h > 0 ? groundLevel - h : groundLevel - 1;
}

// Builds one column below its top row and records the top for SurfaceEdges. The top row itself is
// not painted here, because its tile depends on both neighbours. With top 15 and groundLevel 20,
// row 16 becomes surface, rows 17 to 19 Ground0, and rows 16 to 19 get background.
void MineGenerator::SurfaceColumn(int top, int column, std::vector<TileIndex>& surface) {
    // Limits the filling to rows between the top and bottom boundaries.
    const int Gc = std::clamp(groundLevel, boundaryWidth_top, std::max(boundaryWidth_top, size_y - boundaryWidth_btm));
    const Brush* ground0 = M(TileType_ENUM::Ground0, 0);
    const Brush* background = BG(Int(BackgroundTileType_ENUM::Background));
    surface.push_back({top, column});
    Reveal(top - 1, column);
    Reveal(top, column);
    Reveal(top + 1, column);
    PaintM(top + 1, column, M(TileType_ENUM::GroundSurface, 0));
    for (int q = top + 2; q < Gc; ++q) {
        PaintM(q, column, ground0);
        PaintBG(q, column, background);
        // The first pass reaches back to the surface row, which the loop itself does not visit.
        PaintBG(q - 1, column, background);
    }
}

// Smooths the steps between columns, comparing each top with its neighbours. It needs the finished
// list, in order from left to right. Tops of 18, 17, 17 put a MountainEdgeLeft into row 18 of the
// first column, since the next one is higher, and leave the second flat with its surface in row
// 18.
void MineGenerator::SurfaceEdges(const std::vector<TileIndex>& surface) {
    const Brush* groundSurface = M(TileType_ENUM::GroundSurface, 0);
    const Brush* background = BG(Int(BackgroundTileType_ENUM::Background));
    const size_t n = surface.size();
    for (size_t i = 0; i < n; ++i) {
        const int R = surface[i].row, c = surface[i].column;
        const bool last = i + 1 == n;
        const bool risingRight = !last && surface[i + 1].row < R;
        const bool risingLeft = i > 0 && surface[i - 1].row < R;
        const bool levelOrFallingRight = !last && R <= surface[i + 1].row;
        // A column lower than both neighbours is a one-cell notch and is filled level instead of
        // getting two slopes.
        if (risingRight && risingLeft) {
            PaintM(R, c, groundSurface);
            PaintBG(R, c, background);
        } else if (risingRight) {
            PaintM(R, c, M(TileType_ENUM::MountainEdgeLeft, 0));
            PaintBG(R, c, BG(Int(BackgroundTileType_ENUM::BackgroundLeftEdge)));
            PaintBG(R + 1, c, background);
        } else if (risingLeft) {
            PaintM(R, c, M(TileType_ENUM::MountainEdgeRight, 0));
            PaintBG(R, c, BG(Int(BackgroundTileType_ENUM::BackgroundRightEdge)));
            PaintBG(R + 1, c, background);
        } else if (levelOrFallingRight) {
            // The surface tile is already there; the background may not be, since SurfaceColumn
            // adds none when its filling loop is empty.
            PaintM(R + 1, c, groundSurface);
            PaintBG(R + 1, c, background);
        }
    }
}

// Furnishes the start area, painting over what the surface steps left, so it must come last. Row F
// is the one the facilities stand in and F + 1 is the floor. The three surface generators share it
// and differ in the columns they pass.
void MineGenerator::PaintStartArea(const StartArea& area) {
    const int F = area.top;
    for (int c = area.floorFirst; c <= area.floorLast; ++c) PaintM(F + 1, c, M(TileType_ENUM::GroundSurface, 4));
    for (int c = area.tunnelFirst; c <= area.tunnelLast; ++c) {
        // Opens a passage at walking height through the hill between the start area and the shaft.
        if (mineTS && mineTS->GetTile(F, c) != nullptr) mineTS->EraseTile(F, c);
        Reveal(F, c);
    }
    const int Xe = area.shaftColumn;
    // With F at 19 and 12 cells, the elevator fills rows 19 to 30 and the stones lie in row 31.
    for (int r = F; r < F + area.shaftCells; ++r) {
        PaintM(r, Xe, I(Int(TileItem_ENUM::Elevator)));
        Reveal(r, Xe);
    }
    const int cap = F + area.shaftCells;
    const Brush* stone = M(TileType_ENUM::StoneFall, 0);
    // Closes the shaft's foot across three columns.
    PaintM(cap, Xe, stone);
    PaintM(cap, Xe - 1, stone);
    PaintM(cap, Xe + 1, stone);
    // A negative column means there is no background edge to paint, as for the middle area.
    if (area.backgroundEdgeColumn >= 0) PaintBG(F, area.backgroundEdgeColumn, BG(area.backgroundEdgeKind));
    const auto& at = area.facilityColumns;
    PaintM(F, at[0], I(Int(TileItem_ENUM::Rocket)));
    PaintM(F, at[1], I(Int(TileItem_ENUM::Respawn)));
    PaintM(F, at[2], I(Int(TileItem_ENUM::Store)));
    PaintM(F, at[4], I(Int(TileItem_ENUM::O2Station)));
    PaintM(F, at[3], I(Int(TileItem_ENUM::FuelStation)));
}

// Puts the flat start area against the left wall and hills to its right. With sides of 5,
// startAreaWidth 20 and levelWidth 95, columns 5 to 24 are flat and 25 to 94 hilly.
void MineGenerator::GenerateSurfaceNoise_Left(int levelWidth, int /*levelHeight*/) {
    const int S = boundaryWidth_sides, G = groundLevel, W = startAreaWidth, E = startElevatorOffset;
    const int L = levelWidth;
    const float r0 = Random::Range(0.0f, 0.25f);
    for (int c = S - 1; c <= S + W - 1; ++c) {
        Reveal(G - 1, c);
        Reveal(G, c);
    }
    Reveal(G, L);

    std::vector<TileIndex> surface;
    const int F = G - 1;
    for (int c = S; c <= S + W - 1; ++c) SurfaceColumn(F, c, surface);
    // The noise column counts from the first hill column. The ramps are the distance to the right
    // wall and the distance from the start area, both at least 1.
    for (int c = S + W; c <= L - 1; ++c) SurfaceColumn(HillTop(c - W - S, L - c, c - W - S + 1, r0), c, surface);
    SurfaceEdges(surface);
    // In the same example, with a startElevatorOffset of 4, the passage covers columns 25 to 28,
    // the shaft is column 29, and the facilities stand in columns 8 to 16, two apart.
    PaintStartArea({F, S + 1, S + W - 2, S + W, S + W + E - 1, S + W + E, 12, S + W,
                    Int(BackgroundTileType_ENUM::BackgroundLeftEdge), {S + 3, S + 5, S + 7, S + 9, S + 11}});
}

// Mirrors the left version: hills first, then the flat area against the right wall.
void MineGenerator::GenerateSurfaceNoise_Right(int levelWidth, int /*levelHeight*/) {
    const int S = boundaryWidth_sides, G = groundLevel, W = startAreaWidth, E = startElevatorOffset;
    const int L = levelWidth;
    const float r0 = Random::Range(0.0f, 0.25f);
    for (int c = L - W; c <= L - 1; ++c) {
        Reveal(G - 1, c);
        Reveal(G, c);
    }
    Reveal(G, size_x);

    std::vector<TileIndex> surface;
    const int F = G - 1;
    // The hills are added before the flat part because SurfaceEdges relies on the list running
    // from left to right.
    for (int c = S; c <= L - W - 1; ++c) SurfaceColumn(HillTop(c, L - W - c, c - S + 1, r0), c, surface);
    for (int c = L - W; c <= L - 1; ++c) SurfaceColumn(F, c, surface);
    SurfaceEdges(surface);
    // Columns are counted back from the right wall: with levelWidth 95, the facilities stand at
    // 91, 89, 87, 85 and 83.
    PaintStartArea({F, L - W + 1, L - 2, L - W - E + 1, L - W, L - W - E, 12, L - 1 - W,
                    Int(BackgroundTileType_ENUM::BackgroundRightEdge), {L - 4, L - 6, L - 8, L - 10, L - 12}});
}

// Sets a flat block into the middle of the hills, at whatever height they have reached there.
void MineGenerator::GenerateSurfaceNoise_Middle(int levelWidth, int /*levelHeight*/) {
    const int S = boundaryWidth_sides, G = groundLevel, W = startAreaWidth;
    const int L = levelWidth;
    const float r0 = Random::Range(0.0f, 0.25f);
    Reveal(G, size_x);

    // With sides of 5, levelWidth 95 and startAreaWidth 20, Xs is 50 - 10 = 40, and the flat block
    // covers columns 35 to 60.
    const int Xs = static_cast<int>((S + L) * 0.5f - W * 0.5f);
    std::vector<TileIndex> surface;
    // Used for the block's height if no hill column comes before it.
    int previousTop = G - 1;
    int blockTop = G - 1;
    int hillColumns = 0;
    for (int c = S; c <= L - 1; ++c) {
        int top;
        if (c >= Xs - 5 && c <= Xs + W) {
            // The flat block sits at the height of the last hill column left of it.
            top = previousTop;
            // Kept for PaintStartArea, since previousTop moves on with the hills to the right.
            if (c == Xs - 5) blockTop = top;
        } else {
            // hillColumns skips the flat block, so the noise goes on to its right where it stopped
            // on the left, which keeps the step there small unless a ramp cuts in.
            top = HillTop(S + hillColumns, L - c, c - S + 1, r0);
            ++hillColumns;
        }
        SurfaceColumn(top, c, surface);
        previousTop = top;
    }
    SurfaceEdges(surface);
    // The shaft takes the block's leftmost column, Xs - 5, and the passage leads right from it to
    // Xs. It has 11 cells here, against 12 in the side versions.
    PaintStartArea({blockTop, Xs + 1, Xs + W - 2, Xs - 4, Xs, Xs - 5, 11, -1, 0,
                    {Xs + W - 4, Xs + W - 6, Xs + W - 8, Xs + W - 10, Xs + W - 12}});
}

// Cuts vertical gaps, one column wide, that begin in a ground tile. A chasm that finds no starting
// cell is left out.
void MineGenerator::populateChasm(int density) {
    if (density <= 0 || !mineTS) return;
    const int S = boundaryWidth_sides, X = size_x;
    const int rowFirst = boundaryWidth_top + groundLevel;
    // Leaves room for the deepest chasm above the bottom boundary. With 200 rows, a boundary of 5
    // and a chasmDepthMax of 8, the last start row is 186, and even 8 cells end in row 193.
    const int rowEnd = size_y - boundaryWidth_btm - chasmDepthMax;
    for (int i = 0; i < density; ++i) {
        int row = 0, column = 0, depth = 0;
        const bool found = DrawCell(rowFirst, rowEnd, S, X - S, [&](int r, int c) {
            row = r;
            column = c;
            // Drawn anew with each attempt, before the tile is tested; the accepted cell keeps its
            // own value.
            depth = Random::Range(chasmDepthMin, chasmDepthMax);
            const TileData* tile = mineTS->GetTile(r, c);
            return tile != nullptr && TileFlags::TileIsGround(tile->userFlags);
        });
        if (!found) continue;
        // Cells already emptied by another chasm are skipped, so crossing chasms merge.
        for (int k = 0; k < depth; ++k)
            if (mineTS->GetTile(row + k, column) != nullptr) mineTS->EraseTile(row + k, column);
    }
}

// Turns random ground cells into the given stone, painting inside the test as populateOre does.
// Empty cells are refused, so no stone lands in a chasm.
void MineGenerator::populateStone(TileType_ENUM stone, int density) {
    if (density <= 0 || !mineTS) return;
    const int S = boundaryWidth_sides, X = size_x;
    const Brush* brush = M(stone, 0);
    for (int i = 0; i < density; ++i) {
        DrawCell(boundaryWidth_top, size_y - boundaryWidth_btm, S, X - S, [&](int r, int c) {
            const TileData* tile = mineTS->GetTile(r, c);
            // Row groundLevel - 2 takes no stones: with groundLevel 20, that is row 18.
            if (tile == nullptr || !TileFlags::TileIsGround(tile->userFlags) || r == groundLevel - 2) return false;
            mineTS->PaintTile(r, c, brush);
            return true;
        });
    }
}

}  // namespace lodestar
