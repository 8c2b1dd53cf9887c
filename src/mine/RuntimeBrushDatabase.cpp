/*
 * Answers GUID, brush and tileset lookups over _brushRecords through four tables, each filled by
 * the first call that needs it and then reused. Brushes builds on BrushGuidMap, while FindGuid
 * scans the records directly. The GUID map holds pointers into _brushRecords, so adding or
 * removing records must be followed by ClearLookupCache before the next lookup.
 */
#include "mine/RuntimeBrushDatabase.h"

#include <algorithm>

namespace lodestar {

const std::vector<const Brush*> RuntimeBrushDatabase::s_EmptyBrushArray;

const RuntimeBrushRecord* RuntimeBrushDatabase::Lookup(const std::string& guid) const {
    const auto& map = BrushGuidMap();
    const auto it = map.find(guid);
    return it == map.end() ? nullptr : it->second;
}

// A null brush would match the first record without one, so the caller should test for null before
// asking.
const std::string* RuntimeBrushDatabase::FindGuid(const Brush* brush) const {
    for (const RuntimeBrushRecord& record : _brushRecords)
        if (record.Brush() == brush) return &record.Guid();
    return nullptr;
}

const std::unordered_map<std::string, const RuntimeBrushRecord*>& RuntimeBrushDatabase::BrushGuidMap() const {
    if (!_brushGuidMap) {
        _brushGuidMap.emplace();
        for (const RuntimeBrushRecord& record : _brushRecords)
            if (record.Brush() != nullptr) (*_brushGuidMap)[record.Guid()] = &record;
    }
    return *_brushGuidMap;
}

const std::vector<std::string>& RuntimeBrushDatabase::Tilesets() const {
    if (!_tilesets) {
        _tilesets.emplace();
        for (const RuntimeBrushRecord& record : _brushRecords) {
            const std::string& tileset = record.Tileset();
            if (!tileset.empty() && std::find(_tilesets->begin(), _tilesets->end(), tileset) == _tilesets->end())
                _tilesets->push_back(tileset);
        }
    }
    return *_tilesets;
}

const std::unordered_map<std::string, std::vector<const Brush*>>& RuntimeBrushDatabase::BrushTilesetMap() const {
    if (!_brushTilesetMap) {
        _brushTilesetMap.emplace();
        // A record without a brush has an empty tileset, so no null brush gets into these lists.
        for (const RuntimeBrushRecord& record : _brushRecords)
            if (!record.Tileset().empty()) (*_brushTilesetMap)[record.Tileset()].push_back(record.Brush());
    }
    return *_brushTilesetMap;
}

const std::vector<const Brush*>& RuntimeBrushDatabase::Brushes() const {
    if (!_brushes) {
        _brushes.emplace();
        const auto& map = BrushGuidMap();
        for (const RuntimeBrushRecord& record : _brushRecords) {
            const auto it = map.find(record.Guid());
            // When records 0 and 2 share a GUID and both have brushes, the map points at record 2,
            // so record 0 is skipped here.
            if (it != map.end() && it->second == &record) _brushes->push_back(record.Brush());
        }
    }
    return *_brushes;
}

const std::vector<const Brush*>& RuntimeBrushDatabase::LookupBrushes(const std::string& tileset) const {
    const auto& map = BrushTilesetMap();
    const auto it = map.find(tileset);
    return it == map.end() ? s_EmptyBrushArray : it->second;
}

// References into these tables that were handed out earlier end here and must be fetched again.
void RuntimeBrushDatabase::ClearLookupCache() {
    _brushGuidMap.reset();
    _brushTilesetMap.reset();
    _brushes.reset();
    _tilesets.reset();
}

}  // namespace lodestar
