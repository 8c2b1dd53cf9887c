#pragma once

#include "platform/save/SaveCodec.h"
#include "platform/save/SaveEntry.h"
#include "platform/save/SaveReader.h"
#include "platform/save/SaveWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

// The bytes of one save file and the records found in them. Nothing in a file is trusted: the walk
// stops at the first damaged record, and the readers check every length and count against the bytes
// left, so a read of a bad value fails with a reason instead of reading out of bounds.
class SaveFile {
public:
    static constexpr uint8_t kTagMarker = 0x7E;
    static constexpr uint8_t kTypeMarker = 0xFF;
    static constexpr uint8_t kTerminator = 0x7B;
    static constexpr uint8_t kValue = 0x00;  // no kind byte is written for a single value
    static constexpr uint8_t kArray = 0x51;
    static constexpr uint8_t kList = 0x53;

    SaveFile() = default;
    explicit SaveFile(std::vector<uint8_t> bytes);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // The records in file order, up to a 0x00 byte, the end, or the damage.
    const std::vector<SaveEntry>& Records() const { return records_; }
    // Why the walk stopped early; empty for a sound file.
    const std::string& Damage() const { return damage_; }
    // The first record with that tag, or nullptr.
    const SaveEntry* Find(std::string_view tag) const;

    template <class T>
    std::optional<T> ReadValue(std::string_view tag, std::string& error) const;
    template <class T>
    std::optional<std::vector<T>> ReadList(std::string_view tag, std::string& error) const;
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view tag, std::string& error) const;

    // A reader over the payload of `tag`, when its kind and hash are the ones expected.
    std::optional<SaveReader> OpenPayload(std::string_view tag, uint8_t kind, int32_t hash, std::string& error) const;
    // A reader over the payload of a record found by the walk.
    SaveReader PayloadReader(const SaveEntry& entry) const;

    // Appends every record except those with `tag`, in their order.
    void AppendExcept(SaveWriter& writer, std::string_view tag) const;
    // Every record except those with `tag`.
    std::vector<uint8_t> Without(std::string_view tag) const;

    // A record is written as BeginRecord, the payload, EndRecord; the length is filled in at the end.
    // BeginRecord returns where the length goes.
    static size_t BeginRecord(SaveWriter& writer, std::string_view tag, uint8_t kind, int32_t hash);
    static void EndRecord(SaveWriter& writer, size_t lengthAt);
    // A payload must be read to its last byte, or the value is not what the header claims.
    static bool Finish(const SaveReader& reader, std::string& error);

private:
    void Walk();

    std::vector<uint8_t> bytes_;
    std::vector<SaveEntry> records_;
    std::string damage_;
};

template <class T>
std::optional<T> SaveFile::ReadValue(std::string_view tag, std::string& error) const {
    SaveCodec<T> codec;
    if (!codec.Ready()) {
        error = "record type not registered";
        return std::nullopt;
    }
    std::optional<SaveReader> reader = OpenPayload(tag, kValue, codec.Hash(), error);
    if (!reader) return std::nullopt;
    T value = codec.Read(*reader);
    if (!Finish(*reader, error)) return std::nullopt;
    return value;
}

template <class T>
std::optional<std::vector<T>> SaveFile::ReadList(std::string_view tag, std::string& error) const {
    SaveCodec<T> codec;
    if (!codec.Ready()) {
        error = "record type not registered";
        return std::nullopt;
    }
    std::optional<SaveReader> reader = OpenPayload(tag, kList, codec.Hash(), error);
    if (!reader) return std::nullopt;
    if (reader->ReadByte() != 0) reader->Fail("list marker is not 0x00");
    int32_t count = reader->ReadInt();
    // Every element takes at least one byte, so a count beyond the bytes left is damage.
    size_t least = codec.FixedSize() > 0 ? codec.FixedSize() : 1;
    if (reader->Ok() && (count < 0 || static_cast<size_t>(count) > reader->Remaining() / least))
        reader->Fail(fmt::format("list count {} does not fit in the {} bytes left", count, reader->Remaining()));
    std::vector<T> list;
    // The count is checked against one byte per element only; reserve no more than the bytes left
    // can hold of typical elements.
    if (reader->Ok()) list.reserve(std::min(static_cast<size_t>(count), reader->Remaining() / codec.TypicalSize()));
    for (int32_t i = 0; i < count && reader->Ok(); ++i) list.push_back(codec.Read(*reader));
    if (!Finish(*reader, error)) return std::nullopt;
    return list;
}

}  // namespace lodestar
