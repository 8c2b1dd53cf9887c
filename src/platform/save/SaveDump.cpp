/*
 * Turns the records of a parsed save file into text, one line each. Describe walks the records and
 * Line decodes one: it prints the tag, kind and type, then lets ReadElement read each element
 * while the reader's trace collects the values as text. A record that fails goes to the problems
 * list and the rest are still printed. Types are known only by their hash, so record types need a
 * registered handler to be shown field by field.
 */
#include "platform/save/SaveDump.h"

#include "platform/save/SaveReader.h"
#include "platform/save/SaveTypeHash.h"
#include "platform/save/SaveTypeRegistry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace lodestar {

namespace {

// A tag as it stands, or quoted when spaces or control bytes would make the line ambiguous.
std::string PrintableTag(const std::string& tag) {
    // An empty tag is quoted as well, or the line would seem to start with the kind. Bytes from
    // 0x80 up count as plain, so UTF-8 names stay readable.
    bool plain = !tag.empty();
    for (unsigned char c : tag) plain = plain && c > 0x20 && c != 0x7F && c != '"';
    if (plain) return tag;
    // The replace handler matters: by default nlohmann::json throws on a string that is not valid
    // UTF-8.
    return nlohmann::json(tag).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads one element of the given type, appending its text to `fields`; false when the type is unknown.
bool ReadElement(int32_t hash, SaveReader& reader, std::vector<std::string>& fields) {
    reader.TraceInto(&fields);
    bool known = true;
    switch (hash) {
        // The values returned by these reads are dropped on purpose; their text arrives through
        // the trace.
        case SaveTypeHash::Bool: reader.ReadBool(); break;
        case SaveTypeHash::Int:
        case SaveTypeHash::Enum: reader.ReadInt(); break;
        case SaveTypeHash::Long: reader.ReadLong(); break;
        case SaveTypeHash::Float: reader.ReadFloat(); break;
        case SaveTypeHash::Byte: reader.ReadByte(); break;
        case SaveTypeHash::String: reader.ReadString(); break;
        case SaveTypeHash::Vector2: reader.ReadVector2(); break;
        case SaveTypeHash::Vector3: reader.ReadVector3(); break;
        default:
            if (const SaveTypeBase* handler = SaveTypeRegistry::FindByHash(hash)) {
                // The trace is turned to a separate list so that the record's fields become one
                // entry in braces, such as {1 2}, and not loose values.
                std::vector<std::string> recordFields;
                reader.TraceInto(&recordFields);
                handler->Skim(reader);
                fields.push_back("{" + fmt::format("{}", fmt::join(recordFields, " ")) + "}");
            } else {
                known = false;
            }
    }
    // recordFields no longer exists here, so the reader must let go of it before it is used again.
    reader.TraceInto(nullptr);
    return known;
}

std::string Hex(SaveReader& reader) {
    std::vector<uint8_t> bytes;
    // Consumes all that is left, so the Finish check in Line finds no leftover bytes.
    reader.ReadRaw(reader.Remaining(), bytes);
    return fmt::format("{:02x}", fmt::join(bytes, " "));
}

}  // namespace

std::optional<std::string> SaveDump::Line(const SaveFile& file, const SaveEntry& entry, std::string& error) {
    if (!entry.headerError.empty()) {
        error = entry.headerError;
        return std::nullopt;
    }
    const char* kind = entry.kind == SaveFile::kArray ? "array" : entry.kind == SaveFile::kList ? "list" : "value";
    std::string line = fmt::format("{} {} {}", PrintableTag(entry.tag), kind, SaveTypeRegistry::TypeLabel(entry.hash));
    SaveReader reader = file.PayloadReader(entry);
    std::vector<std::string> fields;
    // A single value has no count in its payload, so the loop below runs once for it.
    int32_t count = 1;
    if (entry.kind == SaveFile::kList && reader.ReadByte() != 0) reader.Fail("list marker is not 0x00");
    if (entry.kind != SaveFile::kValue) {
        count = reader.ReadInt();
        // Every element takes at least one byte, so a count of 5 with 3 bytes left is refused
        // before the loop starts.
        if (reader.Ok() && (count < 0 || static_cast<size_t>(count) > reader.Remaining()))
            reader.Fail(fmt::format("count {} does not fit in the {} bytes left", count, reader.Remaining()));
    }
    for (int32_t i = 0; i < count && reader.Ok(); ++i) {
        if (!ReadElement(entry.hash, reader, fields)) {
            // Nothing is known of the type: show the bytes as they are.
            fields.push_back(Hex(reader));
            // Without a known type there is no telling where the next element begins, so the hex
            // text covers all elements at once.
            break;
        }
    }
    if (!SaveFile::Finish(reader, error)) return std::nullopt;
    for (const std::string& field : fields) line += " " + field;
    return line;
}

SaveDump::Result SaveDump::Describe(const SaveFile& file) {
    Result result;
    for (const SaveEntry& entry : file.Records()) {
        std::string error;
        // A record that cannot be decoded does not affect the next, since each gets its own reader
        // and error text.
        if (std::optional<std::string> line = Line(file, entry, error)) result.lines.push_back(std::move(*line));
        else result.problems.push_back(fmt::format("{}: {}", PrintableTag(entry.tag), error));
    }
    return result;
}

}  // namespace lodestar
