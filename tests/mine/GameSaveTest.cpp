#include "mine/DroppedBackpack.h"
#include "mine/MineGameFixture.h"
#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/services/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lodestar {
namespace {

using E = TileOre_ENUM;

using Files = std::map<std::string, std::vector<uint8_t>>;

class GameSave : public MineGame {
protected:
    // Every file of the data folder, by name.
    static Files FilesIn(const SaveTestFolder& folder) {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            files[entry.path().filename().string()] = folder.Bytes(entry.path().filename().string());
        return files;
    }

    const Brush* Ground() const { return (*mine.mineGenerator->mine_brushes)[static_cast<int>(TileType_ENUM::Ground0)][0]; }
    const Brush* OreTile(E ore) const { return (*mine.mineGenerator->ore_brushes)[static_cast<int>(ore)][0]; }

    DroppedBackpack* DropBag(int r, int c, std::vector<E> ores) {
        GameObject* bag = Object::Instantiate(manager->droppedBagPrefab, Centre(r, c), Quaternion::identity());
        auto* dropped = bag->GetComponent<DroppedBackpack>();
        dropped->CopyToDroppedBackpack(ores);
        manager->droppedBackpackLocationList.push_back(bag);
        return dropped;
    }
    std::vector<DroppedBackpack*> Bags() const {
        std::vector<DroppedBackpack*> bags;
        for (const Ref<GameObject>& bag : manager->droppedBackpackLocationList)
            if (bag) bags.push_back(bag->GetComponent<DroppedBackpack>());
        return bags;
    }
    std::vector<Ore*> Pickups() const {
        std::vector<Ore*> ores;
        for (const Ref<GameObject>& o : manager->oreLocationList)
            if (o) ores.push_back(o->GetComponent<Ore>());
        return ores;
    }
};

// The free cell for a thing saved at `start`: the cell itself when empty, else left, right, then up
// until a cell is empty or sky; inside the side and bottom boundaries, never clamped at the top.
TEST_F(GameSave, FindEmptyIndexTable) {
    const int C = ts().ColumnCount(), R = ts().RowCount();
    const int S = mine.mineGenerator->boundaryWidth_sides, B = mine.mineGenerator->boundaryWidth_btm;
    auto skyOrEmpty = [&](int r, int c) {
        const TileData* t = ts().GetTile(r, c);
        return t == nullptr || TileFlags::GetTileType(t->userFlags) == static_cast<int>(TileType_ENUM::SkySurface);
    };
    int sky = 58;
    while (sky > 0 && !skyOrEmpty(sky, 75)) --sky;
    ASSERT_GT(sky, 0);
    struct Case {
        const char* name;
        std::vector<TileIndex> emptied;
        TileIndex start;
        TileIndex expected;
    };
    const Case cases[] = {
        {"an empty cell", {{58, 75}}, {58, 75}, {58, 75}},
        {"left first", {{58, 74}, {58, 76}}, {58, 75}, {58, 74}},
        {"then right", {{58, 76}}, {58, 75}, {58, 76}},
        {"then up", {{57, 75}}, {58, 75}, {57, 75}},
        {"up, then left up there", {{56, 74}, {56, 76}}, {58, 75}, {56, 74}},
        {"up to the sky", {}, {58, 75}, {sky, 75}},
        {"left of the side boundary", {{58, S + 1}}, {58, 2}, {58, S + 1}},
        {"right of the side boundary", {{58, C - S - 1}}, {58, C - 1}, {58, C - S - 1}},
        {"below the bottom boundary", {{R - B - 1, 75}}, {R - 1, 75}, {R - B - 1, 75}},
        {"above the mine", {}, {-3, 75}, {-3, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Column 75 and its neighbours solid from under the sky down to the bottom boundary.
        for (int r = sky + 1; r < R - B; ++r)
            for (int col : {74, 75, 76}) ts().PaintTile(r, col, Ground());
        ts().PaintTile(58, S + 1, Ground());
        ts().PaintTile(58, C - S - 1, Ground());
        for (const TileIndex& cell : c.emptied) ts().EraseTile(cell.row, cell.column);
        EXPECT_EQ(manager->FindEmptyIndex(c.start), c.expected);
    }

    // The walk stops at row 0 whatever it holds there.
    for (int r : {0, 1})
        for (int col : {74, 75, 76}) ts().PaintTile(r, col, Ground());
    EXPECT_EQ(manager->FindEmptyIndex({1, 75}), TileIndex(0, 75));
}

// A game with loose ore, bags and artefacts, saved and played again in a new level.
TEST_F(GameSave, SaveThenLoadInAFreshLevel) {
    // Artefacts: one still buried, one dug out and lying loose, and one whose tile is gone.
    ts().PaintTile(53, 70, OreTile(E::Artifact));
    const Vector3 buried = Centre(53, 70), loose = Centre(kFloorRow - 1, 62), gone = Centre(53, 72);
    manager->artifactLocationList = {buried, loose, gone};
    Drop(E::Iron, kFloorRow, 60);
    Ore* artifact = Drop(E::Artifact, kFloorRow, 62);
    artifact->originalTilePosition = loose;
    // A pickup stuck in the rock under the floor is saved in the room above it.
    Ore* stuck = Drop(E::Gold, 53, 64);
    DropBag(kFloorRow, 58, {E::Gold, E::Iron, E::Artifact});
    DropBag(kFloorRow, 65, {E::Diamond});

    inventory->cash = 777;
    backpack->backpackList = {E::Ruby};
    o2->O2Remaining = 50.0f;
    fuel->fuelRemaining = 20.0f;
    player->SetCharacterSkin(CharacterSkin_ENUM::Ninja);
    player->playerStats.ironMined = 5;
    controller->SetVelocity(Vector2(1.5f, -2.0f));
    StandAt(kFloorRow, kLeft + 1);
    stuck->transform()->SetPosition(Centre(53, 64));
    level->levelSelectScreen = true;
    manager->SaveGame();

    EXPECT_FALSE(level->levelSelectScreen);
    const std::vector<OreData> saved = SaveKeys::oreList.Load();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].location, Centre(kFloorRow, 64));
    EXPECT_EQ(saved[2].type, E::Gold);

    LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains("Num Ores Spawned: 3"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(ts().GetTile(kFloorRow - 1, 60) == nullptr) << "the map came back with the room";

    std::vector<Ore*> pickups = Pickups();
    ASSERT_EQ(pickups.size(), 3u);
    for (size_t i = 0; i < pickups.size(); ++i) {
        EXPECT_EQ(pickups[i]->type, saved[i].type);
        EXPECT_EQ(CellOf(pickups[i]->gameObject()), ts().ClosestTileIndexFromWorld(saved[i].location));
    }
    EXPECT_EQ(pickups[1]->originalTilePosition, loose);
    EXPECT_EQ(manager->artifactLocationList, (std::vector<Vector3>{buried, loose}));
    std::vector<DroppedBackpack*> bags = Bags();
    ASSERT_EQ(bags.size(), 2u);
    EXPECT_EQ(bags[0]->backpackList, (std::vector<E>{E::Gold, E::Iron, E::Artifact}));
    EXPECT_EQ(bags[1]->backpackList, std::vector<E>{E::Diamond});
    EXPECT_EQ(CellOf(bags[1]->gameObject()), TileIndex(kFloorRow, 65));

    EXPECT_EQ(inventory->cash, 777);
    EXPECT_EQ(backpack->backpackList, std::vector<E>{E::Ruby});
    EXPECT_EQ(o2->O2Remaining, 50.0f);
    EXPECT_EQ(fuel->fuelRemaining, 20.0f);
    EXPECT_EQ(player->GetCharacterSkin(), CharacterSkin_ENUM::Ninja);
    EXPECT_EQ(SaveKeys::stats.Load().ironMined, 5);
    EXPECT_EQ(SaveKeys::playerVelocity.Load(), Vector2(1.5f, -2.0f));
    // The pad starts the character at its saved cell.
    EXPECT_EQ(manager->startPoint, Centre(kFloorRow, kLeft + 1));
    EXPECT_EQ(SaveKeys::level.Load(), Meteor);
    EXPECT_FALSE(SaveKeys::levelSelect.Load());
    EXPECT_EQ(SaveKeys::saveDataSchema.Load(), 1);
    EXPECT_TRUE(Messages().empty()) << "artefacts remain";
}

TEST_F(GameSave, ADeadPlayerIsSavedAtTheRespawnPointWithFullTanks) {
    o2->O2Remaining = -1.0f;
    fuel->fuelRemaining = 3.0f;
    player->playerDead = true;
    StandAt(60, 75);
    manager->SaveGame();
    EXPECT_EQ(SaveKeys::playerLocation.Load(), Centre(manager->respawnPoint.row, manager->respawnPoint.column));
    EXPECT_EQ(SaveKeys::playerO2Level.Load(), o2->currO2TankSize);
    EXPECT_EQ(SaveKeys::playerFuelLevel.Load(), fuel->currFuelTankSize);
}

// Three bags saved, then a save with one: the positions of the other two go, the count is one, and
// the next level has one bag. No loose ore leaves no ore list.
TEST_F(GameSave, DroppedBagsLeftOverFromAnEarlierSaveAreCleanedUp) {
    Drop(E::Iron, kFloorRow, 60);
    for (int c : {58, 60, 62}) DropBag(kFloorRow, c, {E::Lead});
    manager->SaveGame();
    EXPECT_TRUE(SaveKeys::oreList.Exists());
    EXPECT_EQ(SaveKeys::droppedBackpackListCount.Load(), 3);

    for (const Ref<GameObject>& o : manager->oreLocationList) Object::Destroy(o.get());
    manager->oreLocationList.clear();
    for (size_t i = 1; i < 3; ++i) Object::Destroy(manager->droppedBackpackLocationList[i].get());
    manager->droppedBackpackLocationList.resize(1);
    manager->SaveGame();
    EXPECT_FALSE(SaveKeys::oreList.Exists());
    EXPECT_EQ(SaveKeys::droppedBackpackListCount.Load(), 1);
    EXPECT_TRUE(SaveKeys::DroppedBackpackLocation(0).Exists());
    for (int i : {1, 2}) {
        EXPECT_FALSE(SaveKeys::DroppedBackpackLocation(i).Exists()) << i;
        EXPECT_TRUE(SaveKeys::DroppedBackpackList(i).Exists()) << "unread past the count";
    }
    Restart();
    EXPECT_EQ(Bags().size(), 1u);
    EXPECT_TRUE(Pickups().empty());
}

TEST_F(GameSave, ABagGoneFromItsPlaceInTheListDoesNotComeBack) {
    DropBag(kFloorRow, 58, {E::Lead});
    DropBag(kFloorRow, 60, {E::Gold});
    manager->SaveGame();
    Object::Destroy(manager->droppedBackpackLocationList[0].get());
    manager->SaveGame();
    EXPECT_EQ(SaveKeys::droppedBackpackListCount.Load(), 2);
    EXPECT_FALSE(SaveKeys::DroppedBackpackLocation(0).Exists());
    Restart();
    ASSERT_EQ(Bags().size(), 1u);
    EXPECT_EQ(Bags()[0]->backpackList, std::vector<E>{E::Gold});
}

// Damaged saved values cost a logged error each and never stop the load.
TEST_F(GameSave, DamagedPickupsAndBagCountsLoadWhatTheyCan) {
    ts().PaintTile(53, 70, OreTile(E::Artifact));
    manager->SaveGame();
    SaveKeys::artifactList.Save({Vector3(NAN, 0.0f, 0.0f), Centre(53, 70)});
    SaveKeys::oreList.Save({{Centre(kFloorRow, 60), E::Iron, {}},
                            {Centre(kFloorRow, 61), static_cast<E>(40), {}},
                            {Centre(kFloorRow, 62), E::_Invalid, {}},
                            {Vector3(NAN, 0.0f, 0.0f), E::Gold, {}}});
    SaveKeys::droppedBackpackListCount.Save(2000000000);
    SaveKeys::DroppedBackpackLocation(0).Save(Centre(kFloorRow, 58));
    SaveKeys::DroppedBackpackList(0).Save({E::Lead});
    SaveKeys::DroppedBackpackLocation(999).Save(Centre(kFloorRow, 59));
    SaveKeys::DroppedBackpackList(999).Save({E::Gold});
    SaveKeys::DroppedBackpackLocation(1000).Save(Centre(kFloorRow, 60));
    SaveKeys::DroppedBackpackList(1000).Save({E::Gold});
    LogCapture log;
    Restart();
    ASSERT_EQ(Pickups().size(), 1u);
    EXPECT_EQ(Pickups()[0]->type, E::Iron);
    EXPECT_EQ(Bags().size(), 2u) << "indices 0 and 999 of the first 1000";
    EXPECT_EQ(manager->artifactLocationList, std::vector<Vector3>{Centre(53, 70)});
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The world's end message, achievement and cleared flag, by world, once no artefact is left.
TEST_F(GameSave, TheArtefactRuleClearsEachWorld) {
    const struct {
        Level_Enum world;
        const char* message;
        const char* achievement;
    } worlds[] = {
        {Meteor, "Game/METEOR END MESSAGE", "AsteroidMiner"}, {Moon, "Game/MOON END MESSAGE", "MoonMiner"},
        {Star, "Game/STAR END MESSAGE", "StarMiner"},         {Ice, "Game/ICE END MESSAGE", "PlutoMiner"},
        {Cheese, "Game/CHEESE END MESSAGE", "CheeseMiner"},   {Mars, "Game/MARS END MESSAGE", "Rustdelve"},
    };
    for (const auto& w : worlds) {
        SCOPED_TRACE(w.achievement);
        level->currentLevel = w.world;
        DismissMessages();
        achievements->unlocks.clear();
        manager->artifactLocationList = {Centre(60, 60)};
        manager->CheckArtifactsCollected();
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(SaveKeys::LevelCleared(w.world).Exists());

        manager->artifactLocationList.clear();
        manager->CheckArtifactsCollected();
        EXPECT_NE(Localization::Get(w.message), w.message) << "every language has the text";
        EXPECT_EQ(Messages(), std::vector<std::string>{Localization::Get(w.message)});
        EXPECT_EQ(achievements->unlocks, std::vector<std::string>{w.achievement});
        EXPECT_TRUE(SaveKeys::LevelCleared(w.world).Load());
    }
    // Any other level shows and unlocks nothing, but is still marked.
    level->currentLevel = _LevelSelect;
    DismissMessages();
    achievements->unlocks.clear();
    manager->CheckArtifactsCollected();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(achievements->unlocks.empty());
    EXPECT_TRUE(SaveKeys::LevelCleared(_LevelSelect).Load());
}

TEST_F(GameSave, AClearedWorldIsClearedAgainOnEveryLoad) {
    manager->artifactLocationList.clear();
    manager->SaveGame();
    for (int visit = 0; visit < 2; ++visit) {
        Restart();
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_EQ(achievements->unlocks, std::vector<std::string>{"AsteroidMiner"});
    }
}

// Neither the tutorial nor a challenge level is saved, loaded or cleared.
TEST_F(GameSave, NothingIsSavedLoadedOrClearedInTheTutorialOrAChallenge) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "challenge");
        level->tutorialLevel = tutorial;
        level->challengeLevel = !tutorial;
        inventory->cash = 5;
        manager->artifactLocationList.clear();
        const Files before = FilesIn(folder);
        manager->SaveGame();
        manager->CheckArtifactsCollected();
        EXPECT_EQ(FilesIn(folder), before);
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(achievements->unlocks.empty());
        SaveStore::SaveInt("SG1.dat?tag=cash", 999);
        manager->LoadGame();
        EXPECT_EQ(inventory->cash, 5);
        SaveStore::Delete("SG1.dat?tag=cash");
    }
}

// A level file without a map makes a new mine, whose own artefacts stand; the file's list (here
// empty: everything was found in the old mine) would clear the world at once.
TEST_F(GameSave, ANewMineInPlaceOfALostMapKeepsItsArtefacts) {
    manager->artifactLocationList.clear();
    manager->SaveGame();
    SaveKeys::TileDataList.Delete();
    Restart();
    EXPECT_TRUE(manager->mapGeneratedInPlaceOfSave);
    EXPECT_FALSE(manager->artifactLocationList.empty());
    EXPECT_EQ(manager->artifactLocationList, mine.mineGenerator->FindArtifactsForBadSaveFile());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(achievements->unlocks.empty());
}

// A level file saved without an artefact list rebuilds it from the map.
TEST_F(GameSave, AMissingArtefactListIsRebuiltFromTheMap) {
    ts().PaintTile(53, 70, OreTile(E::Artifact));
    manager->SaveGame();
    SaveKeys::artifactList.Delete();
    Restart();
    const std::vector<Vector3> found = mine.mineGenerator->FindArtifactsForBadSaveFile();
    EXPECT_EQ(manager->artifactLocationList, found);
    EXPECT_NE(std::find(found.begin(), found.end(), Centre(53, 70)), found.end());
}

// The save button saves only once saving is enabled, then says so; the launch saves first, so its own
// "levelSelect" of true is the slot's newest record and the way back leads to the level select.
TEST_F(GameSave, TheSaveAndLaunchButtonsSaveTheGameFirst) {
    manager->savingEnabled = false;
    hud->OnClick_SaveButton();
    EXPECT_FALSE(SaveKeys::level.Exists()) << "saving is not enabled yet";
    EXPECT_TRUE(Played().empty());

    manager->savingEnabled = true;
    inventory->cash = 321;
    hud->OnClick_SaveButton();
    EXPECT_EQ(SaveKeys::cash.Load(), 321);
    EXPECT_TRUE(SaveKeys::playerLocation.Exists());
    EXPECT_EQ(manager->floatingText->messages(), std::vector<std::string>{Localization::Get("Game/GAME SAVED")});
    EXPECT_EQ(Played(), std::vector<std::string>{"Unlock"});

    // The launch does not wait for saving to be enabled.
    manager->savingEnabled = false;
    inventory->cash = 654;
    level->levelSelectScreen = false;
    hud->OnClick_LaunchButton();
    EXPECT_EQ(SaveKeys::cash.Load(), 654);
    EXPECT_TRUE(level->levelSelectScreen);
    EXPECT_TRUE(SaveKeys::levelSelect.Load());
    const SaveFile slot(folder.Bytes("SG1.dat"));
    ASSERT_FALSE(slot.Records().empty());
    EXPECT_EQ(slot.Records()[0].tag, "levelSelect");
}

}  // namespace
}  // namespace lodestar
