/*
 * Fixes the byte layout of the saved record types, so that a change to a handler can't silently
 * make existing saves unreadable. Most tests save a value through SaveStore, take the raw payload
 * from the file and compare it with bytes built by hand, then load the value again and compare
 * fields. The hand-built bytes matter because a round trip alone would still pass if writing and
 * reading changed in the same way. The remaining tests cover handler registration and the text
 * dump.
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

#include <bit>
#include <cstring>

namespace lodestar {

namespace {

// Lowest byte first: 0x41200001 gives 01 00 20 41. Negative numbers convert to unsigned
// beforehand, so -1 gives four FF bytes.
std::vector<uint8_t> Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& part) {
    out.insert(out.end(), part.begin(), part.end());
}

// Gives each field it sets its own tens range, so swapped fields or swapped cells can't compare
// equal: cell 1 has row 11, column 21 and mine brush 31. The support and bridge fields it leaves
// alone keep their defaults.
TileSystemData Cell(int32_t k) {
    TileSystemData d;
    d.row = 10 + k;
    d.col = 20 + k;
    d.mineBrushExists = true;
    d.mineBrush = 30 + k;
    d.mineVariation = uint8_t(40 + k);
    d.mineRotation = 50 + k;
    // Alternates between cells, so a flag that was stored as a constant would be noticed.
    d.bkgBrushExists = k % 2 == 0;
    d.bkgBrush = 60 + k;
    d.bkgVariation = uint8_t(70 + k);
    d.bkgRotation = 80 + k;
    d.supportBrush = 90 + k;
    d.bridgeBrushExists = true;
    // A negative value, to show that the sign survives saving and loading.
    d.bridgeRotation = -1;
    return d;
}

// The 48 bytes a cell must save as, written out field by field.
std::vector<uint8_t> CellBytes(const TileSystemData& d) {
    std::vector<uint8_t> b;
    Append(b, Le32(d.row));
    Append(b, Le32(d.col));
    // These four arrays must list the layers in the same order, mine, background, support, bridge,
    // because the loop takes one entry from each per layer.
    const bool exists[] = {d.mineBrushExists, d.bkgBrushExists, d.supportBrushExists, d.bridgeBrushExists};
    const int32_t brush[] = {d.mineBrush, d.bkgBrush, d.supportBrush, d.bridgeBrush};
    const uint8_t variation[] = {d.mineVariation, d.bkgVariation, d.supportVariation, d.bridgeVariation};
    const int32_t rotation[] = {d.mineRotation, d.bkgRotation, d.supportRotation, d.bridgeRotation};
    for (int layer = 0; layer < 4; ++layer) {
        b.push_back(exists[layer] ? 1 : 0);
        Append(b, Le32(brush[layer]));
        b.push_back(variation[layer]);
        Append(b, Le32(rotation[layer]));
    }
    return b;
}

// Compares through the saved form, so it covers exactly the fields that are stored.
bool SameCell(const TileSystemData& a, const TileSystemData& b) { return CellBytes(a) == CellBytes(b); }

// Payload bytes of the one record in a file.
std::vector<uint8_t> Payload(const std::vector<uint8_t>& file) {
    SaveFile parsed(file);
    const SaveEntry& e = parsed.Records().at(0);
    // The entry holds offsets into the file's bytes, so the range is cut from the input and copied
    // out before the parsed file is destroyed.
    return {file.begin() + e.payloadBegin, file.begin() + e.payloadEnd};
}

class SaveTypesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterSaveTypes(); }
    SaveTestFolder folder;
};

}  // namespace

TEST_F(SaveTypesTest, FiveHandlersRegisteredOnceUnderTheirNameHashes) {
    LogCapture log;
    // The second registration, after the one in SetUp. Repeating it must be harmless, as each
    // fixture registers again in the same process.
    RegisterSaveTypes();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    struct Expect {
        std::type_index type;
        const char* name;
        uint32_t hash;
    };
    for (const Expect& e : {Expect{typeid(InventoryItem), "InventoryItem", 0xE628260E},
                            Expect{typeid(OreData), "OreData", 0xD2DA72F0},
                            Expect{typeid(PlayerStatistics), "PlayerStatistics", 0xD2D0996A},
                            Expect{typeid(TileSystemData), "TileSystemData", 0x1ACDB30A},
                            Expect{typeid(TileSystemDataFoW), "TileSystemDataFoW", 0x8160E535}}) {
        const SaveTypeBase* handler = SaveTypeRegistry::Find(e.type);
        ASSERT_NE(handler, nullptr) << e.name;
        EXPECT_EQ(handler->TypeName(), e.name);
        // The hash is what identifies a type inside a save file, so the literals here must stay as
        // they are for old files to load.
        EXPECT_EQ(static_cast<uint32_t>(handler->TypeHash()), e.hash) << e.name;
        // Looking up by type and by hash must lead to the same handler object, so that saving and
        // dumping agree on the layout.
        EXPECT_EQ(SaveTypeRegistry::FindByHash(handler->TypeHash()), handler);
    }
}

TEST_F(SaveTypesTest, TileDataListPutsRecordKAt48KBytesAfterTheCount) {
    std::vector<TileSystemData> cells = {Cell(0), Cell(1), Cell(2)};
    ASSERT_TRUE(SaveStore::SaveList("SG1L0.dat?tag=TileDataList", cells));
    std::vector<uint8_t> payload = Payload(folder.Bytes("SG1L0.dat"));
    // One leading byte, a four-byte count and three cells: 1 + 4 + 144 = 149.
    ASSERT_EQ(payload.size(), 1 + 4 + 3 * 48u);
    EXPECT_EQ(payload[0], 0x00);
    EXPECT_EQ(std::vector<uint8_t>(payload.begin() + 1, payload.begin() + 5), Le32(3));
    for (size_t k = 0; k < cells.size(); ++k) {
        // Cell k starts at 5 + 48 * k, so cell 2 takes bytes 101 to 148 and ends the payload.
        auto at = payload.begin() + 5 + 48 * k;
        EXPECT_EQ(std::vector<uint8_t>(at, at + 48), CellBytes(cells[k])) << "record " << k;
    }
    auto loaded = SaveStore::LoadList<TileSystemData>("SG1L0.dat?tag=TileDataList");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 3u);
    for (size_t k = 0; k < cells.size(); ++k) EXPECT_TRUE(SameCell((*loaded)[k], cells[k])) << "record " << k;
}

// Fields are given numbers equal to their position in the record, so a value found at the wrong
// place names the field that moved.
TEST_F(SaveTypesTest, StatisticsSaveAs49ValuesInOrderAndComeBackBitForBit) {
    PlayerStatistics stats;
    int32_t* ints[] = {&stats.cloneCount, &stats.totalCashEarned, &stats.totalCashSpent, &stats.totalFallDeaths,
                       &stats.totalExplosionDeaths, &stats.totalStoneDeaths, &stats.totalO2Deaths,
                       &stats.totalSuicideDeaths};
    for (int i = 0; i < 8; ++i) *ints[i] = i + 1;
    // The float one step above 10, whose bits are 0x41200000. Any rounding on the way, for
    // instance through text, would lose the last bit.
    stats.maxRagdollDistance = std::bit_cast<float>(0x41200001u);
    stats.totalTilesMined = 10;
    stats.energyDrinkUsed = 49;
    stats.collectibleMined = 32;
    ASSERT_TRUE(SaveStore::SaveRecord("SG1.dat?tag=stats", stats));
    std::vector<uint8_t> payload = Payload(folder.Bytes("SG1.dat"));
    // 49 values of 4 bytes each make 196, with no count or header in the payload.
    ASSERT_EQ(payload.size(), 196u);
    // Positions count from 1, so value(32) is bytes 124 to 127.
    auto value = [&](int n) { return std::vector<uint8_t>(payload.begin() + 4 * (n - 1), payload.begin() + 4 * n); };
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(value(n), Le32(n));
    EXPECT_EQ(value(9), Le32(0x41200001u));
    EXPECT_EQ(value(10), Le32(10));
    EXPECT_EQ(value(32), Le32(32));
    EXPECT_EQ(value(49), Le32(49));

    auto loaded = SaveStore::LoadRecord<PlayerStatistics>("SG1.dat?tag=stats");
    ASSERT_TRUE(loaded);
    // Compares raw memory, including any padding, which works while all the members are four bytes
    // wide. A member of another size could make this fail although the values agree.
    EXPECT_EQ(std::memcmp(&*loaded, &stats, sizeof stats), 0);
}

TEST_F(SaveTypesTest, OreFogAndItemRecordsRoundTripInTheirFieldOrder) {
    OreData ore{Vector3(1, 2, 3), TileOre_ENUM::Artifact, Vector3(4, 5, 6)};
    ASSERT_TRUE(SaveStore::SaveList("SG1L2.dat?tag=oreList", std::vector<OreData>{ore}));
    std::vector<uint8_t> orePayload = Payload(folder.Bytes("SG1L2.dat"));
    // An ore takes 28 bytes: 12 for the location, 4 for the type and 12 for the original tile
    // position, after the 5 bytes that start a list.
    ASSERT_EQ(orePayload.size(), 5 + 28u);
    // The type sits right behind the location, at bytes 17 to 20 of the payload, and Artifact is
    // stored as 19.
    EXPECT_EQ(std::vector<uint8_t>(orePayload.begin() + 5 + 12, orePayload.begin() + 5 + 16), Le32(19));
    auto ores = SaveStore::LoadList<OreData>("SG1L2.dat?tag=oreList");
    ASSERT_TRUE(ores && ores->size() == 1);
    EXPECT_EQ((*ores)[0].type, TileOre_ENUM::Artifact);
    EXPECT_EQ((*ores)[0].location, ore.location);
    EXPECT_EQ((*ores)[0].originalTilePosition, ore.originalTilePosition);

    TileSystemDataFoW fog{7, 8, true, 9, 10, 11};
    // Goes to a file of its own, as do the ore and the item, because Payload reads only the first
    // record.
    ASSERT_TRUE(SaveStore::SaveList("SG1L3.dat?tag=TileDataFoWList", std::vector<TileSystemDataFoW>{fog}));
    std::vector<uint8_t> fogBytes;
    // The order is that of the struct's initialiser, with the flag and the variation as single
    // bytes: 4 + 4 + 1 + 4 + 1 + 4 = 18 bytes.
    for (auto part : {Le32(7), Le32(8), std::vector<uint8_t>{1}, Le32(9), std::vector<uint8_t>{10}, Le32(11)})
        Append(fogBytes, part);
    std::vector<uint8_t> fogPayload = Payload(folder.Bytes("SG1L3.dat"));
    EXPECT_EQ(std::vector<uint8_t>(fogPayload.begin() + 5, fogPayload.end()), fogBytes);
    auto fogs = SaveStore::LoadList<TileSystemDataFoW>("SG1L3.dat?tag=TileDataFoWList");
    ASSERT_TRUE(fogs && fogs->size() == 1);
    EXPECT_EQ((*fogs)[0].fogRotation, 11);
    EXPECT_TRUE((*fogs)[0].fogBrushExists);

    InventoryItem item("LADDER", 5, 100, ItemType_Enum::OneTimeBuy, "NumLadders");
    ASSERT_TRUE(SaveStore::SaveRecord("items.dat?tag=item", item));
    // Strings are stored as their length followed by the characters, without a terminating zero: 6
    // and LADDER here, 10 and NumLadders below.
    std::vector<uint8_t> itemBytes = {6, 'L', 'A', 'D', 'D', 'E', 'R'};
    // Count, price and item type, each as four bytes. OneTimeBuy is stored as 1.
    for (auto part : {Le32(5), Le32(100), Le32(1)}) Append(itemBytes, part);
    Append(itemBytes, {10, 'N', 'u', 'm', 'L', 'a', 'd', 'd', 'e', 'r', 's'});
    EXPECT_EQ(Payload(folder.Bytes("items.dat")), itemBytes);
    auto loadedItem = SaveStore::LoadRecord<InventoryItem>("items.dat?tag=item");
    ASSERT_TRUE(loadedItem);
    EXPECT_EQ(loadedItem->nameString, "LADDER");
    EXPECT_EQ(loadedItem->num, 5);
    EXPECT_EQ(loadedItem->price, 100);
    EXPECT_EQ(loadedItem->itemType, ItemType_Enum::OneTimeBuy);
    EXPECT_EQ(loadedItem->saveString, "NumLadders");
}

TEST_F(SaveTypesTest, DumpPrintsRecordsFieldByField) {
    SaveStore::SaveList("SG1L0.dat?tag=TileDataList", std::vector<TileSystemData>{Cell(0)});
    SaveStore::SaveList("SG1L0.dat?tag=oreList", std::vector<OreData>{{Vector3(1, 2, 3), TileOre_ENUM::Gold, {}}});
    std::string error;
    std::optional<SaveFile> file = SaveStore::ReadFile("SG1L0.dat", error);
    ASSERT_TRUE(file) << error;
    SaveDump::Result dump = SaveDump::Describe(*file);
    EXPECT_TRUE(dump.problems.empty());
    // The record saved last comes first, so oreList precedes TileDataList. Enums and small
    // integers print as plain numbers (Gold as 6), flags as true or false, and vector parts are
    // joined by commas, so that spaces separate only fields.
    EXPECT_EQ(dump.lines, (std::vector<std::string>{
                              "oreList list OreData {1,2,3 6 0,0,0}",
                              "TileDataList list TileSystemData "
                              "{10 20 true 30 40 50 true 60 70 80 false 90 0 0 true 0 0 -1}",
                          }));
}

}  // namespace lodestar
