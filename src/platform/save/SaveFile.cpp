/*
 * Parses the bytes of a save file into a list of records, reads values from them and builds new
 * records. The constructor runs Walk, which notes where each record and its payload lie; lookups
 * then use those offsets and copy nothing until a value is read. Reads go through OpenPayload,
 * which checks kind and type, and end in Finish, which demands that the payload was used up
 * exactly. BeginRecord and EndRecord write the same layout that Walk expects, so a change to one
 * side needs the matching change on the other.
 */
#include "platform/save/SaveFile.h"

#include "platform/save/SaveTypeHash.h"
#include "platform/save/SaveTypeRegistry.h"
#include "platform/save/SaveWriter.h"

#include <fmt/format.h>

namespace lodestar {

namespace {

// Smallest length a record can claim: type marker, hash and terminator.
constexpr int32_t kLeastLength = 6;

std::string KindName(uint8_t kind) {
    switch (kind) {
        case SaveFile::kValue: return "a value";
        case SaveFile::kArray: return "an array";
        case SaveFile::kList: return "a list";
    }
    return fmt::format("collection kind 0x{:02X}", kind);
}

}  // namespace

SaveFile::SaveFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) { Walk(); }

void SaveFile::Walk() {
    size_t pos = 0;
    const size_t size = bytes_.size();
    // A 0x00 byte where a record would start ends the walk without counting as damage.
    while (pos < size && bytes_[pos] != 0x00) {
        if (bytes_[pos] != kTagMarker) {
            damage_ = fmt::format("byte 0x{:02X} at offset {} where a record should start", bytes_[pos], pos);
            return;
        }
        SaveReader head(bytes_.data() + pos + 1, size - pos - 1);
        SaveEntry entry;
        entry.tag = head.ReadString();
        int32_t length = head.ReadInt();
        if (!head.Ok()) {
            damage_ = fmt::format("record at offset {} is cut short", pos);
            return;
        }
        // Where the length starts to count: past the marker, the tag and the length field itself.
        size_t body = pos + 1 + head.Position();
        // The sign is tested before the cast, which would turn a negative length into a huge one.
        // The minimum of 6 also makes the header and terminator accesses below stay inside the
        // record.
        if (length < kLeastLength || static_cast<size_t>(length) > size - body) {
            damage_ = fmt::format("record \"{}\" at offset {} claims {} bytes, {} left", entry.tag, pos, length,
                                  size - body);
            return;
        }
        entry.begin = pos;
        entry.end = body + static_cast<size_t>(length);
        if (bytes_[entry.end - 1] != kTerminator) {
            damage_ = fmt::format("record \"{}\" at offset {} has no terminator", entry.tag, pos);
            return;
        }
        // The value header: [kind] 0xFF hash.
        size_t p = body;
        uint8_t first = bytes_[p];
        // A record with a header error is still listed with its bounds, so later records are found
        // and a rewrite carries it over whole.
        if (first == 0x7F || first == 0x79) {
            entry.headerError = "encrypted records are not supported";
        } else {
            // The kind byte is optional: a single value starts at the type marker, so p moves on
            // only when a kind is present.
            if (first >= 0x51 && first <= 0x56) {
                entry.kind = first;
                ++p;
            }
            if (entry.kind != kValue && entry.kind != kArray && entry.kind != kList) {
                // Marker and hash take 5 bytes and must end before the terminator. A length of 6
                // just fits for a single value, with an empty payload; with a kind byte in front
                // it is one byte short.
                entry.headerError = fmt::format("unsupported {}", KindName(entry.kind));
            } else if (p + 5 > entry.end - 1 || bytes_[p] != kTypeMarker) {
                entry.headerError = "no type marker";
            } else {
                SaveReader hash(bytes_.data() + p + 1, 4);
                entry.hash = hash.ReadInt();
                entry.payloadBegin = p + 5;
                entry.payloadEnd = entry.end - 1;
            }
        }
        records_.push_back(std::move(entry));
        // Read from the stored record, since entry has been moved from.
        pos = records_.back().end;
    }
}

const SaveEntry* SaveFile::Find(std::string_view tag) const {
    // With duplicate tags the first record wins, which fits SaveBatch putting the newest in front.
    for (const SaveEntry& r : records_)
        if (r.tag == tag) return &r;
    return nullptr;
}

SaveReader SaveFile::PayloadReader(const SaveEntry& entry) const {
    // The reader gets a pointer into bytes_, so the file must outlive it. Entries with a header
    // error have no payload range and should be turned away first.
    return SaveReader(bytes_.data() + entry.payloadBegin, entry.payloadEnd - entry.payloadBegin);
}

std::optional<SaveReader> SaveFile::OpenPayload(std::string_view tag, uint8_t kind, int32_t hash,
                                                std::string& error) const {
    const SaveEntry* record = Find(tag);
    if (record == nullptr) {
        // The walk stops at damage, so a tag behind it cannot be found; the message keeps that
        // apart from a tag that was never saved.
        error = damage_.empty() ? "no such tag" : "no such tag before the damage: " + damage_;
        return std::nullopt;
    }
    // Must come before the comparison below, because kind and hash are not filled in for such a
    // record.
    if (!record->headerError.empty()) {
        error = record->headerError;
        return std::nullopt;
    }
    // Both must match exactly: a value saved as int32 is not widened when int64 is asked for.
    if (record->kind != kind || record->hash != hash) {
        error = fmt::format("holds {} of {}, not {} of {}", KindName(record->kind),
                            SaveTypeRegistry::TypeLabel(record->hash), KindName(kind),
                            SaveTypeRegistry::TypeLabel(hash));
        return std::nullopt;
    }
    return PayloadReader(*record);
}

bool SaveFile::Finish(const SaveReader& reader, std::string& error) {
    if (!reader.Ok()) {
        error = "damaged value: " + reader.Error();
        return false;
    }
    // Leftover bytes mean that the type or count did not fit the payload, even though each single
    // read succeeded.
    if (reader.Remaining() != 0) {
        error = fmt::format("damaged value: {} bytes left over", reader.Remaining());
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> SaveFile::ReadBytes(std::string_view tag, std::string& error) const {
    std::optional<SaveReader> reader = OpenPayload(tag, kArray, SaveTypeHash::Byte, error);
    if (!reader) return std::nullopt;
    int32_t count = reader->ReadInt();
    // Checked before ReadRaw, so a damaged count cannot ask for more bytes than the payload has.
    if (reader->Ok() && (count < 0 || static_cast<size_t>(count) > reader->Remaining()))
        reader->Fail(fmt::format("array count {} does not fit in the {} bytes left", count, reader->Remaining()));
    std::vector<uint8_t> bytes;
    if (reader->Ok()) reader->ReadRaw(static_cast<size_t>(count), bytes);
    if (!Finish(*reader, error)) return std::nullopt;
    return bytes;
}

void SaveFile::AppendExcept(SaveWriter& writer, std::string_view tag) const {
    // Records are copied as raw bytes and not encoded again, so those of unknown types survive
    // unchanged. All duplicates of the tag are left out.
    for (const SaveEntry& r : records_)
        if (r.tag != tag) writer.WriteRaw(bytes_.data() + r.begin, r.end - r.begin);
}

std::vector<uint8_t> SaveFile::Without(std::string_view tag) const {
    SaveWriter writer;
    writer.Reserve(bytes_.size());
    AppendExcept(writer, tag);
    return writer.TakeBytes();
}

size_t SaveFile::BeginRecord(SaveWriter& writer, std::string_view tag, uint8_t kind, int32_t hash) {
    writer.WriteByte(kTagMarker);
    writer.WriteString(tag);
    size_t lengthAt = writer.Size();
    // Holds the place of the length, which is unknown until the payload has been written.
    writer.WriteInt(0);
    if (kind != kValue) writer.WriteByte(kind);
    writer.WriteByte(kTypeMarker);
    writer.WriteInt(hash);
    return lengthAt;
}

void SaveFile::EndRecord(SaveWriter& writer, size_t lengthAt) {
    writer.WriteByte(kTerminator);
    // The length leaves out its own 4 bytes but includes the terminator. For an int32 with the
    // length at offset 10, marker, hash, payload and terminator take 1 + 4 + 4 + 1 = 10 bytes, the
    // writer ends at 24, and 24 - 10 - 4 = 10.
    writer.PatchInt(lengthAt, static_cast<int32_t>(writer.Size() - lengthAt - 4));
}

}  // namespace lodestar
