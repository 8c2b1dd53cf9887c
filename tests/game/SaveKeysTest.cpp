/*
 * Checks which file, tag, collection kind and value type a save key uses, and what it reads as
 * when the stored value is missing or unusable. The fixture puts the game in slot 2 on level 4, so
 * keys resolve to global.dat, SG2.dat or SG2L4.dat unless a call passes its own address. Some
 * tests save through a key and then inspect the raw record. Others plant a raw record through
 * SaveStore by its identifier and read it back through the key, which is how values a key would
 * not normally hold get into a file.
 */
#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "game/SaveTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SaveTypeHash.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace lodestar {
namespace {

class SaveKeysTest : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the save folder and the engine already
    // exist when the LevelManager is created.
    SaveKeysTest() {
        RegisterSaveTypes();
        levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        // Slot 2 and level 4 are both non-zero and differ from each other, so a file name that
        // mixed them up or fell back to zero would not match SG2L4.dat.
        levels->saveSlot = 2;
        levels->currentLevel = Cheese;
    }

    // The file a key's record went to, with the record's collection kind and value-type hash.
    struct Written {
        std::string file;
        uint8_t kind = 0;
        // The entry's hash cut to its low 32 bits, the width of the constants in the expected
        // table.
        uint32_t hash = 0;
    };
    // Saves the key's own absent value, finds which of the three files now holds the tag, then
    // deletes the record. The value itself is irrelevant here: only the place and the type of the
    // record are reported.
    template <class T>
    Written Write(const SaveKey<T>& key) {
        EXPECT_TRUE(key.Save(key.absent())) << key.tag();
        // The search goes by tag alone and stops at the first hit, so a tag left over in an
        // earlier file would hide the one just written.
        for (const char* file : {"global.dat", "SG2.dat", "SG2L4.dat"}) {
            std::string error;
            std::optional<SaveFile> saved = SaveStore::ReadFile(file, error);
            // A file that can't be read is skipped, since early in the table some of the three
            // have not been written yet.
            if (!saved) continue;
            if (const SaveEntry* entry = saved->Find(key.tag())) {
                // The kind and hash are copied out before the delete, so the result does not
                // depend on the parsed file, which goes out of scope here.
                Written written{file, entry->kind, static_cast<uint32_t>(entry->hash)};
                EXPECT_TRUE(key.Delete()) << key.tag();
                return written;
            }
        }
        // Reached only when none of the three files has the tag. The empty result then fails the
        // file comparison as well, which names the row.
        ADD_FAILURE() << key.tag() << " was written nowhere";
        return {};
    }

    // Members are built in this order and destroyed in reverse, so the folder outlives the engine
    // and anything the engine still does while shutting down.
    SaveTestFolder folder;
    Engine engine;
    // Not owned: the fixture never deletes it, and tests use it only to change the slot and the
    // mode flags.
    LevelManager* levels = nullptr;
};

// Written as literals instead of being taken from the save code, so a changed constant there shows
// up as a failure here and not as a silent change of the file format.
constexpr uint8_t kValue = 0x00, kList = 0x53, kArray = 0x51;
// All enum types share the one hash kEnum, as the rows for skin, level and BackpackLevel show. The
// type check therefore can't tell one enum from another, which leaves range checks as the guard on
// enum values.
constexpr uint32_t kBool = 0xAD4D7C9C, kInt = 0xE2A80856, kLong = 0xBB565D87, kFloat = 0x6E3ED76B,
                   kByte = 0x369FC2DB, kString = 0xFDE9F1EE, kEnum = 0x84AE0090, kVector3 = 0xEC66DC46,
                   kVector2 = 0xB59A00D5, kOreData = 0xD2DA72F0, kStats = 0xD2D0996A, kTileData = 0x1ACDB30A,
                   kTileDataFoW = 0x8160E535;

TEST_F(SaveKeysTest, EveryTagOfTheCatalogueLivesInItsFileWithItsType) {
    using namespace SaveKeys;
    // Holds what was found next to what was expected, so all the saving is finished before the
    // first comparison.
    struct Row {
        Written written;
        const char* tag;
        const char* file;
        uint8_t kind;
        uint32_t hash;
    };
    // A braced list is evaluated from left to right, so the writes happen in table order, and each
    // one removes its record before the next. A new key needs a row here. Keys made by a function,
    // such as LevelCleared or DroppedBackpackList, are sampled with a few arguments:
    // DroppedBackpackList(3) must give droppedBackpackList3.
    const std::vector<Row> rows = {
        {Write(LaunchedOnce), "LaunchedOnce", "global.dat", kValue, kBool},
        {Write(muteSFX), "muteSFX", "global.dat", kValue, kBool},
        {Write(tapControls), "tapControls", "global.dat", kValue, kBool},
        {Write(tapControlsAutoMine), "tapControlsAutoMine", "global.dat", kValue, kBool},
        {Write(skin), "skin", "global.dat", kValue, kEnum},
        {Write(RewardTime), "RewardTime", "global.dat", kValue, kLong},
        {Write(RewardCountTime), "RewardCountTime", "global.dat", kValue, kLong},
        {Write(RewardCount), "RewardCount", "global.dat", kValue, kInt},
        {Write(freeCreditFacebook), "freeCreditFacebook", "global.dat", kValue, kBool},
        {Write(freeCreditTime), "freeCreditTime", "global.dat", kValue, kLong},
        {Write(saveDataSchema), "saveDataSchema", "SG2.dat", kValue, kInt},
        {Write(level), "level", "SG2.dat", kValue, kEnum},
        {Write(levelSelect), "levelSelect", "SG2.dat", kValue, kBool},
        {Write(LevelCleared(0)), "level0cleared", "SG2.dat", kValue, kBool},
        {Write(LevelCleared(5)), "level5cleared", "SG2.dat", kValue, kBool},
        {Write(tutorialOffered), "tutorialOffered", "SG2.dat", kValue, kBool},
        {Write(tutorialCleared), "tutorialCleared", "SG2.dat", kValue, kBool},
        {Write(startMessage), "startMessage", "SG2.dat", kValue, kBool},
        {Write(stats), "stats", "SG2.dat", kValue, kStats},
        {Write(godModeActive), "godModeActive", "SG2.dat", kValue, kBool},
        {Write(infFuelActive), "infFuelActive", "SG2.dat", kValue, kBool},
        {Write(runningShoesActive), "runningShoesActive", "SG2.dat", kValue, kBool},
        {Write(cash), "cash", "SG2.dat", kValue, kInt},
        {Write(ItemCount(InventoryItem_Enum::Ladder)), "NumLadders", "SG2.dat", kValue, kInt},
        {Write(ItemCount(InventoryItem_Enum::InfiniteCredits)), "OwnInfiniteCredits", "SG2.dat", kValue, kInt},
        {Write(explosiveTipArmed), "explosiveTipArmed", "SG2.dat", kValue, kBool},
        {Write(OwnArtifactRadar), "OwnArtifactRadar", "SG2.dat", kValue, kInt},
        {Write(OwnSaw), "OwnSaw", "SG2.dat", kValue, kInt},
        {Write(backpackList), "backpackList", "SG2.dat", kList, kEnum},
        {Write(BackpackLevel), "BackpackLevel", "SG2.dat", kValue, kEnum},
        {Write(O2TankLevel), "O2TankLevel", "SG2.dat", kValue, kEnum},
        {Write(FlashlightLevel), "FlashlightLevel", "SG2.dat", kValue, kEnum},
        {Write(PrecisionLevel), "PrecisionLevel", "SG2.dat", kValue, kEnum},
        {Write(StrengthLevel), "StrengthLevel", "SG2.dat", kValue, kEnum},
        {Write(FuelTankLevel), "FuelTankLevel", "SG2.dat", kValue, kEnum},
        {Write(playerLocation), "playerLocation", "SG2L4.dat", kValue, kVector3},
        {Write(playerVelocity), "playerVelocity", "SG2L4.dat", kValue, kVector2},
        {Write(playerO2Level), "playerO2Level", "SG2L4.dat", kValue, kFloat},
        {Write(playerFuelLevel), "playerFuelLevel", "SG2L4.dat", kValue, kFloat},
        {Write(artifactList), "artifactList", "SG2L4.dat", kList, kVector3},
        {Write(oreList), "oreList", "SG2L4.dat", kList, kOreData},
        {Write(droppedBackpackListCount), "droppedBackpackListCount", "SG2L4.dat", kValue, kInt},
        {Write(DroppedBackpackLocation(3)), "droppedBackpackLocation3", "SG2L4.dat", kValue, kVector3},
        {Write(DroppedBackpackList(3)), "droppedBackpackList3", "SG2L4.dat", kList, kEnum},
        {Write(tp_row), "tp_row", "SG2L4.dat", kValue, kInt},
        {Write(tp_col), "tp_col", "SG2L4.dat", kValue, kInt},
        {Write(TileDataList), "TileDataList", "SG2L4.dat", kList, kTileData},
        {Write(BrushGuidList), "BrushGuidList", "SG2L4.dat", kList, kString},
        {Write(FOW), "_FOW", "SG2L4.dat", kArray, kByte},
        {Write(TileDataFoWList), "TileDataFoWList", "SG2L4.dat", kList, kTileDataFoW},
    };
    // Uses EXPECT and not ASSERT, so one run reports every row that is off, each with its tag.
    for (const Row& row : rows) {
        EXPECT_EQ(row.written.file, row.file) << row.tag;
        EXPECT_EQ(row.written.kind, row.kind) << row.tag;
        EXPECT_EQ(row.written.hash, row.hash) << row.tag;
    }
}

// Covers the identifier text, the defaults of keys with nothing saved, and the choice between the
// current address and an explicit one.
TEST_F(SaveKeysTest, DefaultsAndIdentifiersFollowLevelManagerOrTheAddressGiven) {
    EXPECT_EQ(SaveKeys::muteSFX.Id(), "global.dat?tag=muteSFX");
    EXPECT_EQ(SaveKeys::cash.Id(), "SG2.dat?tag=cash");
    EXPECT_EQ(SaveKeys::playerO2Level.Id(), "SG2L4.dat?tag=playerO2Level");
    // An explicit address replaces the LevelManager's slot: {3, 0} gives SG3.dat although the
    // current slot is 2.
    EXPECT_EQ(SaveKeys::level.Id(SaveAddress{3, 0}), "SG3.dat?tag=level");
    EXPECT_EQ(SaveKeys::LevelCleared(4).Id(), "SG2.dat?tag=level4cleared");

    // Started before the reads below, so that the error count covers them.
    LogCapture log;
    EXPECT_EQ(SaveKeys::cash.Load(), 100);
    // The default depends on the item: 10 for ladders but 0 for the saw, although both come from
    // ItemCount.
    EXPECT_EQ(SaveKeys::ItemCount(InventoryItem_Enum::Ladder).Load(), 10);
    EXPECT_EQ(SaveKeys::ItemCount(InventoryItem_Enum::Saw).Load(), 0);
    EXPECT_TRUE(SaveKeys::godModeActive.Load());
    EXPECT_TRUE(SaveKeys::tapControlsAutoMine.Load());
    EXPECT_EQ(SaveKeys::skin.Load(), CharacterSkin_ENUM::Default);
    EXPECT_EQ(SaveKeys::stats.Load().totalTilesMined, 0);
    // Load hides absence behind the default, while LoadIfPresent and Exists reveal it. Callers
    // that must tell "never saved" from "saved as the default" need one of the latter two.
    EXPECT_FALSE(SaveKeys::playerO2Level.LoadIfPresent());
    EXPECT_FALSE(SaveKeys::level.Exists());
    // Absence is no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    ASSERT_TRUE(SaveKeys::cash.Save(250));
    // Slot 2 now holds 250 and slot 3 holds 7 under the same tag, so the loads below show which
    // file was read.
    ASSERT_TRUE(SaveKeys::cash.Save(7, SaveAddress{3, 0}));
    EXPECT_EQ(SaveKeys::cash.Load(), 250);
    EXPECT_EQ(SaveKeys::cash.Load(SaveAddress{3, 0}), 7);
    // The key looks up the slot at each call and does not keep the one it first saw: the same Load
    // now yields 7 instead of 250.
    levels->saveSlot = 3;
    EXPECT_EQ(SaveKeys::cash.Load(), 7);
    EXPECT_TRUE(SaveKeys::cash.Delete());
    EXPECT_FALSE(SaveKeys::cash.Exists());
    // The delete went to slot 3 only, so slot 2 must still have its record.
    EXPECT_TRUE(SaveKeys::cash.Exists(SaveAddress{2, 0}));
}

// Each case plants one bad record and reads it once. The key has to treat it as absent and log
// exactly one error, unlike a record that is really missing, which logs none.
TEST_F(SaveKeysTest, DamagedMismatchedOrOutOfRangeValuesReadAsAbsentWithOneError) {
    struct Case {
        const char* what;
        std::function<void()> write;
        // Must do a single read, because a second one would log again and break the count of one.
        // It tests either for the key's default or for an empty LoadIfPresent.
        std::function<bool()> readsAbsent;
    };
    // The cases cover a wrong type, a wrong collection kind, numbers below zero, enum values just
    // past the end or negative, and floats that are not finite. Enum counts such as _NUM_LEVELS
    // serve as the first invalid value: with 6 levels the valid ones are 0 to 5.
    const std::vector<Case> cases = {
        {"cash saved as a float", [] { SaveStore::SaveFloat("SG2.dat?tag=cash", 5.0f); },
         [] { return SaveKeys::cash.Load() == 100; }},
        {"negative cash", [] { SaveStore::SaveInt("SG2.dat?tag=cash", -1); },
         [] { return SaveKeys::cash.Load() == 100; }},
        {"negative item count", [] { SaveStore::SaveInt("SG2.dat?tag=NumLadders", -3); },
         [] { return !SaveKeys::ItemCount(InventoryItem_Enum::Ladder).LoadIfPresent(); }},
        {"world 6", [] { SaveStore::SaveEnum("SG2.dat?tag=level", _NUM_LEVELS); },
         [] { return !SaveKeys::level.LoadIfPresent(); }},
        {"skin 7", [] { SaveStore::SaveEnum("global.dat?tag=skin", CharacterSkin_ENUM::Num_Skins); },
         [] { return SaveKeys::skin.Load() == CharacterSkin_ENUM::Default; }},
        {"gear level 10", [] { SaveStore::SaveEnum("SG2.dat?tag=O2TankLevel", static_cast<O2TankLevel_ENUM>(10)); },
         [] { return !SaveKeys::O2TankLevel.LoadIfPresent(); }},
        {"gear level -1",
         [] { SaveStore::SaveEnum("SG2.dat?tag=BackpackLevel", static_cast<BackpackLevel_ENUM>(-1)); },
         [] { return !SaveKeys::BackpackLevel.LoadIfPresent(); }},
        {"O2 level not a number",
         [] { SaveStore::SaveFloat("SG2L4.dat?tag=playerO2Level", std::numeric_limits<float>::quiet_NaN()); },
         [] { return !SaveKeys::playerO2Level.LoadIfPresent(); }},
        {"location at infinity",
         [] { SaveStore::SaveVector3("SG2L4.dat?tag=playerLocation", Vector3(0, INFINITY, 0)); },
         [] { return !SaveKeys::playerLocation.LoadIfPresent(); }},
        {"a list where one value belongs", [] { SaveStore::SaveList("SG2.dat?tag=stats", std::vector<int32_t>{1}); },
         [] { return SaveKeys::stats.Load().cloneCount == 0; }},
    };
    for (const Case& c : cases) {
        // An identifier without a tag names the whole file. Clearing all three keeps one case's
        // record from being seen by the next.
        for (const char* file : {"global.dat", "SG2.dat", "SG2L4.dat"}) SaveStore::Delete(file);
        c.write();
        // Created after the write, so only what the read logs is counted, and renewed for each
        // case, so the count starts again from zero.
        LogCapture log;
        EXPECT_TRUE(c.readsAbsent()) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
    }
}

// Unlike a single bad value, a bad element does not make the whole list absent. Of the six values
// written, 23, _Invalid and -5 are dropped, and the other three keep their order.
TEST_F(SaveKeysTest, AnOreListKeepsItsKnownKindsAndDropsTheRestWithOneError) {
    SaveStore::SaveList("SG2.dat?tag=backpackList",
                        std::vector<TileOre_ENUM>{TileOre_ENUM::Gold, static_cast<TileOre_ENUM>(23),
                                                  TileOre_ENUM::BigBox, TileOre_ENUM::_Invalid,
                                                  static_cast<TileOre_ENUM>(-5), TileOre_ENUM::Iron});
    LogCapture log;
    EXPECT_EQ(SaveKeys::backpackList.Load(),
              (std::vector<TileOre_ENUM>{TileOre_ENUM::Gold, TileOre_ENUM::BigBox, TileOre_ENUM::Iron}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The one error carries the number of dropped values, so a long damaged list does not flood
    // the log.
    EXPECT_TRUE(log.Contains("3 unknown values"));
}

TEST_F(SaveKeysTest, WholeFilesAreTestedAndDeletedThroughTheAddress) {
    // Taken while the slot is 2 and the level is 4, which gives the three names checked next.
    SaveAddress here = SaveAddress::Current();
    EXPECT_EQ(here.FileName(SaveFileKind::Global), "global.dat");
    EXPECT_EQ(here.FileName(SaveFileKind::Slot), "SG2.dat");
    EXPECT_EQ(here.FileName(SaveFileKind::Level), "SG2L4.dat");
    EXPECT_FALSE(here.FileExists(SaveFileKind::Level));
    SaveKeys::playerFuelLevel.Save(12.0f);
    // Goes to the slot file, so that the later load can show that deleting the level file left its
    // neighbour alone.
    SaveKeys::startMessage.Save(true);
    EXPECT_TRUE(here.FileExists(SaveFileKind::Level));
    EXPECT_TRUE(here.DeleteFile(SaveFileKind::Level));
    EXPECT_FALSE(here.FileExists(SaveFileKind::Level));
    EXPECT_TRUE(SaveKeys::startMessage.Load());

    // The tutorial and a challenge level borrow a world's files but never read them.
    EXPECT_TRUE(SaveAddress::PlayedWorld());
    levels->tutorialLevel = true;
    EXPECT_FALSE(SaveAddress::PlayedWorld());
    // Cleared again before the other flag is set, so that each flag is shown to be enough by
    // itself.
    levels->tutorialLevel = false;
    levels->challengeLevel = true;
    EXPECT_FALSE(SaveAddress::PlayedWorld());
}

}  // namespace
}  // namespace lodestar
