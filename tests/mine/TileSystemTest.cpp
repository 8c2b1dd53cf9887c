/*
 * Exercises one tile layer through painting, erasing, moving, refreshing and bulk edits, and
 * checks after each what the cell record, the attached object, the collider and the chunk versions
 * say. The fixture builds four brushes that differ in flags, collider and attached object, and a
 * layer that is deliberately not at the origin. Counting live marker objects shows whether
 * attached objects leak or vanish. The last test leaves the layer aside and feeds the brush
 * catalogue good and bad entries.
 */
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/TileCollider.h"
#include "platform/tilemap/Brush.h"
#include "platform/tilemap/BrushCatalogue.h"
#include "platform/tilemap/PrefabRegistry.h"
#include "platform/tilemap/TileSystem.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

// Marks every object the test prefab builds, so a test can count the live ones.
class TileMarker : public Component {};

class MineTileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        // Brushes refer to the prefab by name, so it has to be registered before the first paint.
        // The registry is not part of the fixture, which is why TearDown takes the entry out
        // again.
        PrefabRegistry::Register(Prefab("TestMarker", [] {
            GameObject* object = GameObject::Create("Marker");
            object->AddComponent<TileMarker>();
            return object;
        }));
        ground.name = "ground";
        ground.userFlags = 3 | (1 << 8) | (1 << 13);
        ground.collider = BrushCollider::Box;
        ground.variations = 4;
        // Copied after ground is filled in, so stone keeps the box collider and the four
        // variations and changes only what follows.
        stone = ground;
        stone.name = "stone";
        stone.userFlags = 7 | (1 << 10);
        stone.attachedPrefab = "TestMarker";
        elevator.name = "elevator";
        elevator.userFlags = 3 | (1 << 11);
        elevator.attachedPrefab = "TestMarker";
        elevator.neighbourRule = BrushNeighbourRule::AttachToTopPiece;
        // No collider is set, which makes this the walk-through brush.
        sky.name = "sky";
        sky.userFlags = 1;

        BuildScope build;
        GameObject* object = GameObject::Create("Layer");
        object->transform()->SetPosition(Vector3(5.0f, 10.0f, 0.0f));
        layer = object->AddComponent<TileSystem>();
        // With chunks of 30 by 30 cells, 40 rows need 2 chunks and 70 columns need 3, the last
        // ones partly filled.
        layer->CreateSystem(1, 1, 1, 40, 70, 30, 30);
    }
    void TearDown() override { PrefabRegistry::Unregister("TestMarker"); }

    // Tests read this straight after an erase with no engine step between, so a destroyed object
    // must drop out of the search at once.
    int LiveMarkers() const { return static_cast<int>(Object::FindObjectsOfType<TileMarker>().size()); }
    TileCollider* collider() const { return layer->GetComponent<TileCollider>(); }

    Engine engine;
    Brush ground, stone, elevator, sky;
    TileSystem* layer = nullptr;
};

TEST_F(MineTileSystem, PaintCopiesTheBrushAndSetsTheCollider) {
    TileData* tile = layer->PaintTile(3, 4, &ground);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(layer->GetTile(3, 4), tile);
    EXPECT_EQ(tile->brush, &ground);
    EXPECT_EQ(tile->userFlags, ground.userFlags);
    EXPECT_EQ(tile->variationIndex, 0);
    EXPECT_EQ(tile->rotation, 0);
    EXPECT_TRUE(collider()->IsCellSolid(3, 4));

    // Flags belong to the cell once painted; the brush is untouched.
    tile->userFlags = 3;
    EXPECT_EQ(ground.userFlags, 3 | (1 << 8) | (1 << 13));

    layer->PaintTile(3, 4, &sky);
    // Painting over a cell takes the new brush's flags and drops the 3 set by hand above.
    EXPECT_EQ(layer->GetTile(3, 4)->userFlags, 1);
    EXPECT_FALSE(collider()->IsCellSolid(3, 4)) << "a walk-through brush clears the box";
    EXPECT_TRUE(layer->EraseTile(3, 4));
    EXPECT_EQ(layer->GetTile(3, 4), nullptr);
    EXPECT_FALSE(layer->EraseTile(3, 4)) << "nothing left to erase";
}

TEST_F(MineTileSystem, OffGridCellsReadEmptyAndRefuse) {
    // One cell just past each of the four edges.
    for (TileIndex cell : {TileIndex{-1, 0}, TileIndex{0, -1}, TileIndex{40, 0}, TileIndex{0, 70}}) {
        EXPECT_EQ(layer->GetTile(cell), nullptr);
        EXPECT_EQ(layer->PaintTile(cell.row, cell.column, &ground), nullptr);
        // The record is filled in and valid, so its position is the only reason left to refuse it.
        TileData record;
        record.empty = false;
        record.brush = &ground;
        EXPECT_FALSE(layer->SetTile(cell.row, cell.column, record));
        EXPECT_FALSE(layer->EraseTile(cell.row, cell.column));
        EXPECT_FALSE(layer->CycleVariation(cell.row, cell.column, 1));
        // Returns nothing to check; the call only has to come back without touching a cell.
        layer->RefreshTile(cell.row, cell.column);
    }
    EXPECT_EQ(layer->PaintTile(0, 0, nullptr), nullptr);
}

TEST_F(MineTileSystem, EraseDestroysTheAttachedObjectUnlessDetached) {
    TileData* a = layer->PaintTile(1, 1, &stone);
    ASSERT_TRUE(a->gameObject);
    EXPECT_EQ(a->gameObject->transform()->position(), layer->WorldPositionFromTileIndex(1, 1));
    EXPECT_EQ(a->gameObject->transform()->parent()->parent(), layer->transform()) << "layer is the grandparent";
    layer->PaintTile(1, 2, &stone);
    EXPECT_EQ(LiveMarkers(), 2);

    layer->EraseTile(1, 1);
    EXPECT_EQ(LiveMarkers(), 1);

    TileData* b = layer->GetTile(1, 2);
    // A Ref reads as false once its object is destroyed, which is how the checks tell a living
    // object from a dead one.
    Ref<GameObject> kept = b->gameObject;
    b->gameObject = nullptr;  // detach, as a falling tile does
    layer->EraseTile(1, 2);
    EXPECT_TRUE(kept) << "a detached object survives the erase";
    EXPECT_EQ(LiveMarkers(), 1);
}

TEST_F(MineTileSystem, RepaintKeepsAnObjectOfTheSameKind) {
    Brush cracked = stone;
    cracked.name = "stone#1";
    Ref<GameObject> first = layer->PaintTile(2, 2, &stone)->gameObject;
    layer->PaintTile(2, 2, &cracked);
    // Both brushes name the same attached prefab, so the object is kept instead of being destroyed
    // and built again.
    EXPECT_EQ(layer->GetTile(2, 2)->gameObject.get(), first.get());
    layer->PaintTile(2, 2, &ground);
    EXPECT_FALSE(first) << "a brush without the object takes it away";
}

TEST_F(MineTileSystem, SetFromRecordCarriesTheObjectAlong) {
    TileData* from = layer->PaintTile(5, 6, &stone);
    from->userFlags |= 1 << 6;
    from->variationIndex = 2;
    from->paintedRotation = 1;
    // The order is what keeps the object alive: copy the record while it still holds the object,
    // clear the source cell's reference, set the target, then erase the source. Erasing with the
    // reference still in place would destroy the object that had just moved.
    const TileData moving = *from;
    from->gameObject = nullptr;
    ASSERT_TRUE(layer->SetTile(6, 6, moving));
    layer->EraseTile(5, 6);

    const TileData* to = layer->GetTile(6, 6);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->gameObject.get(), moving.gameObject.get());
    EXPECT_TRUE(to->gameObject);
    // Setting from a record keeps the record's flags, here 1031 with 64 added, where painting
    // would have given back the brush's 1031.
    EXPECT_EQ(to->userFlags, moving.userFlags);
    EXPECT_EQ(to->variationIndex, 2);
    EXPECT_EQ(to->paintedRotation, 1);
    EXPECT_EQ(LiveMarkers(), 1);
    EXPECT_FALSE(collider()->IsCellSolid(5, 6));
    EXPECT_TRUE(collider()->IsCellSolid(6, 6));

    // A record without an object, as a loaded map gives, gets a fresh one from the brush.
    TileData loaded;
    loaded.empty = false;
    loaded.brush = &stone;
    layer->SetTile(8, 8, loaded);
    EXPECT_TRUE(layer->GetTile(8, 8)->gameObject);
    EXPECT_EQ(LiveMarkers(), 2);
    // An empty record erases.
    layer->SetTile(8, 8, TileData());
    EXPECT_EQ(layer->GetTile(8, 8), nullptr);
    EXPECT_EQ(LiveMarkers(), 1);
}

TEST_F(MineTileSystem, BulkEditDefersCollidersAndChunkVersions) {
    EXPECT_EQ(layer->ChunkRowCount(), 2);
    EXPECT_EQ(layer->ChunkColumnCount(), 3);
    const uint64_t before = layer->chunkVersion(0, 0);
    const uint64_t untouched = layer->chunkVersion(1, 2);
    layer->BeginBulkEdit();
    for (int c = 0; c < 30; ++c) layer->PaintTile(0, c, &ground);
    // 35 / 30 is 1 both ways, so this paint and erase fall in chunk (1, 1), while row 0 with
    // columns 0 to 29 stays inside chunk (0, 0).
    layer->PaintTile(35, 35, &ground);
    layer->EraseTile(35, 35);
    EXPECT_EQ(layer->chunkVersion(0, 0), before);
    EXPECT_FALSE(collider()->IsCellSolid(0, 0)) << "colliders wait for the end of the bulk edit";
    layer->EndBulkEdit();
    EXPECT_EQ(layer->chunkVersion(0, 0), before + 1) << "one rebuild for thirty paints";
    EXPECT_EQ(layer->chunkVersion(1, 1), 2u);
    EXPECT_EQ(layer->chunkVersion(1, 2), untouched);
    EXPECT_TRUE(collider()->IsCellSolid(0, 29));
    // The collider reflects the state at the end of the bulk edit, so the tile erased again leaves
    // no box.
    EXPECT_FALSE(collider()->IsCellSolid(35, 35));

    layer->PaintTile(0, 0, &sky);
    EXPECT_EQ(layer->chunkVersion(0, 0), before + 2) << "outside a bulk edit every change counts";
    EXPECT_FALSE(collider()->IsCellSolid(0, 0));
}

TEST_F(MineTileSystem, RefreshResetsOrPreservesPaintedFlags) {
    layer->PaintTile(4, 4, &ground)->userFlags = 77;
    layer->PaintTile(4, 5, &ground)->userFlags = 78;
    layer->PaintTile(5, 5, &ground)->userFlags = 79;

    // The second argument keeps the cell's own flags; without it a refresh puts back those of the
    // brush and loses whatever was changed since painting.
    layer->RefreshTile(4, 4, true);
    EXPECT_EQ(layer->GetTile(4, 4)->userFlags, 77);
    layer->RefreshTile(4, 4);
    EXPECT_EQ(layer->GetTile(4, 4)->userFlags, ground.userFlags);

    layer->RefreshSurroundingTiles(4, 4, true);
    EXPECT_EQ(layer->GetTile(4, 5)->userFlags, 78);
    layer->RefreshSurroundingTiles(4, 4);
    EXPECT_EQ(layer->GetTile(4, 5)->userFlags, ground.userFlags);
    // Cell (5, 5) touches (4, 4) only at a corner, so the surrounding cells include the diagonals.
    EXPECT_EQ(layer->GetTile(5, 5)->userFlags, ground.userFlags);

    layer->GetTile(4, 4)->userFlags = 80;
    layer->RefreshAllTiles(true);
    EXPECT_EQ(layer->GetTile(4, 4)->userFlags, 80) << "after generating, painted flags stay";
    layer->RefreshAllTiles(false);
    EXPECT_EQ(layer->GetTile(4, 4)->userFlags, ground.userFlags) << "the forced refresh gives brush flags again";
}

TEST_F(MineTileSystem, OnlyTheTopPieceOfAShaftCarriesItsObject) {
    // Painted from the top down, so each later piece already has one above it and gets no object.
    for (int r = 10; r < 14; ++r) layer->PaintTile(r, 3, &elevator);
    EXPECT_TRUE(layer->GetTile(10, 3)->gameObject);
    for (int r = 11; r < 14; ++r) EXPECT_FALSE(layer->GetTile(r, 3)->gameObject) << r;
    EXPECT_EQ(LiveMarkers(), 1);

    // Sawing off the top piece: refreshing around it makes the next piece the top.
    layer->EraseTile(10, 3);
    layer->RefreshSurroundingTiles(10, 3, true);
    EXPECT_TRUE(layer->GetTile(11, 3)->gameObject);
    EXPECT_EQ(LiveMarkers(), 1);

    // A piece painted on top takes over once the old top is refreshed.
    layer->PaintTile(10, 3, &elevator);
    // Painting the new top does not by itself settle the old one; the refresh takes the object off
    // row 11 and leaves a single one in the shaft.
    layer->RefreshAllTiles(true);
    EXPECT_TRUE(layer->GetTile(10, 3)->gameObject);
    EXPECT_FALSE(layer->GetTile(11, 3)->gameObject);
    EXPECT_EQ(LiveMarkers(), 1);
}

TEST_F(MineTileSystem, CellAndWorldConversion) {
    EXPECT_EQ(layer->WorldPositionFromTileIndex(0, 0), Vector3(5.5f, 9.5f, 0.0f));
    // Columns go right from x 5 and rows go down from y 10, each centre half a cell in: 5 + 3 +
    // 0.5 = 8.5 and 10 - 2 - 0.5 = 7.5.
    EXPECT_EQ(layer->WorldPositionFromTileIndex(2, 3), Vector3(8.5f, 7.5f, 0.0f));
    EXPECT_EQ(layer->ClosestTileIndexFromWorld(Vector3(8.9f, 7.1f, 3.0f)), TileIndex(2, 3));
    // Half a cell outside gives -1, not 0: the result is rounded down and not clamped to the grid,
    // so callers can get an index that names no cell. In the line above, the z of 3 makes no
    // difference.
    EXPECT_EQ(layer->ClosestTileIndexFromWorld(Vector3(4.5f, 10.5f, 0.0f)), TileIndex(-1, -1));
    EXPECT_EQ(layer->ClosestTileIndexFromWorld(layer->WorldPositionFromTileIndex(39, 69)), TileIndex(39, 69));
}

TEST_F(MineTileSystem, VariationsWrapAndBrushFlagsCountFromOne) {
    layer->PaintTile(0, 0, &ground);
    EXPECT_TRUE(layer->CycleVariation(0, 0, 6));
    // Four variations, so 0 + 6 wraps round to 2.
    EXPECT_EQ(layer->GetTile(0, 0)->variationIndex, 2);
    EXPECT_FALSE(layer->CycleVariation(0, 1, 1)) << "an empty cell has no variation";

    // Ground: bits 0, 1, 8 and 13 set; flags 9 and 10 (bits 8 and 9) are the strike count.
    EXPECT_TRUE(ground.GetUserFlag(1));
    EXPECT_TRUE(ground.GetUserFlag(2));
    EXPECT_FALSE(ground.GetUserFlag(3));
    EXPECT_TRUE(ground.GetUserFlag(9));
    EXPECT_FALSE(ground.GetUserFlag(10));
    EXPECT_TRUE(ground.GetUserFlag(14));
    // Flags are numbered 1 to 16; numbers outside that range read as not set.
    EXPECT_FALSE(ground.GetUserFlag(0));
    EXPECT_FALSE(ground.GetUserFlag(17));
}

TEST(MineBrushCatalogue, LeavesOutBadEntriesWithOneErrorEach) {
    LogCapture log;
    BrushCatalogue catalogue;
    // The entries after the first two fail in turn for a repeated GUID, a repeated name, flags
    // above 65535, an unknown collider, a missing GUID and a value that is not an object. The
    // result is false although the two good brushes are kept.
    const bool clean = catalogue.LoadText(R"({"brushes": [
        {"name": "a", "guid": "g-a", "look": "moon/ground0#0", "userFlags": 8195, "collider": "box",
         "attachedPrefab": "Stone", "neighbourRule": "attachToTopPiece", "variations": 3, "tileset": "moon"},
        {"name": "b", "guid": "g-b", "look": "moon/sky_surface"},
        {"name": "c", "guid": "g-a", "look": "x"},
        {"name": "a", "guid": "g-d", "look": "x"},
        {"name": "e", "guid": "g-e", "look": "x", "userFlags": 70000},
        {"name": "f", "guid": "g-f", "look": "x", "collider": "sphere"},
        {"name": "g", "look": "x"},
        42
    ]})", "test");
    EXPECT_FALSE(clean);
    EXPECT_EQ(catalogue.brushes().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    const Brush* a = catalogue.Find("a");
    ASSERT_NE(a, nullptr);
    // The first entry with a GUID keeps it here, unlike the runtime database, where a later record
    // wins.
    EXPECT_EQ(catalogue.FindByGuid("g-a"), a);
    EXPECT_EQ(a->userFlags, 8195);
    EXPECT_EQ(a->collider, BrushCollider::Box);
    EXPECT_EQ(a->attachedPrefab, "Stone");
    EXPECT_EQ(a->neighbourRule, BrushNeighbourRule::AttachToTopPiece);
    EXPECT_EQ(a->variations, 3);
    EXPECT_EQ(a->tileset, "moon");
    const Brush* b = catalogue.Find("b");
    ASSERT_NE(b, nullptr);
    // Fields left out of an entry fall back to no collider and no attached object.
    EXPECT_EQ(b->collider, BrushCollider::None);
    EXPECT_TRUE(b->attachedPrefab.empty());

    BrushCatalogue broken;
    EXPECT_FALSE(broken.LoadText("not json", "broken"));
    EXPECT_TRUE(broken.brushes().empty());
}

}  // namespace
}  // namespace lodestar
