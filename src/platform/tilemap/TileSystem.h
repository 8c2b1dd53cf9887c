#pragma once

#include "platform/core/Vector3.h"
#include "platform/render/Renderable.h"
#include "platform/render/TileChunkCache.h"
#include "platform/render/TileChunkSource.h"
#include "platform/tilemap/TileData.h"
#include "platform/tilemap/TileIndex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lodestar {

class Brush;
class TileCollider;
class Transform;

// A layer of cells painted from brushes. The object's position is the grid's top-left corner: cell
// (row, column) is centred at local (column + 0.5, -row - 0.5) for 1 x 1 cells. Cells outside the grid
// read as empty and refuse every change.
//
// Colliders: every cell whose brush has a box collider is solid in the TileCollider on this object.
// Attached objects: a brush that names a prefab gets a copy of it for each painted cell, placed at the
// cell's centre under a per-chunk child object (so the layer is the attached object's grandparent).
//
// Drawing: the grid is split into square chunks (30 x 30 cells by default) drawn through a
// TileChunkCache. A chunk's version rises whenever one of its cells changes (at the end of a bulk edit,
// once per touched chunk), so only changed chunks are repainted. A cell shows its brush's look key.
class TileSystem : public Renderable, public TileChunkSource {
public:
    static constexpr int kDefaultChunkSize = 30;

    // Makes the grid empty with the given cell size, rows, columns and chunk size (chunks are square:
    // the width is used for both).
    void CreateSystem(float cellWidth, float cellHeight, float cellDepth, int rows, int columns, int chunkWidth,
                      int chunkHeight);
    // The layer's cells change often during play (procedural meshes kept dynamic); a hint for drawing.
    bool dynamicMeshes = false;

    int RowCount() const { return rows_; }
    int ColumnCount() const { return columns_; }
    Vector3 cellSize() const { return cellSize_; }
    bool InBounds(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }

    // None for an empty or off-grid cell.
    TileData* GetTile(int row, int column);
    const TileData* GetTile(int row, int column) const;
    TileData* GetTile(TileIndex index) { return GetTile(index.row, index.column); }

    // Paints the cell from the brush (its default variation, no rotation, the brush's user flags) and
    // returns the new record; none when the cell is off-grid or the brush is missing.
    TileData* PaintTile(int row, int column, const Brush* brush);
    // Sets a painted cell's variation index (wrapped into the brush's variation count).
    bool CycleVariation(int row, int column, int variationIndex);
    // Copies brush, variation, rotations, flags and the attached object from the record; an empty record
    // erases the cell. A record without an object gets a new one when its brush names a prefab.
    bool SetTile(int row, int column, const TileData& record);
    // Empties the cell and destroys its attached object, if it still has one.
    bool EraseTile(int row, int column);
    // A hidden tile keeps its record, collider and object but is not drawn by the layer; its object
    // draws it where the object is. SetTile copies the switch with the record.
    void SetLookHidden(int row, int column, bool hidden);

    // Re-applies the brush to a painted cell: its user flags become the brush's again unless
    // preservePaintedFlags, and the brush's neighbour rule picks the attached object.
    void RefreshTile(int row, int column, bool preservePaintedFlags = false);
    // The eight cells around a cell.
    void RefreshSurroundingTiles(int row, int column, bool preservePaintedFlags = false);
    // Every cell. Without preservePaintedFlags this is the forced refresh that gives every tile its
    // brush's flags again (after loading a map); with it, the tiles keep what was painted (after generating).
    void RefreshAllTiles(bool preservePaintedFlags);

    // Between these, colliders and chunk versions are brought up to date once, at the end.
    void BeginBulkEdit();
    void EndBulkEdit();
    bool bulkEditing() const { return bulkDepth_ > 0; }

    // World centre of a cell (the cell need not be on the grid).
    Vector3 WorldPositionFromTileIndex(TileIndex index) const;
    Vector3 WorldPositionFromTileIndex(int row, int column) const { return WorldPositionFromTileIndex({row, column}); }
    // The cell containing the world point, possibly off-grid.
    TileIndex ClosestTileIndexFromWorld(const Vector3& world) const;

    int chunkSize() const { return chunkSize_; }
    int ChunkRowCount() const { return chunkRows_; }
    int ChunkColumnCount() const { return chunkColumns_; }

    // Drawing.
    void Draw(RenderContext& ctx) override;
    int rows() const override { return rows_; }
    int columns() const override { return columns_; }
    uint64_t chunkVersion(int chunkRow, int chunkColumn) const override;
    CellLook lookAt(int row, int column) const override;

private:
    size_t CellIndex(int row, int column) const { return static_cast<size_t>(row) * columns_ + column; }
    void MarkChanged(int row, int column);
    void UpdateCollider(int row, int column);
    void ApplyAttachedObject(int row, int column, TileData& tile);
    bool WantsAttachedObject(int row, int column, const TileData& tile) const;
    Transform* ChunkTransform(int row, int column);
    void DestroyAttachedObject(TileData& tile);

    int rows_ = 0;
    int columns_ = 0;
    Vector3 cellSize_{1.0f, 1.0f, 1.0f};
    int chunkSize_ = kDefaultChunkSize;
    int chunkRows_ = 0;
    int chunkColumns_ = 0;
    int bulkDepth_ = 0;
    bool collidersDirty_ = false;

    std::vector<TileData> cells_;
    std::vector<uint8_t> solid_;  // what the collider was last told, per cell
    std::vector<uint64_t> chunkVersions_;
    std::vector<uint8_t> chunkDirty_;
    std::vector<Ref<GameObject>> chunkObjects_;
    TileCollider* collider_ = nullptr;
    std::unique_ptr<TileChunkCache> chunkCache_;
};

}  // namespace lodestar
