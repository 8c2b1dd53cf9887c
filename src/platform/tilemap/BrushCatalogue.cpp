/*
 * Turns a JSON list into owned Brush objects with two indexes, by name and by GUID. LoadFile reads
 * the text and LoadText parses it, sending each entry through ParseBrush and then a duplicate
 * check before storing it. A bad entry is left out while the others still load, so a false result
 * can come with a partly filled catalogue. Loading adds to what is already held.
 */
#include "platform/tilemap/BrushCatalogue.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"

#include <nlohmann/json.hpp>


namespace lodestar {

namespace {

using nlohmann::json;

// True means acceptable, not found: a missing optional field leaves out as it was, so callers
// preset the default. A required one must be present and not empty.
bool ReadString(const json& entry, const char* key, std::string& out, bool required) {
    auto it = entry.find(key);
    if (it == entry.end()) return !required;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return !required || !out.empty();
}

// Both bounds are inclusive, and a missing field keeps the value already in out.
bool ReadInt(const json& entry, const char* key, int lowest, int highest, int& out) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_number_integer()) return false;
    // Compared at 64 bits before narrowing, so 4294967297 fails the range test instead of turning
    // into 1.
    const int64_t value = it->get<int64_t>();
    if (value < lowest || value > highest) return false;
    out = static_cast<int>(value);
    return true;
}

// Fills brush from one entry; false names the first bad field in problem.
bool ParseBrush(const json& entry, Brush& brush, std::string& problem) {
    if (!entry.is_object()) return problem = "not an object", false;
    if (!ReadString(entry, "name", brush.name, true)) return problem = "name", false;
    if (!ReadString(entry, "guid", brush.guid, true)) return problem = "guid", false;
    if (!ReadString(entry, "look", brush.look, true)) return problem = "look", false;
    if (!ReadString(entry, "tileset", brush.tileset, false)) return problem = "tileset", false;
    if (!ReadString(entry, "attachedPrefab", brush.attachedPrefab, false)) return problem = "attachedPrefab", false;
    int flags = 0;
    if (!ReadInt(entry, "userFlags", 0, 0xFFFF, flags)) return problem = "userFlags", false;
    brush.userFlags = static_cast<uint16_t>(flags);
    // The limit of 256 keeps the highest variation index at 255, which fits the uint8_t below.
    if (!ReadInt(entry, "variations", 1, 256, brush.variations)) return problem = "variations", false;
    int defaultVariation = 0;
    // Must come after variations, which sets its upper bound: 4 variations allow 0 to 3, and the
    // default of 1 allows only 0.
    if (!ReadInt(entry, "defaultVariation", 0, brush.variations - 1, defaultVariation))
        return problem = "defaultVariation", false;
    brush.defaultVariation = static_cast<uint8_t>(defaultVariation);

    // Preset so that a missing field means none, while an unknown word fails the entry. The
    // neighbour rule works the same way.
    std::string collider = "none";
    if (!ReadString(entry, "collider", collider, false)) return problem = "collider", false;
    if (collider == "none")
        brush.collider = BrushCollider::None;
    else if (collider == "box")
        brush.collider = BrushCollider::Box;
    else
        return problem = "collider", false;

    std::string rule = "none";
    if (!ReadString(entry, "neighbourRule", rule, false)) return problem = "neighbourRule", false;
    if (rule == "none")
        brush.neighbourRule = BrushNeighbourRule::None;
    else if (rule == "attachToTopPiece")
        brush.neighbourRule = BrushNeighbourRule::AttachToTopPiece;
    else
        return problem = "neighbourRule", false;
    return true;
}

}  // namespace

const BrushCatalogue& BrushCatalogue::Default() {
    // Loaded once, on the first call. The load result is not kept: when the file is missing the
    // catalogue stays empty and lookups return null.
    static const BrushCatalogue catalogue = [] {
        BrushCatalogue c;
        c.LoadFile(Paths::ResourceDir() / "brushes.json");
        return c;
    }();
    return catalogue;
}

bool BrushCatalogue::LoadFile(const std::filesystem::path& path) {
    std::optional<std::string> text = TextFile::Read(path);
    if (!text) {
        Log::Error("Brush catalogue not found: " + path.string());
        return false;
    }
    return LoadText(*text, path.string());
}

bool BrushCatalogue::LoadText(std::string_view text, const std::string& source) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("brushes") || !root["brushes"].is_array()) {
        Log::Error("Brush catalogue " + source + " is not a JSON object with a \"brushes\" array");
        return false;
    }
    bool allGood = true;
    const json& list = root["brushes"];
    for (size_t i = 0; i < list.size(); ++i) {
        // Allocated on its own so its address stays fixed as the list grows; the indexes hold raw
        // pointers to it.
        auto brush = std::make_unique<Brush>();
        std::string problem;
        if (!ParseBrush(list[i], *brush, problem)) {
            Log::Error(fmt::format("Brush catalogue {}: entry {} has a bad {}; left out", source, i, problem));
            allGood = false;
            continue;
        }
        // The first holder of a name or GUID wins. Both are checked before either index is
        // written, so a refused brush is in neither.
        if (byName_.count(brush->name) != 0 || byGuid_.count(brush->guid) != 0) {
            Log::Error(fmt::format("Brush catalogue {}: entry {} repeats the name or GUID of another; left out",
                                   source, i));
            allGood = false;
            continue;
        }
        // The indexes take the pointer before the move below empties brush.
        byName_[brush->name] = brush.get();
        byGuid_[brush->guid] = brush.get();
        brushes_.push_back(std::move(brush));
    }
    return allGood;
}

const Brush* BrushCatalogue::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const Brush* BrushCatalogue::FindByGuid(const std::string& guid) const {
    auto it = byGuid_.find(guid);
    return it == byGuid_.end() ? nullptr : it->second;
}

}  // namespace lodestar
