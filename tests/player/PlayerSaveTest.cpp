/*
 * Checks the player's save data in both directions: what the hub's components write to the slot
 * file, and what they restore from it. RecordEncoder builds the expected or deliberately damaged
 * bytes by hand, so a mistake shared by the game's writer and reader cannot hide. The tests set
 * fields on the components, save, then compare the file or load again, in some cases after
 * NewHub() has replaced the components so that values can only come from the file. The golden
 * fixture links two tests: one proves that its bytes match the layout, the other dumps it with the
 * save tool.
 */
#include "game/SaveKeys.h"

#include "player/PlayerTestWorld.h"

#include <sys/wait.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lodestar {
namespace {

using E = InventoryItem_Enum;

// Writes save records straight from the file layout, independent of the game's writer: tag marker,
// the tag with its 7-bit length, the length of the rest, an optional collection kind, the type
// marker and hash, the payload, the terminator.
class RecordEncoder {
public:
    static constexpr uint32_t kInt = 0xE2A80856, kBool = 0xAD4D7C9C, kEnum = 0x84AE0090, kStats = 0xD2D0996A;
    static constexpr uint8_t kList = 0x53;

    // Least significant byte first, whatever the host's byte order: 4321 is 0x10E1 and becomes E1
    // 10 00 00.
    static std::vector<uint8_t> Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

    // The body is built first because its length has to be written before it. For "cash" with an
    // int payload the body is 1 + 4 + 4 + 1 = 10 bytes and the whole record 1 + 1 + 4 + 4 + 10 =
    // 20. A negative kind means a plain value and writes no kind byte.
    static std::vector<uint8_t> Record(const std::string& tag, uint32_t hash, const std::vector<uint8_t>& payload,
                                       int kind = -1) {
        std::vector<uint8_t> body;
        if (kind >= 0) body.push_back(uint8_t(kind));
        body.push_back(0xFF);
        Append(body, Le32(hash));
        Append(body, payload);
        body.push_back(0x7B);
        std::vector<uint8_t> record = {0x7E};
        // Low seven bits go first, and the high bit says that another byte follows: a length of
        // 200 would be C8 01. The exit test sits after the push so that a length of zero still
        // writes one byte.
        for (size_t n = tag.size();; n >>= 7) {
            record.push_back(uint8_t((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            if (n <= 0x7F) break;
        }
        record.insert(record.end(), tag.begin(), tag.end());
        Append(record, Le32(uint32_t(body.size())));
        Append(record, body);
        return record;
    }

    // Records in the order they were saved; the file holds the newest first.
    static std::vector<uint8_t> File(const std::vector<std::vector<uint8_t>>& saved) {
        std::vector<uint8_t> file;
        // Walks backwards so that callers can list records in the order of the save calls.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) Append(file, *it);
        return file;
    }

private:
    static void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& part) {
        out.insert(out.end(), part.begin(), part.end());
    }
};

// Indexed like the inventory table: entry i is the tag of row i. The order matters, because the
// byte comparison expects row i's count under tag i and the records in this sequence.
const std::vector<std::string> kItemTags = {
    "NumLadders", "NumSupports", "NumBridges", "NumElevators", "NumExplosiveTips", "NumPBots", "NumDynamite",
    "NumTeleporters", "NumParachutes", "NumHelmetSpikes", "NumO2Refills", "NumFuelRefills", "NumO2Stations",
    "NumFuelStations", "NumStores", "NumEnergyDrinks", "NumPlaceholder0", "NumSaw", "OwnRunningShoes",
    "OwnJetPack", "OwnStonePickaxe", "OwnZirconiaPickaxe", "NumArtifactRadar", "OwnFloppyDisk", "OwnJump",
    "OwnDoubleJump", "OwnMiningLaser", "OwnMiningLaserCharge", "OwnCreditDoubler", "OwnGodMode",
    "OwnInfiniteFuel", "OwnRobotSkin", "OwnPirateSkin", "OwnNinjaSkin", "OwnZombieSkin", "OwnAlienSkin",
    "OwnInfiniteCredits"};

// A file that cannot be opened gives an empty vector, so a missing fixture shows up as a failed
// comparison.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kFixture = LODESTAR_TEST_DIR "/golden/player/SG1.dat";

class PlayerSaveTest : public PlayerWorld {
protected:
    // Throws the hub and its components away and builds new ones, as the next level scene would.
    void NewHub() {
        // The step runs between destroying and building so that the engine can deal with the old
        // hub first. BuildHub() then points the fixture's members at the new components; pointers
        // or references a test took from the old hub must not be used afterwards. The character
        // and the save folder stay.
        Object::Destroy(player->gameObject());
        engine.Step();
        BuildHub();
    }

    void Load() {
        inventory->LoadInventory();
        upgrades->LoadUpgrades();
        backpack->LoadBackpack();
    }
};

// The expected file is assembled first, checked against the fixture, and only then produced by the
// game from equal values. The pushes into saved must follow the order of the save calls further
// down, since the file's record order depends on it.
TEST_F(PlayerSaveTest, TheSlotFileIsWrittenByteForByteAsTheRecordLayoutSays) {
    std::vector<std::vector<uint8_t>> saved;
    saved.push_back(RecordEncoder::Record("cash", RecordEncoder::kInt, RecordEncoder::Le32(4321)));
    for (size_t i = 0; i < kItemTags.size(); ++i)
        saved.push_back(RecordEncoder::Record(kItemTags[i], RecordEncoder::kInt, RecordEncoder::Le32(uint32_t(i + 2))));
    saved.push_back(RecordEncoder::Record("explosiveTipArmed", RecordEncoder::kBool, {1}));
    // Stored levels count from zero: the six tags get 1 to 6, which match Level2 to Level7 set on
    // the components below.
    int32_t level = 1;
    for (const char* tag :
         {"BackpackLevel", "O2TankLevel", "FlashlightLevel", "PrecisionLevel", "StrengthLevel", "FuelTankLevel"})
        saved.push_back(RecordEncoder::Record(tag, RecordEncoder::kEnum, RecordEncoder::Le32(uint32_t(level++))));
    // After the leading zero byte comes the number of elements, 3, and then the ores themselves: 6
    // is Gold, 19 Artifact and 22 BigBox.
    std::vector<uint8_t> ores = {0x00};
    for (uint32_t v : {3u, 6u, 19u, 22u}) {
        auto bytes = RecordEncoder::Le32(v);
        ores.insert(ores.end(), bytes.begin(), bytes.end());
    }
    saved.push_back(RecordEncoder::Record("backpackList", RecordEncoder::kEnum, ores, RecordEncoder::kList));
    std::vector<uint8_t> stats;
    for (uint32_t i = 0; i < 49; ++i) {
        // Value 8 is the record's one float, maxRagdollDistance, so it carries the bits of 12.5.
        // The others are multiples of 11, from 11 up to 539 for the last, so each value identifies
        // its position.
        auto bytes = RecordEncoder::Le32(i == 8 ? std::bit_cast<uint32_t>(12.5f) : (i + 1) * 11);
        stats.insert(stats.end(), bytes.begin(), bytes.end());
    }
    saved.push_back(RecordEncoder::Record("stats", RecordEncoder::kStats, stats));
    std::vector<uint8_t> expected = RecordEncoder::File(saved);
    // Stops here if the fixture is off, because the dump test reads the same file and relies on
    // these values.
    ASSERT_EQ(ReadFile(kFixture), expected) << "the fixture in tests/golden/player is not the layout's";

    inventory->cash = 4321;
    for (size_t i = 0; i < inventory->inventory.size(); ++i) inventory->inventory[i].num = int32_t(i + 2);
    inventory->ExplosiveTipArmed = true;
    backpack->SetBackpackUpgradeLevel(BackpackLevel_ENUM::Level2);
    o2->SetO2TankUpgradeLevel(O2TankLevel_ENUM::Level3);
    flashlight->SetFlashlightUpgradeLevel(FlashlightLevel_ENUM::Level4);
    precision->SetPrecisionUpgradeLevel(PrecisionLevel_ENUM::Level5);
    strength->SetStrengthUpgradeLevel(StrengthLevel_ENUM::Level6);
    fuel->SetFuelTankUpgradeLevel(FuelTankLevel_ENUM::Level7);
    backpack->backpackList = {TileOre_ENUM::Gold, TileOre_ENUM::Artifact, TileOre_ENUM::BigBox};
    PlayerStatistics record;
    std::array<uint32_t, 49> words;
    for (uint32_t i = 0; i < 49; ++i) words[i] = i == 8 ? std::bit_cast<uint32_t>(12.5f) : (i + 1) * 11;
    // The cast compiles only while the record is exactly 49 words of four bytes; adding a field
    // means updating the counts here.
    record = std::bit_cast<PlayerStatistics>(words);

    // Inventory, upgrades, backpack, statistics: the same sequence as the expected records.
    // Swapping two calls would keep the values but move their records in the file.
    inventory->SaveInventory();
    upgrades->SaveUpgrades();
    backpack->SaveBackpack();
    SaveKeys::stats.Save(record);
    EXPECT_EQ(folder.Bytes("SG1.dat"), expected);
    // No teleporter node is out, so the level file gets nothing.
    EXPECT_FALSE(std::filesystem::exists(folder.File("SG1L0.dat")));
}

TEST_F(PlayerSaveTest, TheSaveToolDumpsTheFixturesStatisticsByNameAndTheBackpackAsOres) {
    std::string out = folder.File("dump.txt").string();
    // Paths are in single quotes so that spaces in them survive the shell.
    std::string command = "'" LODESTAR_BINARY_DIR "/lodestar-save' dump '" + kFixture + "' >'" + out + "'";
    int status = std::system(command.c_str());
    // A status from system() must be unpacked: WIFEXITED rules out death by a signal before the
    // exit code is read.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    std::string dump = text.str();
    // Finding the text at position 0 makes this a starts-with check. Statistics were saved last,
    // so they lead the dump.
    EXPECT_EQ(dump.rfind("stats value PlayerStatistics {cloneCount=11 totalCashEarned=22 totalCashSpent=33 ", 0), 0u)
        << dump;
    // Samples from the middle and the end catch names that slipped against values:
    // collectibleMined is value 31, hence 32 * 11 = 352, and energyDrinkUsed is value 48, hence
    // 539.
    for (const char* field : {" maxRagdollDistance=12.5 ", " totalTilesMined=110 ", " collectibleMined=352 ",
                              " energyDrinkUsed=539}\n"})
        EXPECT_NE(dump.find(field), std::string::npos) << field;
    EXPECT_NE(dump.find("\nbackpackList list enum Gold Artifact BigBox\n"), std::string::npos) << dump;
    // The dump prints the stored number, so Level7 appears as 6. The newlines on both sides pin
    // the whole line.
    EXPECT_NE(dump.find("\nFuelTankLevel value enum 6\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\ncash value int 4321\n"), std::string::npos) << dump;
}

TEST_F(PlayerSaveTest, EveryInventoryUpgradeAndBackpackValueComesBackInAFreshHub) {
    inventory->cash = 98765;
    // Counts run 1, 4, 7 and so on: none is zero, so every item is owned, and no two rows are
    // equal, so mixed-up tags would show.
    for (size_t i = 0; i < inventory->inventory.size(); ++i) inventory->inventory[i].num = int32_t(3 * i + 1);
    inventory->ExplosiveTipArmed = true;
    backpack->SetBackpackUpgradeLevel(BackpackLevel_ENUM::Level9);
    o2->SetO2TankUpgradeLevel(O2TankLevel_ENUM::Level2);
    flashlight->SetFlashlightUpgradeLevel(FlashlightLevel_ENUM::Level4);
    precision->SetPrecisionUpgradeLevel(PrecisionLevel_ENUM::Level6);
    strength->SetStrengthUpgradeLevel(StrengthLevel_ENUM::_MaxLevel);
    fuel->SetFuelTankUpgradeLevel(FuelTankLevel_ENUM::Level8);
    backpack->backpackList = {TileOre_ENUM::Emerald, TileOre_ENUM::Iron, TileOre_ENUM::Collectible};
    inventory->SaveInventory();
    upgrades->SaveUpgrades();
    backpack->SaveBackpack();
    // Copied before NewHub(), which destroys the inventory that holds the original.
    std::vector<InventoryItem> table = inventory->inventory;

    NewHub();
    LogCapture log;
    Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(inventory->cash, 98765);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(inventory->inventory[i].num, table[i].num) << table[i].saveString;
    EXPECT_TRUE(inventory->ExplosiveTipArmed);
    EXPECT_EQ(backpack->currBackpackLevel, BackpackLevel_ENUM::Level9);
    EXPECT_EQ(backpack->currBackpackSize, 50);
    EXPECT_EQ(o2->currO2TankLevel, O2TankLevel_ENUM::Level2);
    EXPECT_EQ(flashlight->currFlashlightLevel, FlashlightLevel_ENUM::Level4);
    EXPECT_EQ(precision->currPrecisionLevel, PrecisionLevel_ENUM::Level6);
    EXPECT_EQ(strength->currStrengthLevel, StrengthLevel_ENUM::_MaxLevel);
    EXPECT_EQ(fuel->currFuelTankLevel, FuelTankLevel_ENUM::Level8);
    EXPECT_EQ(backpack->backpackList, (std::vector<TileOre_ENUM>{TileOre_ENUM::Emerald, TileOre_ENUM::Iron,
                                                                 TileOre_ENUM::Collectible}));
    // Owned abilities come back with the load.
    EXPECT_TRUE(player->helmetSpikeGO->activeSelf());
}

// With nothing saved, cash is reset to 100 even though it was 7, while item counts keep what the
// table held before the load: 4 dynamite as set here and the 10 ladders of a new table.
TEST_F(PlayerSaveTest, AnEmptySlotKeepsTheTableAndAHundredCredits) {
    inventory->Row(E::Dynamite).num = 4;
    inventory->cash = 7;
    Load();
    EXPECT_EQ(inventory->cash, 100);
    EXPECT_EQ(inventory->Row(E::Dynamite).num, 4);
    EXPECT_EQ(inventory->Row(E::Ladder).num, 10);
    EXPECT_FALSE(inventory->ExplosiveTipArmed);
    EXPECT_EQ(backpack->currBackpackSize, 10);
}

TEST_F(PlayerSaveTest, OldRadarAndSawFlagsBecomeCountsAndGoAtTheNextSave) {
    struct Case {
        int32_t oldRadar, oldSaw;
        int32_t radars, sawUses;
    };
    // Any positive radar flag gives 2 radars, so 3 does too; a saw flag of 1 gives 10 uses, which
    // GetItemCount reports as 10 / 5 = 2 saws. Zero and negative flags give 0. The rows still hold
    // the previous case's counts, so the zeros also prove that the load overwrites them.
    for (const Case& c : std::vector<Case>{{1, 1, 2, 10}, {3, 0, 2, 0}, {0, -2, 0, 0}}) {
        SaveKeys::OwnArtifactRadar.Save(c.oldRadar);
        SaveKeys::OwnSaw.Save(c.oldSaw);
        inventory->LoadInventory();
        EXPECT_EQ(inventory->Row(E::ArtifactRadar).num, c.radars) << c.oldRadar;
        EXPECT_EQ(inventory->Row(E::Saw).num, c.sawUses) << c.oldSaw;
        EXPECT_EQ(inventory->GetItemCount(E::Saw), c.sawUses / 5);
    }
    // Their own tags win over the old flags.
    SaveKeys::ItemCount(E::Saw).Save(3);
    inventory->LoadInventory();
    EXPECT_EQ(inventory->Row(E::Saw).num, 3);

    // Saving finishes the conversion: the old tags are removed and the counts stand under their
    // own tags, so the flags cannot be applied again.
    inventory->SaveInventory();
    EXPECT_FALSE(SaveKeys::OwnArtifactRadar.Exists());
    EXPECT_FALSE(SaveKeys::OwnSaw.Exists());
    EXPECT_TRUE(SaveKeys::ItemCount(E::ArtifactRadar).Exists());
}

TEST_F(PlayerSaveTest, TheSwitchesOfOwnedItemsComeBack) {
    inventory->Row(E::GodMode).num = 1;
    inventory->Row(E::InfiniteFuel).num = 1;
    inventory->Row(E::RunningShoes).num = 1;
    inventory->LoadInventory();
    // Owned and never saved: on. The shoes are left as they are.
    EXPECT_TRUE(player->godModeActive);
    EXPECT_TRUE(player->infFuelActive);
    EXPECT_FALSE(controller->movement.alwaysRun);

    // The saved switch now decides in both directions: it turns two owned items off and the shoes
    // on.
    SaveKeys::godModeActive.Save(false);
    SaveKeys::infFuelActive.Save(false);
    SaveKeys::runningShoesActive.Save(true);
    inventory->LoadInventory();
    EXPECT_FALSE(player->godModeActive);
    EXPECT_FALSE(player->infFuelActive);
    EXPECT_TRUE(controller->movement.alwaysRun);

    // Without the items the saved switches mean nothing.
    player->godModeActive = false;
    // The switch is cleared beforehand and saved as on, so a load that ignored ownership would
    // turn it on here.
    SaveKeys::godModeActive.Save(true);
    inventory->Row(E::GodMode).num = 0;
    inventory->LoadInventory();
    EXPECT_FALSE(player->godModeActive);
}

TEST_F(PlayerSaveTest, ATeleporterNodeIsKeptEvenWhereTheMineNowRefusesOne) {
    inventory->surfaceTeleporter = GameObject::Create("SurfaceTeleporter");
    inventory->surfaceTeleporter->SetActive(false);
    // A negative column lies outside any ordinary grid, yet the load must take the index as it is
    // and show the surface teleporter.
    SaveKeys::tp_row.Save(12);
    SaveKeys::tp_col.Save(-3);
    LogCapture log;
    inventory->LoadInventory();
    EXPECT_TRUE(log.Contains("Teleport Node Pos:  row = 12 col: -3"));
    EXPECT_TRUE(inventory->teleportActive);
    EXPECT_EQ(inventory->teleportNodeIndex, TileIndex(12, -3));
    EXPECT_TRUE(inventory->surfaceTeleporter->activeSelf());

    // With the tags deleted, the save can only get 12 and -3 back from the node held in memory.
    SaveKeys::tp_row.Delete();
    SaveKeys::tp_col.Delete();
    inventory->SaveInventory();
    EXPECT_EQ(SaveKeys::tp_row.LoadIfPresent(), 12);
    EXPECT_EQ(SaveKeys::tp_col.LoadIfPresent(), -3);

    // One tag alone is no node; with none out the save removes both.
    NewHub();
    // Leaves the row tag on its own. The fresh hub has no node, so the load must not make one from
    // half a position, and the save must clear the leftover.
    SaveKeys::tp_col.Delete();
    inventory->LoadInventory();
    EXPECT_FALSE(inventory->teleportActive);
    inventory->SaveInventory();
    EXPECT_FALSE(SaveKeys::tp_row.Exists());
}

TEST_F(PlayerSaveTest, DamagedValuesLoadTheirDefaultsWithOneErrorEachAndNothingElseIsLost) {
    // A statistics record with the right type but a payload two bytes short, between sound records.
    std::vector<uint8_t> shortStats(194, 0x11);
    std::vector<std::vector<uint8_t>> saved = {
        RecordEncoder::Record("cash", RecordEncoder::kInt, RecordEncoder::Le32(555)),
        RecordEncoder::Record("stats", RecordEncoder::kStats, shortStats),
        RecordEncoder::Record("O2TankLevel", RecordEncoder::kEnum, RecordEncoder::Le32(10)),
        RecordEncoder::Record("StrengthLevel", RecordEncoder::kEnum, RecordEncoder::Le32(uint32_t(-1))),
        RecordEncoder::Record("BackpackLevel", RecordEncoder::kEnum, RecordEncoder::Le32(4)),
        RecordEncoder::Record("NumDynamite", RecordEncoder::kInt, RecordEncoder::Le32(uint32_t(-7))),
        RecordEncoder::Record("NumLadders", RecordEncoder::kInt, RecordEncoder::Le32(33)),
        RecordEncoder::Record("backpackList", RecordEncoder::kEnum,
                              {0, 3, 0, 0, 0, 6, 0, 0, 0, 99, 0, 0, 0, 19, 0, 0, 0}, RecordEncoder::kList),
    };
    // The five faults are the short statistics, level 10, level -1, the count of -7 and ore 99 in
    // the list; cash, ladders and the backpack level are sound.
    folder.Write("SG1.dat", RecordEncoder::File(saved));
    // Levels other than the lowest are set first, so that keeping the current level can be told
    // apart from resetting it when the stored one is out of range.
    o2->SetO2TankUpgradeLevel(O2TankLevel_ENUM::Level2);
    strength->SetStrengthUpgradeLevel(StrengthLevel_ENUM::Level3);

    LogCapture log;
    Load();
    // This read has to come before the errors are counted, as the damaged statistics account for
    // one of the five. The short payload yields a new record, not a partly filled one.
    EXPECT_EQ(SaveKeys::stats.Load().cloneCount, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 5) << testing::PrintToString(log.Lines(LogLevel::Error));
    EXPECT_EQ(inventory->cash, 555);
    EXPECT_EQ(inventory->Row(E::Ladder).num, 33);
    EXPECT_EQ(inventory->Row(E::Dynamite).num, 0);
    EXPECT_EQ(o2->currO2TankLevel, O2TankLevel_ENUM::Level2);
    EXPECT_EQ(strength->currStrengthLevel, StrengthLevel_ENUM::Level3);
    // Stored level 4 is Level5, with room for 30. In the list only ore 99 is dropped; Artifact,
    // which follows it, is kept.
    EXPECT_EQ(backpack->currBackpackSize, 30);
    EXPECT_EQ(backpack->backpackList, (std::vector<TileOre_ENUM>{TileOre_ENUM::Gold, TileOre_ENUM::Artifact}));
}

}  // namespace
}  // namespace lodestar
