/*
 * Checks that mine maps survive the trip to disk and back, by comparing saved files byte for byte
 * with records built by hand and by feeding hand-built files, sound and damaged, to the loader.
 * The byte helpers nest: cells and GUIDs go into a list payload, the payload into a tagged record,
 * the records one after another into a file. A cell names its brush by position in the GUID list,
 * so the two lists belong together. A small fixture drives the serializer alone; the last tests
 * build whole mines.
 */
#include "game/SaveTypes.h"
#include "mine/MineGenFixture.h"
#include "mine/MineManager.h"
#include "mine/RecordingFOW.h"
#include "mine/RuntimeBrushDatabase.h"
#include "mine/TileMapSerializer.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemData.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SaveTestFolder.h"
#include "platform/tilemap/Brush.h"
#include "platform/tilemap/BrushCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace lodestar {
namespace {

using Bytes = std::vector<uint8_t>;

// ---- The level file's byte layout, written out by hand ----

void Put(Bytes& out, const Bytes& part) { out.insert(out.end(), part.begin(), part.end()); }
// Lowest byte first whatever the host's byte order: 0x01020304 gives 04 03 02 01.
Bytes Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
// The length goes first, seven bits to a byte from the low end, with the high bit set while more
// bytes follow. A 36-character GUID needs the single byte 0x24; a length of 200 would give 0xC8
// 0x01.
Bytes Text(const std::string& s) {
    Bytes out;
    // The exit test sits after the push, so an empty string still writes its one zero length byte.
    for (size_t n = s.size(); ; n >>= 7) {
        out.push_back(uint8_t((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
        if (n < 0x80) break;
    }
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

constexpr uint8_t kArrayKind = 0x51, kListKind = 0x53;
// These are written as literals instead of being asked from the save code, so a changed identifier
// there makes the byte comparisons fail instead of changing both sides at once.
constexpr uint32_t kByteHash = 0x369FC2DB, kStringHash = 0xFDE9F1EE, kIntHash = 0xE2A80856;
constexpr uint32_t kCellHash = 0x1ACDB30A, kOldFogHash = 0x8160E535;

// Tag marker, tag, length, collection kind, type marker, hash, payload, terminator.
Bytes Record(const std::string& tag, std::optional<uint8_t> kind, uint32_t hash, const Bytes& payload) {
    // The body is finished first because its size is written ahead of it. That size counts the
    // kind byte, the type marker, the hash, the payload and the terminator, but neither the tag
    // nor the size field: a five-byte payload with a kind gives 1 + 1 + 4 + 5 + 1 = 12.
    Bytes body;
    // A single value has no kind byte, which makes its body one byte shorter than that of a
    // collection.
    if (kind) body.push_back(*kind);
    body.push_back(0xFF);
    Put(body, Le32(hash));
    Put(body, payload);
    body.push_back(0x7B);
    Bytes out{0x7E};
    Put(out, Text(tag));
    Put(out, Le32(static_cast<uint32_t>(body.size())));
    Put(out, body);
    return out;
}
// Elements follow one another with no size of their own, so a reader has to know how long each is
// from its type. The fog's byte array does not use this form: its payload is the count and then
// the bytes, without the leading zero.
Bytes List(const std::vector<Bytes>& elements) {
    Bytes out{0x00};
    Put(out, Le32(static_cast<uint32_t>(elements.size())));
    for (const Bytes& e : elements) Put(out, e);
    return out;
}
// Order matters here: the first GUID is brush 0 for the cell records, the second brush 1, and so
// on.
Bytes GuidList(const std::vector<std::string>& guids) {
    std::vector<Bytes> elements;
    for (const std::string& g : guids) elements.push_back(Text(g));
    return Record("BrushGuidList", kListKind, kStringHash, List(elements));
}

// One layer's group of a cell record; none leaves the exists flag clear and the group zero.
struct Group {
    // Position in the file's GUID list, so the same number can mean different brushes in different
    // files.
    int32_t brush = 0;
    uint8_t variation = 0;
    int32_t rotation = 0;
};
// 48 bytes: row, col, then the mine, background, support and bridge groups.
Bytes CellBytes(int32_t row, int32_t col, std::optional<Group> mine, std::optional<Group> bkg,
                std::optional<Group> support = {}, std::optional<Group> bridge = {}) {
    Bytes out;
    // Negative values convert to unsigned and keep their two's complement bits, so row -1 is
    // written as four 0xFF bytes. The bad-record test depends on this.
    Put(out, Le32(row));
    Put(out, Le32(col));
    // Each group takes 1 + 4 + 1 + 4 = 10 bytes whether or not it is present, so four groups and
    // the 8 bytes of row and column make the 48 checked below.
    for (const std::optional<Group>& g : {mine, bkg, support, bridge}) {
        out.push_back(g ? 1 : 0);
        Put(out, Le32(g ? g->brush : 0));
        out.push_back(g ? g->variation : 0);
        Put(out, Le32(g ? g->rotation : 0));
    }
    EXPECT_EQ(out.size(), 48u);
    return out;
}
// 18 bytes: row, col, fogBrushExists, fogBrush, fogVariation, fogRotation.
Bytes OldFogCell(int32_t row, int32_t col, bool hidden) {
    // A record can also stand for a cell that is not hidden: it keeps its row and column but has a
    // clear flag and brush 0. The loader therefore has to look at the flag and not just at the
    // presence of a record.
    Bytes out;
    Put(out, Le32(row));
    Put(out, Le32(col));
    out.push_back(hidden ? 1 : 0);
    Put(out, Le32(hidden ? 4 : 0));
    out.push_back(0);
    Put(out, Le32(0));
    return out;
}

// GUIDs of data/brushes.json: saved maps depend on them staying as they are.
const std::string kGround = "761d7971-a596-5fd1-91a5-90199ac10526";      // meteor/ground0#0
const std::string kBackground = "2e2965ae-e330-5ff8-9e1b-0dbf35050147";  // meteor/background
const std::string kSupport = "7337b522-28b2-5913-8472-d3ff631da459";     // item/support
const std::string kLadder = "29a10535-68a4-53d3-98ba-67cb4e464920";      // item/ladder
const std::string kBridge = "e1dbe025-5151-5bc9-ad70-daf73821adf3";      // item/bridge
const std::string kIron = "3f31b54a-5564-5467-b386-cbcea1aaf439";        // ore/iron#1
const std::string kBackgroundLeft = "cf38cdae-ed75-5ad2-9902-f3137fa1a08f";  // meteor/background_left

const Brush* Named(const char* name) { return BrushCatalogue::Default().Find(name); }

// A 3 x 4 mine of four layers with the serializer, a recording fog and a mine manager, no generator.
class MineMapStorage : public ::testing::Test {
protected:
    // Rows and columns differ, so swapping them somewhere would show. The twelve cells match the
    // twelve fog bytes of the layout test.
    static constexpr int kRows = 3, kColumns = 4;

    // Everything the serializer needs is wired before the one engine step at the end. A layer put
    // in place after that step would not be picked up by its start, which is why a test that wants
    // a layer missing changes the serializer's own field.
    void SetUp() override {
        RegisterSaveTypes();
        auto* tsm = GameObject::Create("TileSystemManager")->AddComponent<TileSystemManager>();
        manager = GameObject::Create("MineManager")->AddComponent<MineManager>();
        // Makes one layer under the tile system manager. The four layers get the same size, so a
        // row and column mean the same cell in each of them.
        auto layer = [tsm](const char* name) {
            GameObject* object = GameObject::Create(name);
            object->transform()->SetParent(tsm->transform(), false);
            auto* ts = object->AddComponent<TileSystem>();
            ts->CreateSystem(1.0f, 1.0f, 1.0f, kRows, kColumns, 30, 30);
            return ts;
        };
        tsm->MineTileSystem = mineTS = layer("Mine");
        tsm->BackgroundTileSystem = bkgTS = layer("Background");
        tsm->SupportTileSystem = supportTS = layer("Support");
        tsm->BridgeTileSystem = bridgeTS = layer("Bridge");
        fog = GameObject::Create("FOWSystem")->AddComponent<RecordingFOW>();
        GameObject* object = GameObject::Create("TileMapSerializer");
        serializer = object->AddComponent<TileMapSerializer>();
        auto* db = object->AddComponent<RuntimeBrushDatabase>();
        // Takes in the whole default catalogue, so that GUIDs in the hand-built files resolve to
        // the same Brush objects that Named returns, and tests can compare pointers. The catalogue
        // keeps ownership; get() hands over a bare pointer.
        for (const auto& brush : BrushCatalogue::Default().brushes()) db->_brushRecords.emplace_back(brush->guid, brush.get());
        serializer->runtimeDb = db;
        serializer->fogOfWarSystem = fog;
        engine.Step();  // the serializer's start takes the layers
    }

    // Returns the cell's live record, so a test can go on to change its variation or rotation in
    // place.
    TileData* Paint(TileSystem* layer, int row, int col, const char* brush) { return layer->PaintTile(row, col, Named(brush)); }
    // Runs the load routine to its end.
    void Load(int slot, int level) {
        // The routine runs up to its first wait inside this call; the engine steps carry it
        // through the rest. The limit of 120 steps ends the loop if the map never reports itself
        // loaded, so callers still have to check MapLoaded.
        serializer->StartCoroutine(serializer->LoadTileSystems(slot, level));
        for (int i = 0; i < 120 && !manager->MapLoaded; ++i) engine.Step();
    }
    // Gives null for an empty cell, so comparing with a named brush fails cleanly instead of
    // reading through a null tile.
    const Brush* At(TileSystem* layer, int row, int col) const {
        const TileData* t = layer->GetTile(row, col);
        return t == nullptr ? nullptr : t->brush;
    }

    // Declared ahead of the engine, so it is built before it and destroyed after it: the folder is
    // still there while the engine and its objects go down.
    SaveTestFolder folder;
    Engine engine;
    MineManager* manager = nullptr;
    TileSystem* mineTS = nullptr;
    TileSystem* bkgTS = nullptr;
    TileSystem* supportTS = nullptr;
    TileSystem* bridgeTS = nullptr;
    RecordingFOW* fog = nullptr;
    TileMapSerializer* serializer = nullptr;
};

TEST_F(MineMapStorage, SavedLevelFileHasTheRecordLayout) {
    Paint(mineTS, 0, 0, "meteor/ground0#0");
    Paint(bkgTS, 0, 0, "meteor/background");
    Paint(supportTS, 2, 2, "item/support");
    // The second use of the ground brush adds no GUID: this cell is saved with brush 0 again, as
    // Group{0, 2, 3}.
    TileData* turned = Paint(mineTS, 1, 0, "meteor/ground0#0");
    turned->variationIndex = 2;
    // The two rotations differ on purpose of the check: a file holding 1 would mean the wrong one
    // was written.
    turned->rotation = 1;
    turned->paintedRotation = 3;
    // Painted as support, bridge, ladder, yet numbered ladder 2, bridge 3, support 4. The numbers
    // come from the scan over the cells and not from the order of painting, just as the background
    // painted first at (2, 1) gets 6 and the ore 5.
    Paint(supportTS, 1, 3, "item/support");
    Paint(bridgeTS, 1, 3, "item/bridge");
    Paint(mineTS, 1, 3, "item/ladder");
    Paint(bkgTS, 2, 1, "meteor/background_left");
    Paint(mineTS, 2, 1, "ore/iron#1");
    // One byte per cell, uneven enough that a shifted or reordered buffer would not match, and
    // with both ends of the range, 0 and 255, among them.
    fog->revealedBuffer = {0, 255, 7, 255, 1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(serializer->SaveTileSystems(1, 0));

    // Numbered in first use, rows top down, columns left to right, mine before background, bridge,
    // support within a cell; the painted rotation is the one saved.
    const Bytes cells = List({
        CellBytes(0, 0, Group{0}, Group{1}),
        CellBytes(1, 0, Group{0, 2, 3}, {}),
        CellBytes(1, 3, Group{2}, {}, Group{4}, Group{3}),
        CellBytes(2, 1, Group{5}, Group{6}),
        CellBytes(2, 2, {}, {}, Group{4}),
    });
    Bytes fogBytes = Le32(12);
    Put(fogBytes, fog->revealedBuffer);
    // Newest record first: the fog, the GUIDs, then the cells.
    Bytes expected = Record("_FOW", kArrayKind, kByteHash, fogBytes);
    // Seven GUIDs for brushes 0 to 6. Of the twelve cells only the five with a tile on some layer
    // have a record; the others are simply absent.
    Put(expected, GuidList({kGround, kBackground, kLadder, kBridge, kSupport, kIron, kBackgroundLeft}));
    Put(expected, Record("TileDataList", kListKind, kCellHash, cells));
    EXPECT_EQ(folder.Bytes("SG1L0.dat"), expected);
}

TEST_F(MineMapStorage, LoadRestoresBrushesVariationsAndRotationsAfterItsWaits) {
    // Painted before loading and named by no record, to show that loading lays the saved cells
    // over the map without clearing it first.
    Paint(mineTS, 1, 0, "meteor/ground0#0");
    // The records stand in another order than a save writes them, so the loader has to find each
    // by its tag. Brush 1 is the ground, 0 the iron ore and 2 the support.
    Bytes file = GuidList({kIron, kGround, kSupport});
    Put(file, Record("TileDataList", kListKind, kCellHash,
                     List({CellBytes(0, 1, Group{1, 2, 3}, {}, Group{2}), CellBytes(2, 3, Group{0}, {}, {}, Group{2})})));
    Put(file, Record("_FOW", kArrayKind, kByteHash, Le32(0)));
    folder.Write("SG2L4.dat", file);
    LogCapture log;
    // No engine step runs between this call and the check of cell (0, 1), so the tiles must be
    // placed before the routine's first wait. MapLoaded has to stay false until the waits are
    // over.
    serializer->StartCoroutine(serializer->LoadTileSystems(2, 4));
    EXPECT_FALSE(manager->MapLoaded);
    EXPECT_EQ(At(mineTS, 0, 1), Named("meteor/ground0#0")) << "the map part runs in the first frame";
    int frames = 0;
    for (; frames < 120 && !manager->MapLoaded; ++frames) engine.Step();
    // At 60 steps a second, 0.4 s is 24 steps; the upper bound leaves a few frames for the routine
    // to resume.
    EXPECT_GE(frames, 24) << "two waits of 0.2 s";
    EXPECT_LE(frames, 30);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    const TileData* cell = mineTS->GetTile(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->variationIndex, 2);
    EXPECT_EQ(cell->rotation, 3);
    // The file holds one rotation per brush, and loading puts it into both fields.
    EXPECT_EQ(cell->paintedRotation, 3);
    // User flags are not part of a cell record, so a loaded tile starts with those of its brush.
    EXPECT_EQ(cell->userFlags, cell->brush->userFlags);
    EXPECT_EQ(At(supportTS, 0, 1), Named("item/support"));
    EXPECT_EQ(At(mineTS, 2, 3), Named("ore/iron#1"));
    // The group decides the layer, not the brush: a support brush in the bridge group lands on the
    // bridge layer.
    EXPECT_EQ(At(bridgeTS, 2, 3), Named("item/support"));
    EXPECT_EQ(At(mineTS, 1, 0), Named("meteor/ground0#0")) << "cells without a record keep what they hold";
    // A layer left in bulk editing would go on holding back its collider and chunk updates after
    // the load.
    EXPECT_FALSE(mineTS->bulkEditing() || bkgTS->bulkEditing() || supportTS->bulkEditing() || bridgeTS->bulkEditing());
    // A fog record of zero length is still handed over, once, as an empty buffer. That differs
    // from a missing or unreadable record, which hands over nothing.
    ASSERT_EQ(fog->buffersSet.size(), 1u);
    EXPECT_TRUE(fog->buffersSet[0].empty());
    for (const char* label : {"Real Elapsed Time: ", "Start Time: ", "Parse JSON Time: ", "Refresh Mine System Time: ",
                              "Refresh Bkg System Time: ", "Tile System Deserialize Time: ", "FOW Load Time: ",
                              "FOW SetRevealed Time: "})
        EXPECT_TRUE(log.Contains(label)) << label;
}

TEST_F(MineMapStorage, WithoutALayerOnlyTheFogIsSaved) {
    for (bool zeroRows : {false, true}) {
        SCOPED_TRACE(zeroRows ? "empty support layer" : "no bridge layer");
        // A folder for each pass, so the file read at the end of a pass is the one that pass
        // wrote.
        SaveTestFolder fresh;
        Paint(mineTS, 0, 0, "meteor/ground0#0");
        if (zeroRows)
            supportTS->CreateSystem(1.0f, 1.0f, 1.0f, 0, kColumns, 30, 30);
        else
            serializer->BridgeSystem = nullptr;
        fog->revealedBuffer = {9};
        // Saving still reports success when the map part is left out.
        EXPECT_TRUE(serializer->SaveTileSystems(3, 5));
        Bytes fogBytes = Le32(1);
        fogBytes.push_back(9);
        // The ground tile painted above appears nowhere: the file has no GUID list and no cell
        // list, not even empty ones, and consists of the fog record alone.
        EXPECT_EQ(fresh.Bytes("SG3L5.dat"), Record("_FOW", kArrayKind, kByteHash, fogBytes));
    }
}

TEST_F(MineMapStorage, OlderFogListLoadsAndTheNextSaveReplacesIt) {
    // Two hidden cells on the map, one listed but not hidden, and one hidden at row 3, just past
    // the last row of a three-row map.
    Bytes file = Record("TileDataFoWList", kListKind, kOldFogHash,
                        List({OldFogCell(1, 2, true), OldFogCell(0, 0, false), OldFogCell(2, 3, true),
                              OldFogCell(3, 0, true)}));
    Put(file, GuidList({kGround}));
    Put(file, Record("TileDataList", kListKind, kCellHash, List({CellBytes(0, 0, Group{0}, {})})));
    folder.Write("SG1L0.dat", file);
    LogCapture log;
    Load(1, 0);
    ASSERT_TRUE(manager->MapLoaded);
    EXPECT_EQ(At(mineTS, 0, 0), Named("meteor/ground0#0"));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Hidden cells get 0 and the rest 255. That includes (0, 0), listed with a clear flag,
            // and the cells the list does not mention, so the loader must fill the whole map and
            // not only the listed cells.
            const bool hidden = (r == 1 && c == 2) || (r == 2 && c == 3);
            EXPECT_EQ(fog->LastValue(r, c), hidden ? 0 : 255) << r << " " << c;
        }
    EXPECT_EQ(fog->LastValue(3, 0), -1) << "a hidden cell below the map is skipped";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(fog->buffersSet.empty()) << "no \"_FOW\" in the old file";

    // Three bytes for a twelve-cell map: the save writes the buffer at the length it has.
    fog->revealedBuffer = {1, 2, 3};
    ASSERT_TRUE(serializer->SaveTileSystems(1, 0));
    // With the old list gone, a later load has one source for the fog and cannot mix the two.
    EXPECT_FALSE(SaveStore::Exists("SG1L0.dat?tag=TileDataFoWList"));
    EXPECT_EQ(SaveStore::LoadBytes("SG1L0.dat?tag=_FOW"), fog->revealedBuffer);
}

TEST_F(MineMapStorage, BadCellRecordsAreSkippedAndTheRestLoads) {
    // The unknown GUID keeps its place in the list. If it were dropped on reading, the background
    // would move from 2 to 1 and later cells would get the wrong brush.
    Bytes file = GuidList({kGround, "not-a-guid", kBackground});
    Put(file, Record("TileDataList", kListKind, kCellHash,
                     List({
                         CellBytes(0, 0, Group{0}, Group{2}),                  // sound
                         CellBytes(0, 1, Group{3}, {}),                        // brush past the list
                         CellBytes(0, 2, Group{0}, Group{-1}),                 // negative brush
                         CellBytes(3, 0, Group{0}, {}),                        // row below the map
                         CellBytes(-1, 1, Group{0}, {}),                       // row above it
                         CellBytes(1, 4, {}, Group{2}),                        // column past it
                         CellBytes(1, 1, Group{0}, Group{1}, Group{0}),        // unknown GUID on the background
                         CellBytes(2, 3, {}, {}, {}, Group{2}),                // sound
                     })));
    folder.Write("SG1L2.dat", file);
    LogCapture log;
    Load(1, 2);
    ASSERT_TRUE(manager->MapLoaded);
    const std::vector<std::string> errors = log.Lines(LogLevel::Error);
    // Errors come in the order of the records, one for each bad record. The unknown GUID is last
    // because its record follows the other five.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], "Map cell (0, 1) names brush 3 of 3 saved GUIDs; cell skipped");
    EXPECT_EQ(errors[1], "Map cell (0, 2) names brush -1 of 3 saved GUIDs; cell skipped");
    EXPECT_EQ(errors[2], "Map cell (3, 0) lies outside the 3 x 4 map; cell skipped");
    EXPECT_EQ(errors[3], "Map cell (-1, 1) lies outside the 3 x 4 map; cell skipped");
    EXPECT_EQ(errors[4], "Map cell (1, 4) lies outside the 3 x 4 map; cell skipped");
    EXPECT_EQ(errors[5], "Unable to locate brush with GUID: not-a-guid");

    // Only the sound records and the part of the unknown-GUID record before the unknown brush.
    std::set<std::tuple<int, int, int>> painted;
    TileSystem* layers[] = {mineTS, bkgTS, supportTS, bridgeTS};
    for (int l = 0; l < 4; ++l)
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (layers[l]->GetTile(r, c) != nullptr) painted.insert({l, r, c});
    // Brush numbers and position are checked before anything is painted, so (0, 2) stays empty
    // although its mine group is sound. A GUID is looked up only as its layer is painted: (1, 1)
    // gets its mine tile, stops at the background and never reaches the support.
    const std::set<std::tuple<int, int, int>> expected = {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {3, 2, 3}};
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(At(bkgTS, 0, 0), Named("meteor/background"));
    EXPECT_EQ(At(bridgeTS, 2, 3), Named("meteor/background"));
}

TEST_F(MineMapStorage, DamagedFogLeavesTheFogAlone) {
    Bytes file = GuidList({kGround});
    Put(file, Record("TileDataList", kListKind, kCellHash, List({CellBytes(0, 0, Group{0}, {})})));
    // A single integer under the fog's tag: the record can be walked past, but its type is not a
    // byte array.
    Put(file, Record("_FOW", std::nullopt, kIntHash, Le32(5)));
    folder.Write("SG1L0.dat", file);
    LogCapture log;
    Load(1, 0);
    // The fog is treated as separate from the map, so its failure costs one error and neither the
    // tiles nor the end of the load.
    EXPECT_TRUE(manager->MapLoaded);
    EXPECT_EQ(At(mineTS, 0, 0), Named("meteor/ground0#0"));
    EXPECT_TRUE(fog->buffersSet.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(MineMapStorage, ABrushOutsideTheCatalogueIsLeftOutOfTheSave) {
    Brush stray;
    stray.name = "stray";
    mineTS->PaintTile(0, 0, &stray);
    // The second cell with the same brush shows that the error is given once per brush, not once
    // per tile.
    mineTS->PaintTile(0, 1, &stray);
    Paint(bkgTS, 0, 1, "meteor/background");
    LogCapture log;
    ASSERT_TRUE(serializer->SaveTileSystems(1, 0));
    EXPECT_EQ(log.Lines(LogLevel::Error),
              std::vector<std::string>{"No GUID for brush stray in the brush catalogue; its tiles are not saved"});
    const auto cells = SaveStore::LoadList<TileSystemData>("SG1L0.dat?tag=TileDataList");
    ASSERT_TRUE(cells);
    // Cell (0, 0) held nothing but the stray brush and so gets no record. Cell (0, 1) keeps its
    // record for the background, with the mine group marked absent.
    ASSERT_EQ(cells->size(), 1u);
    EXPECT_EQ((*cells)[0].col, 1);
    EXPECT_FALSE((*cells)[0].mineBrushExists);
    EXPECT_TRUE((*cells)[0].bkgBrushExists);
    // The stray brush uses up no number, so the background is 0 and the GUID list has no gap.
    EXPECT_EQ((*cells)[0].bkgBrush, 0);
    EXPECT_EQ(SaveStore::LoadList<std::string>("SG1L0.dat?tag=BrushGuidList"), std::vector<std::string>{kBackground});
}

TEST(MineRuntimeBrushDatabase, LookupsAndCaches) {
    Engine engine;
    Brush a, b, c;
    a.name = "a";
    a.tileset = "moon";
    b.name = "b";
    c.name = "c";
    c.tileset = "ice";
    auto* db = GameObject::Create("Brushes")->AddComponent<RuntimeBrushDatabase>();
    // Covers a GUID used twice, a brush listed twice and a record without a brush.
    db->_brushRecords = {{"g1", &a}, {"g2", &b}, {"g3", nullptr}, {"g1", &c}, {"g4", &a}};
    EXPECT_EQ(db->_brushRecords[0].Tileset(), "moon");
    EXPECT_EQ(db->_brushRecords[1].Tileset(), "");

    // A later record with the same GUID wins the lookup; the GUID search takes the first record of a brush.
    ASSERT_NE(db->Lookup("g1"), nullptr);
    EXPECT_EQ(db->Lookup("g1")->Brush(), &c);
    EXPECT_EQ(db->Lookup("g3"), nullptr) << "a record without a brush is not in the map";
    EXPECT_EQ(db->Lookup("g9"), nullptr);
    ASSERT_NE(db->FindGuid(&a), nullptr);
    // The two searches are not inverses: brush a gives "g1", while "g1" gives brush c.
    EXPECT_EQ(*db->FindGuid(&a), "g1");
    Brush none;
    EXPECT_EQ(db->FindGuid(&none), nullptr);

    // Five records make three entries: g1 is shared by two of them and g3 has no brush.
    EXPECT_EQ(db->BrushGuidMap().size(), 3u);
    // Brush b has no tileset, and no empty name is listed for it.
    EXPECT_EQ(db->Tilesets(), (std::vector<std::string>{"moon", "ice"}));
    // The tileset lookup goes by records, so a brush with two records comes back twice.
    EXPECT_EQ(db->LookupBrushes("moon"), (std::vector<const Brush*>{&a, &a}));
    EXPECT_EQ(db->LookupBrushes("ice"), (std::vector<const Brush*>{&c}));
    EXPECT_TRUE(db->LookupBrushes("mars").empty());
    // The order is that of records 1, 3 and 4. Brush a appears once, at its later record, and the
    // null brush not at all.
    EXPECT_EQ(db->Brushes(), (std::vector<const Brush*>{&b, &c, &a}));

    // The caches stay as built until cleared.
    db->_brushRecords.push_back({"g5", &b});
    // Code that changes the records directly after a lookup has to clear the cache, or the new
    // entry stays unseen.
    EXPECT_EQ(db->Lookup("g5"), nullptr);
    db->ClearLookupCache();
    ASSERT_NE(db->Lookup("g5"), nullptr);
    EXPECT_EQ(db->Lookup("g5")->Brush(), &b);
}

// ---- Through the loading scene ----

// Every layer's brush, variation and rotations, cell by cell.
std::string DumpLayers(const TileSystemManager& tsm) {
    // Text makes two maps comparable with one equality check. A painted cell reads like
    // "item/support/0/0/0", an empty one is a dot. User flags are left out, so they need a check
    // of their own. All four layers must be set.
    std::string out;
    for (const Ref<TileSystem>& layer : {tsm.MineTileSystem, tsm.BackgroundTileSystem, tsm.SupportTileSystem,
                                         tsm.BridgeTileSystem}) {
        for (int r = 0; r < layer->RowCount(); ++r) {
            for (int c = 0; c < layer->ColumnCount(); ++c) {
                const TileData* t = layer->GetTile(r, c);
                out += t == nullptr ? std::string(".")
                                    : fmt::format("{}/{}/{}/{}", t->brush->name, t->variationIndex, t->rotation,
                                                  t->paintedRotation);
                out += ' ';
            }
            out += '\n';
        }
        out += "--\n";
    }
    return out;
}

using MineMapRoad = MineGen;

TEST_F(MineMapRoad, GenerateSaveLoadGivesBackTheSameFourLayers) {
    std::string before;
    Bytes explored(128 * 160);
    // The product is cut to a byte, so the values run through all 256 before repeating: entry 36
    // is 252 and entry 37 is 3.
    for (size_t i = 0; i < explored.size(); ++i) explored[i] = uint8_t(i * 7);
    {
        // Each visit has its engine, as each loading scene has its own managers.
        Engine first;
        first.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
        Build(Mars);
        StepUntilMapLoaded(first);
        ASSERT_TRUE(mine.mineManager->MapLoaded);
        TileSystemManager& tsm = *mine.tileSystemManager;
        ASSERT_EQ(tsm.MineTileSystem->RowCount(), 160);
        // Supports, bridges and a turned tile, which generation does not make.
        for (int r = 45; r < 52; ++r) tsm.SupportTileSystem->PaintTile(r, 60, Named("item/support"));
        for (int c = 70; c < 75; ++c) tsm.BridgeTileSystem->PaintTile(50, c, Named("item/bridge"));
        TileData* turned = tsm.MineTileSystem->GetTile(80, 40);
        // Both rotations get the same value because only the painted one is saved and loading
        // copies it into both; unequal ones would make the dumps differ.
        turned->rotation = turned->paintedRotation = 2;
        turned->variationIndex = 1;
        // Digging and placing in a block of known ground: a crack, a tunnel with a ladder, a support
        // column, a store, a bridge and a shaft.
        MineManager& mm = *mine.mineManager;
        // Repainting rows 100 to 115 and columns 60 to 65 makes the ground here the same whatever
        // was generated, so the digging and placing below can be asserted step by step.
        constexpr int r0 = 100, c0 = 60;
        for (int r = r0; r < r0 + 16; ++r)
            for (int c = c0; c < c0 + 6; ++c) tsm.MineTileSystem->PaintTile(r, c, Named("mars/ground2#0"));
        mm.MineTileAtIndex({r0, c0}, false, false, 3, MineDirection::FROMBELOW);
        // The crack is read from the tile's flags, which the file does not hold. It can come back
        // only as far as the saved brush carries it.
        ASSERT_EQ(TileFlags::GetTileState(tsm.MineTileSystem->GetTile(r0, c0)->userFlags), 1);
        // Opens five cells of row 101, one for each thing placed below; the next line opens the
        // cell under the bridge.
        for (int c = c0; c < c0 + 5; ++c) ASSERT_TRUE(mm.DestroyTileAtIndex({r0 + 1, c}, true, false));
        ASSERT_TRUE(mm.DestroyTileAtIndex({r0 + 2, c0 + 3}, true, false));
        ASSERT_TRUE(mm.PlaceLadderAtIndex({r0 + 1, c0}));
        ASSERT_TRUE(mm.PlaceSupportAtIndex({r0 + 1, c0 + 1}));
        ASSERT_TRUE(mm.PlaceStoreAtIndex({r0 + 1, c0 + 2}));
        ASSERT_TRUE(mm.PlaceBridgeAtIndex({r0 + 1, c0 + 3}));
        ASSERT_TRUE(mm.PlaceElevatorAtIndex({r0 + 1, c0 + 4}, 12));
        // Gives anything the placements leave to a later frame time to happen before the dump.
        first.Step();
        first.Step();
        // Row 112 is the twelfth cell counted from row 101, so the whole shaft lies inside the
        // repainted block.
        ASSERT_EQ(TileFlags::GetTileItemType(tsm.MineTileSystem->GetTile(r0 + 12, c0 + 4)->userFlags), 3);
        fog->revealedBuffer = explored;
        // No engine step comes between the dump and the save, so the text describes exactly the
        // map that is written.
        before = DumpLayers(tsm);
        ASSERT_TRUE(mine.tileMapSerializer->SaveTileSystems(2, Mars));
    }

    Engine fresh;
    fresh.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
    // The loaded map has to come out the same whatever the state of the random numbers.
    Random::InitState(99);
    Build(Mars);
    fresh.Step();
    EXPECT_FALSE(mine.mineManager->MapLoaded) << "the fog waits follow the map part";
    StepUntilMapLoaded(fresh);
    ASSERT_TRUE(mine.mineManager->MapLoaded);
    EXPECT_EQ(DumpLayers(*mine.tileSystemManager), before);
    EXPECT_TRUE(fog->reveals.empty()) << "nothing was generated";
    ASSERT_EQ(fog->buffersSet.size(), 1u);
    EXPECT_EQ(fog->buffersSet[0], explored);
    for (const Ref<TileSystem>& layer : {mine.tileSystemManager->MineTileSystem, mine.tileSystemManager->SupportTileSystem})
        for (int r = 0; r < layer->RowCount(); ++r)
            for (int c = 0; c < layer->ColumnCount(); ++c)
                if (const TileData* t = layer->GetTile(r, c)) {
                    // Stands in for the flags missing from the dump: after a load each tile's
                    // flags must be its brush's.
                    ASSERT_EQ(t->userFlags, t->brush->userFlags) << r << " " << c;
                }
}

// A level file whose map cannot be read counts as one without a map: a new mine is generated.
TEST_F(MineMapRoad, DamagedOrMissingListsMakeANewMine) {
    Bytes sound = Record("TileDataList", kListKind, kCellHash, List({CellBytes(45, 64, Group{0}, {})}));
    // The record's own byte length is right; only the element count is wrong, so the damage shows
    // up when the second cell is read and not when the record is located.
    Bytes twoCounted{0x00};  // the count says two cells, the payload holds one
    Put(twoCounted, Le32(2));
    Put(twoCounted, CellBytes(45, 64, Group{0}, {}));
    const Bytes shortList = Record("TileDataList", kListKind, kCellHash, twoCounted);
    Bytes cut = GuidList({kGround});
    // Takes off the terminator and the last nine characters of the GUID. The length field still
    // has its old value and so points past the end of the file.
    cut.resize(cut.size() - 10);
    // A map needs both lists. One that is absent is no error, as with a file that holds only fog;
    // one that is present but unreadable is reported.
    const struct {
        const char* name;
        Bytes file;
        int errors;  // the store reports a damaged value once
    } cases[] = {
        {"cells without GUIDs", sound, 0},
        {"GUIDs without cells", GuidList({kGround}), 0},
        {"a cell list cut short", [&] { Bytes f = GuidList({kGround}); Put(f, shortList); return f; }(), 1},
        {"GUIDs stored as numbers", [&] {
             Bytes f = Record("BrushGuidList", kListKind, kIntHash, List({Le32(1)}));
             Put(f, sound);
             return f;
         }(), 1},
        // The respawn pad's look for a saved start meets the damage too.
        {"a GUID list running past the end", [&] { Bytes f = sound; Put(f, cut); return f; }(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        {
            // The inner block closes the stream, so the bytes are on disk before Build. Truncating
            // replaces the previous case's file, which has the same name.
            std::ofstream out(dir_ / "SG2L0.dat", std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(c.file.data()), static_cast<std::streamsize>(c.file.size()));
        }
        LogCapture log;
        Build(Meteor);
        StepUntilMapLoaded(fresh);
        ASSERT_TRUE(mine.mineManager->MapLoaded);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        // The cell list written above holds a single ground tile, so a rocket can only come from
        // generation.
        int rockets = 0;
        for (int r = 0; r < ts().RowCount(); ++r)
            for (int col = 0; col < ts().ColumnCount(); ++col) rockets += Item(r, col) == static_cast<int>(TileItem_ENUM::Rocket);
        EXPECT_EQ(rockets, 1) << "a generated mine";
        // Generating reveals fog cell by cell, whereas the loaded mine in the test before had no
        // such calls.
        EXPECT_FALSE(fog->reveals.empty());
    }
}

}  // namespace
}  // namespace lodestar
