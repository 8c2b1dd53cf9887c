/*
 * Builds the loading scene's mine as a set of objects that point at one another, then puts the
 * loading screen over it. BuildMine creates the managers first, because the fog is placed from the
 * tile system manager's position and later objects are handed the fog and the serializer. The
 * generator comes last, with one group of brush tables for each brush set and the tutorial's layer
 * templates. The scene function is reached through the name registered with SceneManager, and that
 * registration happens while the program's static objects are initialised.
 */
#include "scenes/LoadingScene.h"

#include "mine/BrushArray2D.h"
#include "mine/FOWSystem.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/RuntimeBrushDatabase.h"
#include "mine/TileMapSerializer.h"
#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/tilemap/BrushCatalogue.h"
#include "scenes/FogOfWarBuilder.h"
#include "scenes/LoadingSceneScreen.h"
#include "scenes/LoadingSceneTutorial.h"
#include "scenes/MineSceneTemplates.h"
#include "scenes/MineWorlds.h"

#include <fmt/format.h>

namespace lodestar {

LoadingSceneMine LoadingScene::BuildMine() {
    LoadingSceneMine mine;
    // A falling stone's kill zone meets only the character and loose ore, never the rock it falls through.
    const int fallingTile = LayerMask::NameToLayer("FallingTile");
    // The last argument is true where contact is to be ignored. For the Player layer the first
    // comparison is false, so the whole condition is false and contact stays on; for a layer that
    // is neither Player nor Ore both comparisons are true and contact is switched off.
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
        Physics::IgnoreLayerCollision(fallingTile, layer,
                                      layer != LayerMask::NameToLayer("Player") && layer != LayerMask::NameToLayer("Ore"));
    mine.tileSystemManager = GameObject::Create("TileSystemManager")->AddComponent<TileSystemManager>();

    GameObject* manager = GameObject::Create("MineManager");
    mine.mineManager = manager->AddComponent<MineManager>();
    auto* items = manager->AddComponent<BrushArray2D>();
    MineWorlds::FillItemBrushes(*items);
    mine.mineManager->item_brushes = items;

    mine.fogOfWar = GameObject::Create("FOWSystem")->AddComponent<FOWSystem>();
    FogOfWarBuilder::PlaceOverMine(*mine.fogOfWar, mine.tileSystemManager->transform()->position());
    GameObject* serializer = GameObject::Create("TileMapSerializer");
    mine.tileMapSerializer = serializer->AddComponent<TileMapSerializer>();
    // Saved maps name every brush of the catalogue by its stable GUID.
    auto* brushes = serializer->AddComponent<RuntimeBrushDatabase>();
    // get() passes a plain pointer, so ownership of the brushes stays with the catalogue.
    for (const auto& brush : BrushCatalogue::Default().brushes())
        brushes->_brushRecords.emplace_back(brush->guid, brush.get());
    mine.tileMapSerializer->runtimeDb = brushes;
    mine.tileMapSerializer->fogOfWarSystem = mine.fogOfWar;
    mine.mineManager->fogOfWarSystem = mine.fogOfWar;
    mine.mineManager->tileMapSerializer = mine.tileMapSerializer;
    MineSceneTemplates::SetUpMineManager(*mine.mineManager);

    GameObject* generatorObject = GameObject::Create("MineGenerator");
    MineGenerator* generator = generatorObject->AddComponent<MineGenerator>();
    mine.mineGenerator = generator;
    generator->levelParams = MineWorlds::WorldLevelParams();
    generator->fogOfWarSystem = mine.fogOfWar;
    generator->tileMapSerializer = mine.tileMapSerializer;
    // One pass appends one table to each of the three lists, so the same index picks tables of the
    // same set: with lists that start empty, set 1 lands at index 1 in each. The ore tables are
    // filled without the set number.
    for (int set = 0; set < MineWorlds::kBrushSets; ++set) {
        GameObject* tables = GameObject::Create(fmt::format("Brush Set {}", set));
        tables->transform()->SetParent(generatorObject->transform(), false);
        auto* standard = tables->AddComponent<BrushArray2D>();
        auto* ores = tables->AddComponent<BrushArray2D>();
        auto* background = tables->AddComponent<BrushArray2D>();
        MineWorlds::FillMineBrushes(*standard, set);
        MineWorlds::FillOreBrushes(*ores);
        MineWorlds::FillBackgroundBrushes(*background, set);
        generator->StandardBrushes.push_back(standard);
        generator->OreBrushes.push_back(ores);
        generator->BackgroundBrushes.push_back(background);
    }
    MineSceneTemplates::SetUpGeneratorEffects(*generator);
    generator->tutorialLevelPrefabs = LoadingSceneTutorial::TutorialLevelPrefabs();
    return mine;
}

namespace {
void BuildLoadingScene(Scene&) {
    LoadingScene::BuildMine();
    LoadingSceneScreen::AddTo();
}
const bool registered = (SceneManager::RegisterScene("03_LoadingScene", BuildLoadingScene), true);
}  // namespace

}  // namespace lodestar
