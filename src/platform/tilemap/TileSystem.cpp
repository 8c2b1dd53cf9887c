/*
 * Stores a grid of painted cells and keeps three things in step with it: solid flags in the
 * collider, objects attached by brushes, and a version number for each drawing chunk. An edit
 * changes the record first, then settles the attached object, the collider and the version, since
 * these steps read the finished record. During a bulk edit the collider and versions only note
 * that work is due, and the outermost EndBulkEdit does it. CreateSystem has to run first, because
 * until then the grid has no cells and every edit is refused.
 */
#include "platform/tilemap/TileSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/TileCollider.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/tilemap/Brush.h"
#include "platform/tilemap/PrefabRegistry.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace lodestar {

namespace {
bool SolidBrush(const TileData& tile) {
    return !tile.empty && tile.brush != nullptr && tile.brush->collider == BrushCollider::Box;
}
}  // namespace

void TileSystem::CreateSystem(float cellWidth, float cellHeight, float cellDepth, int rows, int columns,
                              int chunkWidth, int chunkHeight) {
    if (chunkHeight != chunkWidth)
        Log::Warning(fmt::format("Tile layer {}: chunks are square, {} x {} becomes {} x {}", name(), chunkWidth,
                                 chunkHeight, chunkWidth, chunkWidth));
    // The cells hold the references to their attached objects, so the objects must go before the
    // records are overwritten below.
    for (TileData& tile : cells_) DestroyAttachedObject(tile);
    if (collider_ == nullptr) {
        collider_ = GetComponent<TileCollider>();
        if (collider_ == nullptr) collider_ = gameObject()->AddComponent<TileCollider>();
    }
    // Clears the old solid cells while rows_, columns_ and solid_ still describe the old grid.
    // CellIndex multiplies by columns_, so running this after the new size is set would read the
    // wrong entries. On the first call the grid is 0 x 0 and nothing happens.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            if (solid_[CellIndex(r, c)] != 0) collider_->SetCellSolid(r, c, false);

    cellSize_ = Vector3(cellWidth, cellHeight, cellDepth);
    rows_ = std::max(0, rows);
    columns_ = std::max(0, columns);
    chunkSize_ = std::max(1, chunkWidth);
    // Rounds up so that a partial chunk at the edge still counts: 100 rows in chunks of 30 give
    // (100 + 29) / 30 = 4, the last one holding 10 rows.
    chunkRows_ = (rows_ + chunkSize_ - 1) / chunkSize_;
    chunkColumns_ = (columns_ + chunkSize_ - 1) / chunkSize_;
    chunkCache_ = std::make_unique<TileChunkCache>(chunkSize_);
    const size_t cellCount = static_cast<size_t>(rows_) * columns_;
    cells_.assign(cellCount, TileData());
    solid_.assign(cellCount, 0);
    const size_t chunkCount = static_cast<size_t>(chunkRows_) * chunkColumns_;
    // Versions start at 1, while chunkVersion answers 0 for a chunk that is off the grid.
    chunkVersions_.assign(chunkCount, 1);
    chunkDirty_.assign(chunkCount, 0);
    chunkObjects_.assign(chunkCount, nullptr);
    collidersDirty_ = false;
}

// The pointer leads into the cell array and goes stale when CreateSystem remakes it. Writing
// through it raises no chunk version and does not update the collider, so a change that affects
// either needs one of the editing methods.
TileData* TileSystem::GetTile(int row, int column) {
    if (!InBounds(row, column)) return nullptr;
    TileData& tile = cells_[CellIndex(row, column)];
    return tile.empty ? nullptr : &tile;
}

const TileData* TileSystem::GetTile(int row, int column) const {
    if (!InBounds(row, column)) return nullptr;
    const TileData& tile = cells_[CellIndex(row, column)];
    return tile.empty ? nullptr : &tile;
}

TileData* TileSystem::PaintTile(int row, int column, const Brush* brush) {
    if (brush == nullptr || !InBounds(row, column)) return nullptr;
    TileData& tile = cells_[CellIndex(row, column)];
    // A repaint keeps the object when the new brush attaches the same kind (a cracked falling stone
    // goes on being the same stone); anything else goes with the old look.
    if (!tile.empty && (tile.brush == nullptr || tile.brush->attachedPrefab != brush->attachedPrefab)) {
        DestroyAttachedObject(tile);
        tile.lookHidden = false;
    }
    tile.empty = false;
    tile.brush = brush;
    tile.variationIndex = brush->defaultVariation;
    tile.rotation = 0;
    tile.paintedRotation = 0;
    tile.userFlags = brush->userFlags;
    // The brush must already be stored, because the choice of object reads it from the record. An
    // object kept from the previous brush is left as it is.
    ApplyAttachedObject(row, column, tile);
    UpdateCollider(row, column);
    MarkChanged(row, column);
    return &tile;
}

bool TileSystem::CycleVariation(int row, int column, int variationIndex) {
    TileData* tile = GetTile(row, column);
    if (tile == nullptr || tile->brush == nullptr) return false;
    const int count = std::max(1, tile->brush->variations);
    // The second modulo handles negative indexes, for which C++ gives a negative remainder. With 3
    // variations, -1 becomes (-1 + 3) % 3 = 2 and 4 becomes (1 + 3) % 3 = 1.
    tile->variationIndex = static_cast<uint8_t>(((variationIndex % count) + count) % count);
    MarkChanged(row, column);
    return true;
}

bool TileSystem::SetTile(int row, int column, const TileData& record) {
    if (!InBounds(row, column)) return false;
    // A record without a brush erases too. The result is then that of EraseTile, so it is false
    // when the cell was already empty.
    if (record.empty || record.brush == nullptr) return EraseTile(row, column);
    TileData& tile = cells_[CellIndex(row, column)];
    // Compares the objects so that writing back a record holding the cell's own object does not
    // destroy it. Any other object in the cell is replaced, even when the brush stays the same.
    if (tile.gameObject.get() != record.gameObject.get()) DestroyAttachedObject(tile);
    tile.empty = false;
    tile.brush = record.brush;
    tile.variationIndex = record.variationIndex;
    tile.rotation = record.rotation;
    tile.paintedRotation = record.paintedRotation;
    tile.userFlags = record.userFlags;
    tile.gameObject = record.gameObject;
    tile.lookHidden = record.lookHidden;
    ApplyAttachedObject(row, column, tile);
    UpdateCollider(row, column);
    MarkChanged(row, column);
    return true;
}

bool TileSystem::EraseTile(int row, int column) {
    if (!InBounds(row, column)) return false;
    TileData& tile = cells_[CellIndex(row, column)];
    if (tile.empty) return false;
    DestroyAttachedObject(tile);
    tile = TileData();
    UpdateCollider(row, column);
    MarkChanged(row, column);
    return true;
}

void TileSystem::SetLookHidden(int row, int column, bool hidden) {
    TileData* tile = GetTile(row, column);
    if (tile == nullptr || tile->lookHidden == hidden) return;
    tile->lookHidden = hidden;
    MarkChanged(row, column);
}

// The brush stays the same here, so the cell's solidity cannot change and the collider is left
// alone.
void TileSystem::RefreshTile(int row, int column, bool preservePaintedFlags) {
    TileData* tile = GetTile(row, column);
    if (tile == nullptr || tile->brush == nullptr) return;
    if (!preservePaintedFlags) tile->userFlags = tile->brush->userFlags;
    ApplyAttachedObject(row, column, *tile);
    MarkChanged(row, column);
}

void TileSystem::RefreshSurroundingTiles(int row, int column, bool preservePaintedFlags) {
    // Neighbours beyond the edge need no check, since RefreshTile ignores off-grid and empty
    // cells.
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (dr != 0 || dc != 0) RefreshTile(row + dr, column + dc, preservePaintedFlags);
}

void TileSystem::RefreshAllTiles(bool preservePaintedFlags) {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) RefreshTile(r, c, preservePaintedFlags);
    // RefreshTile skips empty cells, so this also marks chunks that have no painted cell at all.
    if (!bulkEditing())
        for (uint64_t& version : chunkVersions_) ++version;
    else
        std::fill(chunkDirty_.begin(), chunkDirty_.end(), 1);
}

// Bulk edits nest: the depth is counted, and inner ends do nothing but lower it.
void TileSystem::BeginBulkEdit() { ++bulkDepth_; }

void TileSystem::EndBulkEdit() {
    if (bulkDepth_ == 0) return;
    if (--bulkDepth_ > 0) return;
    // However many cells of a chunk were touched, its version rises by one here.
    for (size_t i = 0; i < chunkDirty_.size(); ++i)
        if (chunkDirty_[i] != 0) {
            ++chunkVersions_[i];
            chunkDirty_[i] = 0;
        }
    // The depth is already 0, which lets UpdateCollider act instead of setting the flag again. The
    // sweep covers the whole grid, but only cells that differ from solid_ reach the collider.
    if (collidersDirty_) {
        collidersDirty_ = false;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c) UpdateCollider(r, c);
    }
}

Vector3 TileSystem::WorldPositionFromTileIndex(TileIndex index) const {
    // Local y is negated because rows grow downward while y grows upward. Adding 0.5 moves from
    // the cell's corner to its centre.
    const Vector3 local((index.column + 0.5f) * cellSize_.x, -(index.row + 0.5f) * cellSize_.y, 0.0f);
    return transform()->TransformPoint(local);
}

TileIndex TileSystem::ClosestTileIndexFromWorld(const Vector3& world) const {
    const Vector3 local = transform()->InverseTransformPoint(world);
    // Floor, not a plain cast, keeps points left of or above the grid out of the first cells: with
    // 1 x 1 cells, x = -0.3 gives column -1, where truncation would give 0. Local (3.7, -2.2)
    // gives column 3, row 2.
    const int column = static_cast<int>(std::floor(local.x / cellSize_.x));
    const int row = static_cast<int>(std::floor(-local.y / cellSize_.y));
    return {row, column};
}

void TileSystem::Draw(RenderContext& ctx) {
    if (chunkCache_) chunkCache_->Draw(ctx, *this, transform()->position());
}

CellLook TileSystem::lookAt(int row, int column) const {
    const TileData* tile = GetTile(row, column);
    // A default look leaves the cell blank, which is how a hidden tile disappears while its record
    // stays.
    if (tile == nullptr || tile->brush == nullptr || tile->lookHidden) return {};
    return {&ArtLibrary::Find(tile->brush->look), tile->rotation, false};
}

uint64_t TileSystem::chunkVersion(int chunkRow, int chunkColumn) const {
    if (chunkRow < 0 || chunkRow >= chunkRows_ || chunkColumn < 0 || chunkColumn >= chunkColumns_) return 0;
    return chunkVersions_[static_cast<size_t>(chunkRow) * chunkColumns_ + chunkColumn];
}

void TileSystem::MarkChanged(int row, int column) {
    // Chunks are numbered row by row. With chunks of 30 and 4 chunk columns, cell (35, 61) lies in
    // chunk (1, 2), which is 1 * 4 + 2 = 6. The cell must be on the grid.
    const size_t chunk = static_cast<size_t>(row / chunkSize_) * chunkColumns_ + column / chunkSize_;
    if (bulkEditing())
        chunkDirty_[chunk] = 1;
    else
        ++chunkVersions_[chunk];
}

void TileSystem::UpdateCollider(int row, int column) {
    if (bulkEditing()) {
        collidersDirty_ = true;
        return;
    }
    const size_t i = CellIndex(row, column);
    const uint8_t solid = SolidBrush(cells_[i]) ? 1 : 0;
    // Repainting a solid cell with another solid brush stops here, so the collider hears only of
    // real changes.
    if (solid == solid_[i]) return;
    solid_[i] = solid;
    collider_->SetCellSolid(row, column, solid != 0);
}

bool TileSystem::WantsAttachedObject(int row, int column, const TileData& tile) const {
    if (tile.brush == nullptr || tile.brush->attachedPrefab.empty()) return false;
    if (tile.brush->neighbourRule == BrushNeighbourRule::AttachToTopPiece) {
        // In a run of this brush over rows 4 to 6, only row 4 has something else above it and gets
        // the object. A run starting at row 0 works too, as the cell above is off-grid and reads
        // as none. Editing a cell does not repeat this test for the cell below, which has to be
        // refreshed.
        const TileData* above = GetTile(row - 1, column);
        return above == nullptr || above->brush != tile.brush;
    }
    return true;
}

void TileSystem::ApplyAttachedObject(int row, int column, TileData& tile) {
    if (!WantsAttachedObject(row, column, tile)) {
        DestroyAttachedObject(tile);
        return;
    }
    // Keeps an existing object, so refreshing a cell repeatedly neither duplicates nor resets it.
    if (tile.gameObject) return;
    const Prefab* prefab = PrefabRegistry::Find(tile.brush->attachedPrefab);
    if (prefab == nullptr) {
        // Once per name: a missing prefab would otherwise be reported for every cell.
        static std::set<std::string> reported;
        if (reported.insert(tile.brush->attachedPrefab).second)
            Log::Warning("No prefab named " + tile.brush->attachedPrefab + " for brush " + tile.brush->name);
        return;
    }
    const Vector3 position = WorldPositionFromTileIndex(row, column) + prefab->rootLocalPosition();
    tile.gameObject = Object::Instantiate(*prefab, position, transform()->rotation(), ChunkTransform(row, column));
}

Transform* TileSystem::ChunkTransform(int row, int column) {
    const int chunkRow = row / chunkSize_;
    const int chunkColumn = column / chunkSize_;
    Ref<GameObject>& chunk = chunkObjects_[static_cast<size_t>(chunkRow) * chunkColumns_ + chunkColumn];
    // Chunk parents are made on first need, so chunks without attached objects have none.
    if (!chunk) {
        GameObject* object = GameObject::Create(fmt::format("Chunk {}_{}", chunkRow, chunkColumn));
        object->transform()->SetParent(transform(), false);
        chunk = object;
    }
    return chunk->transform();
}

void TileSystem::DestroyAttachedObject(TileData& tile) {
    if (tile.gameObject) Object::Destroy(tile.gameObject.get());
    // Clearing the reference lets ApplyAttachedObject make a new object for this cell later.
    tile.gameObject = nullptr;
}

}  // namespace lodestar
