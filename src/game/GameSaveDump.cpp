/*
 * Takes the generic dump of a save file and replaces the lines of records it can decode more
 * readably. Describe walks the records beside the dumped lines, and NamedLine picks a decoder by
 * tag. Each decoder returns nullopt at the first mismatch in kind, hash or payload, and the
 * generic line then stays.
 */
#include "game/GameSaveDump.h"

#include "game/SaveKeys.h"
#include "mine/TileOre_ENUM.h"
#include "platform/save/SaveCodec.h"
#include "platform/save/SaveTypeHash.h"
#include "player/PlayerStatisticsFields.h"

#include <fmt/format.h>

#include <cctype>

namespace lodestar {

namespace {

// Accepts the backpack tag itself, or "droppedBackpackList" followed by digits alone:
// "droppedBackpackList12" passes, while the bare prefix and "droppedBackpackList1a" do not.
bool IsBackpackList(const std::string& tag) {
    if (tag == SaveKeys::backpackList.tag()) return true;
    const std::string dropped = "droppedBackpackList";
    if (tag.size() <= dropped.size() || tag.compare(0, dropped.size(), dropped) != 0) return false;
    // The cast is needed because isdigit is undefined for negative char values.
    for (size_t i = dropped.size(); i < tag.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(tag[i]))) return false;
    return true;
}

std::optional<std::string> StatsLine(const SaveFile& file, const SaveEntry& entry) {
    SaveCodec<PlayerStatistics> codec;
    if (!codec.Ready() || entry.kind != SaveFile::kValue || entry.hash != codec.Hash()) return std::nullopt;
    SaveReader reader = file.PayloadReader(entry);
    PlayerStatistics stats = codec.Read(reader);
    std::string error;
    // The outcome is judged after all fields are read, so values from a payload that failed are
    // dropped rather than printed.
    if (!SaveFile::Finish(reader, error)) return std::nullopt;
    std::string line = entry.tag + " value PlayerStatistics {";
    for (const PlayerStatisticsField& field : kPlayerStatisticsFields) {
        // Comparing addresses spots the first field, which gets no space before it.
        if (&field != &kPlayerStatisticsFields.front()) line += ' ';
        if (field.counter != nullptr) line += fmt::format("{}={}", field.name, stats.*field.counter);
        else line += fmt::format("{}={}", field.name, stats.*field.distance);
    }
    return line + "}";
}

std::optional<std::string> OreListLine(const SaveFile& file, const SaveEntry& entry) {
    if (entry.kind != SaveFile::kList || entry.hash != SaveTypeHash::Enum) return std::nullopt;
    SaveReader payload = file.PayloadReader(entry);
    if (payload.ReadByte() != 0) return std::nullopt;
    int32_t count = payload.ReadInt();
    // Checks the count against the bytes left, four per entry, before looping, so a damaged count
    // cannot drive a long loop. With 12 bytes left it must be 3; 13 bytes also divide to 3, and
    // Finish judges the remainder.
    if (!payload.Ok() || count < 0 || static_cast<size_t>(count) != payload.Remaining() / 4) return std::nullopt;
    std::string line = entry.tag + " list enum";
    for (int32_t i = 0; i < count; ++i) line += " " + TileOre_ENUMName(payload.ReadEnum<TileOre_ENUM>());
    std::string error;
    if (!SaveFile::Finish(payload, error)) return std::nullopt;
    return line;
}

// The game's spelling of a record, or nullopt when it is not one of the game's or does not decode.
std::optional<std::string> NamedLine(const SaveFile& file, const SaveEntry& entry) {
    if (!entry.headerError.empty()) return std::nullopt;
    if (entry.tag == SaveKeys::stats.tag()) return StatsLine(file, entry);
    if (IsBackpackList(entry.tag)) return OreListLine(file, entry);
    return std::nullopt;
}

}  // namespace

SaveDump::Result GameSaveDump::Describe(const SaveFile& file) {
    SaveDump::Result result = SaveDump::Describe(file);
    // SaveDump keeps file order and leaves out only the records it could not print, and every record
    // that prints by name prints there too: walk both and swap the named lines in.
    size_t line = 0;
    for (const SaveEntry& entry : file.Records()) {
        if (line >= result.lines.size()) break;
        std::string error;
        if (!SaveDump::Line(file, entry, error)) continue;
        if (std::optional<std::string> named = NamedLine(file, entry)) result.lines[line] = std::move(*named);
        ++line;
    }
    return result;
}

}  // namespace lodestar
