/*
 * Writes the four tile layers and the fog to a level's save file and reads them back. Saving walks
 * the cells once, gives each brush a number on first use through RecordBrush, and stores the cell
 * list beside the GUID list that those numbers index. Loading turns the GUIDs back into brushes,
 * places the tiles in bulk-edit mode and refreshes the layers, or asks MineGenerator for a mine
 * when no usable map is saved. Start has to run before either, since it fetches the layers from
 * TileSystemManager.
 */
#include "mine/TileMapSerializer.h"

#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/TileSystemData.h"
#include "mine/TileSystemDataFoW.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/save/SaveStore.h"
#include "platform/tilemap/Brush.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

namespace lodestar {

namespace {

constexpr float kStepWait = 0.2f;

// Slot 1, level 2 gives "SG1L2.dat"; the entries of a level are told apart by the ?tag= suffix
// added to this name.
std::string LevelFile(int slot, int level) { return fmt::format("SG{}L{}.dat", slot, level); }

std::string Seconds(float seconds) { return fmt::format("{:.6f}", seconds); }
void LogSince(const char* label, float since) { Log::Info(label + Seconds(Time::realtimeSinceStartup() - since)); }

bool HasCells(const TileSystem* layer) { return layer != nullptr && layer->RowCount() > 0 && layer->ColumnCount() > 0; }

}  // namespace

// Only the four layers are fetched here; runtimeDb and fogOfWarSystem are left as they are, and
// the methods that use them test them first.
void TileMapSerializer::Start() {
    TileSystemManager* tsm = Singleton<TileSystemManager>::Instance();
    if (tsm == nullptr) return;
    MineSystem = tsm->MineTileSystem;
    BackgroundSystem = tsm->BackgroundTileSystem;
    BridgeSystem = tsm->BridgeTileSystem;
    SupportSystem = tsm->SupportTileSystem;
}

bool TileMapSerializer::SaveTileSystems(int slot, int level) {
    bool saved = SerializeMapToJson(MineSystem.get(), BackgroundSystem.get(), BridgeSystem.get(),
                                    SupportSystem.get(), slot, level);
    const std::string file = LevelFile(slot, level);
    // The save call stands before "&& saved", so the fog is written even when the map failed, and
    // one failure still makes the result false.
    if (fogOfWarSystem) saved = SaveStore::SaveBytes(file + "?tag=_FOW", fogOfWarSystem->GetRevealedBuffer()) && saved;
    // The older fog list is replaced by the bytes above.
    const std::string oldFog = file + "?tag=TileDataFoWList";
    if (SaveStore::Exists(oldFog)) saved = SaveStore::Delete(oldFog) && saved;
    return saved;
}

bool TileMapSerializer::SerializeMapToJson(TileSystem* mine, TileSystem* background, TileSystem* bridge,
                                           TileSystem* support, int slot, int level) {
    // Brush numbers start again at 0 for every save, so they match only the GUID list written in
    // the same save.
    ClearTempData();
    Log::Info("Start Time: " + Seconds(Time::realtimeSinceStartup()));
    // A missing or empty layer means there is no map to save. Nothing is written, a map saved
    // earlier is kept, and this does not count as a failure.
    if (!HasCells(mine) || !HasCells(background) || !HasCells(bridge) || !HasCells(support)) return true;

    float t = Time::realtimeSinceStartup();
    // Fills one layer's fields of the cell. An empty position, or a brush without a GUID, leaves
    // exists false, and the cell's other layers can still be saved.
    auto take = [this](const TileData* tile, bool& exists, int32_t& brush, uint8_t& variation, int32_t& rotation) {
        if (tile == nullptr) return;
        const PersistedBrushReference* reference = RecordBrush(tile->brush);
        if (reference == nullptr) return;
        exists = true;
        brush = reference->index;
        variation = tile->variationIndex;
        rotation = tile->paintedRotation;
    };
    std::vector<TileSystemData> cells;
    cells.reserve(static_cast<size_t>(mine->RowCount()) * static_cast<size_t>(mine->ColumnCount()));
    for (int row = 0; row < mine->RowCount(); ++row)
        for (int col = 0; col < mine->ColumnCount(); ++col) {
            TileSystemData cell;
            cell.row = row;
            cell.col = col;
            // Numbering order within a cell: mine, background, bridge, support.
            take(mine->GetTile(row, col), cell.mineBrushExists, cell.mineBrush, cell.mineVariation, cell.mineRotation);
            take(background->GetTile(row, col), cell.bkgBrushExists, cell.bkgBrush, cell.bkgVariation,
                 cell.bkgRotation);
            take(bridge->GetTile(row, col), cell.bridgeBrushExists, cell.bridgeBrush, cell.bridgeVariation,
                 cell.bridgeRotation);
            take(support->GetTile(row, col), cell.supportBrushExists, cell.supportBrush, cell.supportVariation,
                 cell.supportRotation);
            // A cell in which no layer has a tile to save is left out, which is why each record
            // carries its own row and column.
            if (cell.mineBrushExists || cell.bkgBrushExists || cell.bridgeBrushExists || cell.supportBrushExists)
                cells.push_back(cell);
        }
    LogSince("TileData Creation Time: ", t);

    t = Time::realtimeSinceStartup();
    std::vector<std::string> guids;
    guids.reserve(_guidIndices.size());
    // A GUID's position in this list equals its brush's index, which is how the loader finds it:
    // index 2 is the third GUID.
    for (const PersistedBrushReference& reference : _guidIndices) guids.push_back(reference.guid);
    LogSince("BrushGUIDs Time: ", t);

    const std::string file = LevelFile(slot, level);
    t = Time::realtimeSinceStartup();
    bool saved = SaveStore::SaveList(file + "?tag=TileDataList", cells);
    LogSince("Save TileData Time: ", t);
    t = Time::realtimeSinceStartup();
    saved = SaveStore::SaveList(file + "?tag=BrushGuidList", guids) && saved;
    LogSince("Save BrushGUID Time: ", t);
    return saved;
}

// Returns the entry for a brush, making one on first sight. Failures are cached too, as -1, so a
// brush without a GUID is logged once per save and not once per tile. Use the returned pointer
// before the next call, which may grow _guidIndices and move its entries.
const PersistedBrushReference* TileMapSerializer::RecordBrush(const Brush* brush) {
    if (const auto known = _guidMap.find(brush); known != _guidMap.end())
        return known->second < 0 ? nullptr : &_guidIndices[static_cast<size_t>(known->second)];
    const std::string* guid = runtimeDb && brush != nullptr ? runtimeDb->FindGuid(brush) : nullptr;
    if (guid == nullptr) {
        // Saving it under a made-up GUID would only fail at load; leave its tiles out and say so.
        Log::Error("No GUID for brush " + (brush != nullptr ? brush->name : std::string("(none)")) +
                   " in the brush catalogue; its tiles are not saved");
        _guidMap[brush] = -1;
        return nullptr;
    }
    // Taken before the push, so it equals the new entry's position: with two entries stored, the
    // next brush gets index 2.
    const auto index = static_cast<int32_t>(_guidIndices.size());
    _guidMap[brush] = index;
    _guidIndices.push_back({*guid, index});
    return &_guidIndices.back();
}

void TileMapSerializer::ClearTempData() {
    _guidMap.clear();
    _guidIndices.clear();
}

Routine TileMapSerializer::LoadTileSystems(int slot, int level) {
    const float start = Time::realtimeSinceStartup();
    if (!DeserializeMapFromJson(MineSystem.get(), BackgroundSystem.get(), BridgeSystem.get(), SupportSystem.get(),
                                slot, level)) {
        // No saved map: a new mine takes its place, and generation sets MapLoaded itself.
        if (MineManager* manager = Singleton<MineManager>::Instance()) manager->mapGeneratedInPlaceOfSave = true;
        if (MineGenerator* generator = Singleton<MineGenerator>::Instance()) {
            co_await generator->GenerateMine();
        } else if (MineManager* manager = Singleton<MineManager>::Instance()) {
            // Nothing can make a mine; an empty one beats a loading screen that never ends.
            Log::Error("Missing MineGenerator: no saved map and no mine to generate");
            manager->MapLoaded = true;
        }
        co_return;
    }
    LogSince("Tile System Deserialize Time: ", start);
    co_await WaitForSeconds(kStepWait);

    const std::string fog = LevelFile(slot, level) + "?tag=_FOW";
    if (SaveStore::Exists(fog)) {
        float t = Time::realtimeSinceStartup();
        const std::optional<std::vector<uint8_t>> bytes = SaveStore::LoadBytes(fog);
        LogSince("FOW Load Time: ", t);
        co_await WaitForSeconds(kStepWait);
        t = Time::realtimeSinceStartup();
        // Comes after DeserializeMapFromJson, so when both fog formats are present these bytes are
        // applied last. If they could not be loaded, the fog stays as it was.
        if (bytes && fogOfWarSystem) fogOfWarSystem->SetRevealedBuffer(*bytes);
        LogSince("FOW SetRevealed Time: ", t);
    }
    // Set last, after any saved fog has been applied, so code that waits for MapLoaded does not
    // start before the fog is restored.
    if (MineManager* manager = Singleton<MineManager>::Instance()) manager->MapLoaded = true;
}

bool TileMapSerializer::DeserializeMapFromJson(TileSystem* mine, TileSystem* background, TileSystem* bridge,
                                               TileSystem* support, int slot, int level) {
    const std::string file = LevelFile(slot, level);
    const std::string cellsId = file + "?tag=TileDataList";
    const std::string guidsId = file + "?tag=BrushGuidList";
    // Both lists are needed, because the cell records hold only brush numbers and the GUID list
    // gives those their meaning. Returning before any layer is touched lets the caller generate a
    // mine instead.
    if (!SaveStore::Exists(cellsId) || !SaveStore::Exists(guidsId)) return false;
    float t = Time::realtimeSinceStartup();
    const std::optional<std::vector<TileSystemData>> cells = SaveStore::LoadList<TileSystemData>(cellsId);
    const std::optional<std::vector<std::string>> guids = SaveStore::LoadList<std::string>(guidsId);
    // A list that fails the store's checks counts as missing (the store has logged why).
    if (!cells || !guids) return false;
    LogSince("Real Elapsed Time: ", t);
    t = Time::realtimeSinceStartup();
    Log::Info("Start Time: " + Seconds(t));

    TileData scratch;
    // One scratch tile serves every cell. RestoreCell overwrites its brush, variation and both
    // rotations but not this flag, so it is cleared once here.
    scratch.empty = false;
    TileSystem* const layers[] = {mine, background, bridge, support};
    // Each BeginBulkEdit is matched by an EndBulkEdit further down; code added between the two
    // loops must not return early, or the layers would stay in bulk edit.
    for (TileSystem* layer : layers)
        if (layer != nullptr) layer->BeginBulkEdit();
    if (SaveStore::Exists(file + "?tag=TileDataFoWList")) LoadOldFog(file, mine);

    // Each saved GUID is looked up once; the cells refer to them by number.
    std::vector<const Brush*> brushes;
    brushes.reserve(guids->size());
    for (const std::string& guid : *guids) {
        const RuntimeBrushRecord* record = runtimeDb ? runtimeDb->Lookup(guid) : nullptr;
        // An unknown GUID keeps its place as null; dropping it would shift the numbers of all
        // brushes after it.
        brushes.push_back(record != nullptr ? record->Brush() : nullptr);
    }
    for (const TileSystemData& cell : *cells) RestoreCell(cell, *guids, brushes, layers, scratch);
    LogSince("Parse JSON Time: ", t);

    for (TileSystem* layer : layers)
        if (layer != nullptr) layer->EndBulkEdit();
    // The forced refresh gives every tile its brush's flags and attached object again.
    t = Time::realtimeSinceStartup();
    if (mine != nullptr) mine->RefreshAllTiles(false);
    LogSince("Refresh Mine System Time: ", t);
    t = Time::realtimeSinceStartup();
    if (background != nullptr) background->RefreshAllTiles(false);
    LogSince("Refresh Bkg System Time: ", t);
    if (bridge != nullptr) bridge->RefreshAllTiles(false);
    if (support != nullptr) support->RefreshAllTiles(false);
    return true;
}

// Goes over the four parts twice: the first pass checks numbers and bounds, the second writes. A
// bad number in the support part therefore also keeps that cell's mine tile from being placed.
void TileMapSerializer::RestoreCell(const TileSystemData& cell, const std::vector<std::string>& guids,
                                    const std::vector<const Brush*>& brushes, TileSystem* const (&layers)[4],
                                    TileData& scratch) {
    struct Part {
        TileSystem* layer;
        bool exists;
        int32_t brush;
        uint8_t variation;
        int32_t rotation;
    };
    // Restored in the order mine, background, bridge, support.
    const Part parts[] = {
        {layers[0], cell.mineBrushExists, cell.mineBrush, cell.mineVariation, cell.mineRotation},
        {layers[1], cell.bkgBrushExists, cell.bkgBrush, cell.bkgVariation, cell.bkgRotation},
        {layers[2], cell.bridgeBrushExists, cell.bridgeBrush, cell.bridgeVariation, cell.bridgeRotation},
        {layers[3], cell.supportBrushExists, cell.supportBrush, cell.supportVariation, cell.supportRotation},
    };
    // A level file is outside input: a number or cell it cannot mean leaves the whole record out.
    for (const Part& part : parts) {
        if (!part.exists) continue;
        // The sign is tested before the cast, so -1 is not turned into a huge unsigned number.
        // With 5 GUIDs, 0 to 4 pass and 5 is refused.
        if (part.brush < 0 || static_cast<size_t>(part.brush) >= guids.size()) {
            Log::Error(fmt::format("Map cell ({}, {}) names brush {} of {} saved GUIDs; cell skipped", cell.row,
                                   cell.col, part.brush, guids.size()));
            return;
        }
        if (part.layer != nullptr && !part.layer->InBounds(cell.row, cell.col)) {
            Log::Error(fmt::format("Map cell ({}, {}) lies outside the {} x {} map; cell skipped", cell.row, cell.col,
                                   part.layer->RowCount(), part.layer->ColumnCount()));
            return;
        }
    }
    for (const Part& part : parts) {
        if (!part.exists || part.layer == nullptr) continue;
        const Brush* brush = brushes[static_cast<size_t>(part.brush)];
        // A number in range may still stand for a GUID the catalogue does not have. Parts of this
        // cell already written stay, and the remaining ones are left out.
        if (brush == nullptr) {
            Log::Error("Unable to locate brush with GUID: " + guids[static_cast<size_t>(part.brush)]);
            return;
        }
        scratch.brush = brush;
        scratch.variationIndex = part.variation;
        scratch.rotation = part.rotation;
        scratch.paintedRotation = part.rotation;
        part.layer->SetTile(cell.row, cell.col, scratch);
    }
}

void TileMapSerializer::LoadOldFog(const std::string& file, const TileSystem* mine) {
    const std::optional<std::vector<TileSystemDataFoW>> cells =
        SaveStore::LoadList<TileSystemDataFoW>(file + "?tag=TileDataFoWList");
    // Leaves before anything is uncovered, so a list that cannot be read does not change the fog.
    if (!cells || !fogOfWarSystem || mine == nullptr) return;
    // The older format listed the cells still hidden; everything else was uncovered.
    for (int row = 0; row < mine->RowCount(); ++row)
        for (int col = 0; col < mine->ColumnCount(); ++col)
            fogOfWarSystem->SetRevealedIndexFromTileIndex(col, row + 1, 255);
    for (const TileSystemDataFoW& cell : *cells) {
        if (!cell.fogBrushExists) continue;
        if (!mine->InBounds(cell.row, cell.col)) {
            Log::Error(fmt::format("Fog cell ({}, {}) lies outside the {} x {} map; cell skipped", cell.row, cell.col,
                                   mine->RowCount(), mine->ColumnCount()));
            // Only this one fog cell is dropped; the rest of the list still applies.
            continue;
        }
        // The cell at row 4, column 7 is passed as (7, 5): the column comes first, and the row is
        // one higher than the map's. The value 0 hides it again after the loop above set it to
        // 255.
        fogOfWarSystem->SetRevealedIndexFromTileIndex(cell.col, cell.row + 1, 0);
    }
}

}  // namespace lodestar
