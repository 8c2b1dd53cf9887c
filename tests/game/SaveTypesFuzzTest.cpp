/*
 * Feeds damaged save files to the readers, the dump and the rewriting code, to show that bad bytes
 * lead to failed reads and not to crashes. The fixture saves one valid file with 17 records and
 * keeps its bytes and tags. Mutate then damages copies of those bytes, and ReadEveryWay tries each
 * tag as every saved type. One test works in memory with many files, the other sends fewer through
 * disk and SaveStore. Both use fixed random seeds, so a failing file number can be reproduced with
 * the same standard library.
 */
#include "game/SaveTypes.h"
#include "mine/OreData.h"
#include "mine/TileSystemData.h"
#include "mine/TileSystemDataFoW.h"
#include "platform/core/Log.h"
#include "platform/save/SaveDump.h"
#include "platform/save/SaveStore.h"
#include "player/InventoryItem.h"
#include "player/PlayerStatistics.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace lodestar {

namespace {

// One of each kind of value the game saves.
void SaveSeed() {
    // All records share one file, so a single damaged copy can hit any of the types.
    const std::string f = "SG1L0.dat?tag=";
    SaveStore::SaveBool(f + "bool", true);
    SaveStore::SaveInt(f + "int", 42);
    SaveStore::SaveLong(f + "long", -7);
    SaveStore::SaveFloat(f + "float", 0.5f);
    SaveStore::SaveEnum(f + "enum", TileOre_ENUM::Ruby);
    SaveStore::SaveVector2(f + "vec2", Vector2(1, 2));
    SaveStore::SaveVector3(f + "vec3", Vector3(1, 2, 3));
    SaveStore::SaveBytes(f + "_FOW", std::vector<uint8_t>(40, 255));
    SaveStore::SaveList(f + "backpackList", std::vector<TileOre_ENUM>{TileOre_ENUM::Iron, TileOre_ENUM::Gold});
    SaveStore::SaveList(f + "BrushGuidList", std::vector<std::string>{"a-guid", "b-guid"});
    SaveStore::SaveList(f + "artifactList", std::vector<Vector3>{Vector3(1, 1, 0)});
    SaveStore::SaveRecord(f + "stats", PlayerStatistics{});
    SaveStore::SaveRecord(f + "item", InventoryItem("LADDER", 1, 2, ItemType_Enum::Equipment, "NumLadders"));
    // Default-built elements are enough here, since the count and the element layout matter to the
    // readers and the contents do not.
    SaveStore::SaveList(f + "TileDataList", std::vector<TileSystemData>(3));
    SaveStore::SaveList(f + "oreList", std::vector<OreData>(2));
    SaveStore::SaveList(f + "items", std::vector<InventoryItem>(2));
    SaveStore::SaveList(f + "TileDataFoWList", std::vector<TileSystemDataFoW>(2));
}

// Every typed read of one tag; returns how many succeeded.
int ReadEveryWay(const SaveFile& file, const std::string& tag) {
    // Shared by all the reads and never looked at: a refused read is normal here, and only the
    // number of successes counts.
    std::string e;
    int ok = 0;
    ok += file.ReadValue<bool>(tag, e).has_value();
    ok += file.ReadValue<int32_t>(tag, e).has_value();
    ok += file.ReadValue<int64_t>(tag, e).has_value();
    ok += file.ReadValue<float>(tag, e).has_value();
    ok += file.ReadValue<TileOre_ENUM>(tag, e).has_value();
    ok += file.ReadValue<Vector2>(tag, e).has_value();
    ok += file.ReadValue<Vector3>(tag, e).has_value();
    ok += file.ReadValue<PlayerStatistics>(tag, e).has_value();
    ok += file.ReadValue<InventoryItem>(tag, e).has_value();
    ok += file.ReadBytes(tag, e).has_value();
    ok += file.ReadList<TileOre_ENUM>(tag, e).has_value();
    ok += file.ReadList<std::string>(tag, e).has_value();
    ok += file.ReadList<Vector3>(tag, e).has_value();
    ok += file.ReadList<TileSystemData>(tag, e).has_value();
    ok += file.ReadList<OreData>(tag, e).has_value();
    ok += file.ReadList<InventoryItem>(tag, e).has_value();
    ok += file.ReadList<TileSystemDataFoW>(tag, e).has_value();
    return ok;
}

// Applies one to four random edits. The bytes come in by value, so the caller's seed stays intact
// for the next round.
std::vector<uint8_t> Mutate(std::vector<uint8_t> b, std::mt19937& rng) {
    // Draws from 0 to n - 1, and gives 0 for n == 0, where n - 1 would wrap round to a huge upper
    // bound.
    auto below = [&](size_t n) { return n == 0 ? size_t(0) : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    // Includes both ends of the int32 range, values around zero and a large count, which random
    // single bytes would rarely form when read as one integer.
    const int32_t interesting[] = {0, 1, -1, 6, 255, 0x7FFFFFFF, static_cast<int32_t>(0x80000000), 1000000};
    int steps = 1 + int(below(4));
    for (int s = 0; s < steps; ++s) {
        switch (below(7)) {
            case 0:
                if (!b.empty()) b[below(b.size())] ^= uint8_t(1u << below(8));
                break;
            case 1:
                if (!b.empty()) b[below(b.size())] = uint8_t(below(256));
                break;
            // Cuts the file to any length from 0 up to its present size, so an empty file and an
            // unchanged one are both possible.
            case 2: b.resize(below(b.size() + 1)); break;
            case 3: {
                size_t at = below(b.size() + 1);
                // The iterator is made anew on each pass, because an insert may move the vector's
                // storage.
                for (size_t n = 1 + below(8); n > 0; --n) b.insert(b.begin() + at, uint8_t(below(256)));
                break;
            }
            case 4:
                if (!b.empty()) {
                    size_t at = below(b.size());
                    // Removes 1 to 16 bytes, clamped to the end: with 100 bytes, at = 95 and a
                    // draw of 9, the end is min(100, 105), so 5 bytes go.
                    b.erase(b.begin() + at, b.begin() + std::min(b.size(), at + 1 + below(16)));
                }
                break;
            case 5:
                if (b.size() >= 4) {
                    int32_t v = interesting[below(std::size(interesting))];
                    // The last start allowed is size - 4, so the four bytes fit. Without the size
                    // check above, size - 3 would wrap for shorter files.
                    size_t at = below(b.size() - 3);
                    // Lowest byte first, as the save format stores integers: 1000000 is 0x000F4240
                    // and becomes 40 42 0F 00.
                    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
                }
                break;
            case 6:
                if (!b.empty()) {
                    size_t at = below(b.size()), n = std::min(b.size() - at, 1 + below(64));
                    // Copied out first, because a vector can't insert a range of its own elements.
                    // Repeating up to 64 bytes can duplicate a whole record, and with it a tag.
                    std::vector<uint8_t> piece(b.begin() + at, b.begin() + at + n);
                    b.insert(b.begin() + below(b.size() + 1), piece.begin(), piece.end());
                }
                break;
        }
    }
    return b;
}

class SaveTypesFuzzTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the seed is saved, since the seed contains records and lists of the
        // registered types.
        RegisterSaveTypes();
        SaveSeed();
        seed = folder.Bytes("SG1L0.dat");
        SaveFile file(seed);
        // The tags are copied, so they stay valid after the parsed file is gone.
        for (const SaveEntry& e : file.Records()) tags.push_back(e.tag);
    }
    SaveTestFolder folder;
    std::vector<uint8_t> seed;
    std::vector<std::string> tags;
};

}  // namespace

// Random and mutated files through every read path, in memory: no crash, no hang, and whatever the
// store writes back from them is a sound file.
TEST_F(SaveTypesFuzzTest, TenThousandDamagedFilesReadSafely) {
    SaveFile sound(seed);
    ASSERT_TRUE(sound.Damage().empty());
    ASSERT_EQ(tags.size(), 17u);
    // Proves the seed valid first. If it were already broken, the damaged copies would show
    // little.
    for (const std::string& tag : tags) EXPECT_EQ(ReadEveryWay(sound, tag), 1) << tag;

    std::mt19937 rng(20240611);
    for (int i = 0; i < 10000; ++i) {
        std::vector<uint8_t> bytes;
        // Every fifth file is pure noise of 0 to 300 bytes, 2000 in all, and the other 8000 are
        // mutated seeds. Half of the noise files get a fixed first byte, unless they are empty.
        if (i % 5 == 0) {
            bytes.resize(std::uniform_int_distribution<size_t>(0, 300)(rng));
            for (uint8_t& b : bytes) b = uint8_t(rng());
            if (!bytes.empty() && i % 10 == 0) bytes[0] = 0x7E;
        } else {
            bytes = Mutate(seed, rng);
        }
        SaveFile file(bytes);
        std::string tag = tags[rng() % tags.size()];
        // The results are dropped on purpose, because damaged bytes may still happen to form a
        // valid value. It is enough that the reads return.
        for (const SaveEntry& e : file.Records()) ReadEveryWay(file, e.tag);
        // The chosen tag may have been lost to the damage, so this also exercises reads of a tag
        // that is not there.
        ReadEveryWay(file, tag);
        SaveDump::Describe(file);

        // Removing a tag from a damaged file has to give a file that parses without damage, and no
        // copy of the tag may remain even if the mutation had doubled it.
        SaveFile without(file.Without(tag));
        ASSERT_TRUE(without.Damage().empty()) << "file " << i;
        ASSERT_EQ(without.Find(tag), nullptr);
        SaveWriter writer;
        // Rebuilds the file as a save does: the new record first, then the surviving ones except
        // the old record of that tag. The position returned here must go back to EndRecord once
        // the payload is written.
        size_t lengthAt = SaveFile::BeginRecord(writer, tag, SaveFile::kValue, SaveTypeHash::Int);
        writer.WriteInt(1);
        SaveFile::EndRecord(writer, lengthAt);
        file.AppendExcept(writer, tag);
        SaveFile with(writer.TakeBytes());
        ASSERT_TRUE(with.Damage().empty()) << "file " << i;
        std::string error;
        // An empty optional never equals 1, so this fails both for a missing value and for a wrong
        // one.
        ASSERT_EQ(with.ReadValue<int32_t>(tag, error), 1) << "file " << i;
    }
}

// A few hundred of them through real files and the store's own operations.
TEST_F(SaveTypesFuzzTest, DamagedFilesOnDiskNeverBreakTheStore) {
    std::mt19937 rng(77);
    LogCapture log;  // the errors are expected; keep them off the test output
    for (int i = 0; i < 300; ++i) {
        // Replaces the file on each round with fresh damage to the seed, so damage does not build
        // up.
        folder.Write("SG1L0.dat", Mutate(seed, rng));
        const std::string id = "SG1L0.dat?tag=" + tags[rng() % tags.size()];
        // The tag may not have survived, and the loads are only of interest where there is a
        // record. At most one of these types fits it, so nearly all of them take the refusal path.
        if (SaveStore::Exists(id)) {
            SaveStore::LoadBool(id);
            SaveStore::LoadEnum<TileOre_ENUM>(id);
            SaveStore::LoadVector3(id);
            SaveStore::LoadBytes(id);
            SaveStore::LoadRecord<PlayerStatistics>(id);
            SaveStore::LoadList<TileSystemData>(id);
            SaveStore::LoadList<std::string>(id);
        }
        std::string error;
        if (std::optional<SaveFile> file = SaveStore::ReadFile("SG1L0.dat", error)) SaveDump::Describe(*file);
        if (i % 10 == 0) {
            // Every tenth round, 30 in all, also rewrites the damaged file on disk. The delete
            // must report success whether or not the tag was still there.
            ASSERT_TRUE(SaveStore::Delete(id));
            ASSERT_FALSE(SaveStore::Exists(id));
        }
    }
}

}  // namespace lodestar
