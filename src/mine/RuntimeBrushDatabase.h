#pragma once

#include "mine/RuntimeBrushRecord.h"
#include "platform/core/Component.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lodestar {

class Brush;

// The scene's brush catalogue: which GUID names which brush in a saved map. The lookup caches are
// built on first use and kept until ClearLookupCache (call it after changing the records).
class RuntimeBrushDatabase : public Component {
public:
    std::vector<RuntimeBrushRecord> _brushRecords;

    // The record of that GUID among the records that have a brush, or none.
    const RuntimeBrushRecord* Lookup(const std::string& guid) const;
    // The GUID of the first record of this brush, or none; a plain search, for the save's first use
    // of each brush.
    const std::string* FindGuid(const Brush* brush) const;

    // GUID to record over the records that have a brush; a later record with the same GUID wins.
    const std::unordered_map<std::string, const RuntimeBrushRecord*>& BrushGuidMap() const;
    // The distinct tilesets of the records, in record order.
    const std::vector<std::string>& Tilesets() const;
    // Tileset to the brushes of its records, in record order.
    const std::unordered_map<std::string, std::vector<const Brush*>>& BrushTilesetMap() const;
    // The brushes of the GUID map, in record order.
    const std::vector<const Brush*>& Brushes() const;
    // That tileset's brushes, or an empty list.
    const std::vector<const Brush*>& LookupBrushes(const std::string& tileset) const;
    void ClearLookupCache();

private:
    mutable std::optional<std::unordered_map<std::string, const RuntimeBrushRecord*>> _brushGuidMap;
    mutable std::optional<std::unordered_map<std::string, std::vector<const Brush*>>> _brushTilesetMap;
    mutable std::optional<std::vector<const Brush*>> _brushes;
    mutable std::optional<std::vector<std::string>> _tilesets;
    static const std::vector<const Brush*> s_EmptyBrushArray;
};

}  // namespace lodestar
