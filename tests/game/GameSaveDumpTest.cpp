/*
 * Saves records with known content, reads the file back and checks the text lines and problems
 * that GameSaveDump::Describe makes of it. The first test covers how lists and plain values are
 * printed, the second what happens when one record's payload no longer fits its type.
 * RegisterSaveTypes comes before the saving and reading in both.
 */
#include "game/GameSaveDump.h"
#include "game/SaveTypes.h"
#include "platform/save/SaveStore.h"
#include "player/PlayerStatistics.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

TEST(GameSaveDump, BackpackListsReadAsOreNamesAndOtherRecordsAsTheyAre) {
    SaveTestFolder folder;
    RegisterSaveTypes();
    using Ores = std::vector<TileOre_ENUM>;
    // The value 40 has no ore name and must come out as its number.
    SaveStore::SaveList("SG1L2.dat?tag=droppedBackpackList0", Ores{TileOre_ENUM::Ruby, static_cast<TileOre_ENUM>(40)});
    // The suffix is a letter where a list number belongs, so the same Ruby prints as plain 12.
    SaveStore::SaveList("SG1L2.dat?tag=droppedBackpackListX", Ores{TileOre_ENUM::Ruby});
    SaveStore::SaveList("SG1L2.dat?tag=backpackList", Ores{});
    SaveStore::SaveInt("SG1L2.dat?tag=stats", 3);
    std::string error;
    std::optional<SaveFile> file = SaveStore::ReadFile("SG1L2.dat", error);
    ASSERT_TRUE(file) << error;
    SaveDump::Result dump = GameSaveDump::Describe(*file);
    // The record saved last comes first. The empty list ends after its type, and "stats" holding
    // an int prints as an int.
    EXPECT_EQ(dump.lines, (std::vector<std::string>{"stats value int 3", "backpackList list enum",
                                                    "droppedBackpackListX list enum 12",
                                                    "droppedBackpackList0 list enum Ruby 40"}));
    EXPECT_TRUE(dump.problems.empty());
}

TEST(GameSaveDump, ADamagedStatisticsRecordIsReportedAndTheRestStillPrints) {
    SaveTestFolder folder;
    RegisterSaveTypes();
    SaveStore::SaveRecord("SG1.dat?tag=stats", PlayerStatistics());
    SaveStore::SaveInt("SG1.dat?tag=cash", 9);
    std::vector<uint8_t> bytes = folder.Bytes("SG1.dat");
    // The statistics record is the second; drop one payload byte and shorten its length to match.
    size_t stats = bytes.size() - (1 + 6 + 4 + 1 + 4 + 196 + 1);
    // The terms in front of 196 add up to 16, the distance from the record's start to its payload.
    // The four length bytes start after the first two terms, at 1 + 6 = 7.
    bytes.erase(bytes.begin() + stats + 16);
    bytes[stats + 7] -= 1;
    folder.Write("SG1.dat", bytes);
    std::string error;
    std::optional<SaveFile> file = SaveStore::ReadFile("SG1.dat", error);
    // Length and content still agree, so the file as a whole reads; the damage is noticed only
    // when the record is described.
    ASSERT_TRUE(file) << error;
    SaveDump::Result dump = GameSaveDump::Describe(*file);
    EXPECT_EQ(dump.lines, std::vector<std::string>{"cash value int 9"});
    ASSERT_EQ(dump.problems.size(), 1u);
    EXPECT_EQ(dump.problems[0].rfind("stats: ", 0), 0u) << dump.problems[0];
}

}  // namespace
}  // namespace lodestar
