#pragma once

#include "platform/tilemap/Brush.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lodestar {

// Every brush the game can paint, read from a JSON file:
//   {"brushes": [{"name": "moon/ground2#1", "guid": "...", "look": "moon/ground2#1", "userFlags": 8517,
//                 "tileset": "moon", "variations": 1, "collider": "box", "attachedPrefab": "FallingStone",
//                 "neighbourRule": "attachToTopPiece"}, ...]}
// Only name, guid and look are required. An entry that is malformed or repeats a name or GUID is left out
// with one logged error; a file that cannot be read leaves the catalogue empty.
class BrushCatalogue {
public:
    // data/brushes.json, read on first use and kept for the process.
    static const BrushCatalogue& Default();

    bool LoadFile(const std::filesystem::path& path);
    bool LoadText(std::string_view json, const std::string& source);

    const Brush* Find(const std::string& name) const;
    const Brush* FindByGuid(const std::string& guid) const;
    const std::vector<std::unique_ptr<Brush>>& brushes() const { return brushes_; }

private:
    std::vector<std::unique_ptr<Brush>> brushes_;
    std::unordered_map<std::string, const Brush*> byName_;
    std::unordered_map<std::string, const Brush*> byGuid_;
};

}  // namespace lodestar
