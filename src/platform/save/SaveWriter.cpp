/*
 * Builds the longer encodings out of the writer's smaller appends.
 */
#include "platform/save/SaveWriter.h"

namespace lodestar {

void SaveWriter::WriteLong(int64_t value) {
    uint64_t v = static_cast<uint64_t>(value);
    uint8_t b[8];
    for (int i = 0; i < 8; ++i) b[i] = uint8_t(v >> (8 * i));
    WriteRaw(b, 8);
}

// The prefix counts bytes, not characters, low seven bits first, with 0x80 set while more follow:
// 300 is written as 0xAC 0x02. An empty string is a single 0 byte.
void SaveWriter::WriteString(std::string_view value) {
    uint32_t n = static_cast<uint32_t>(value.size());
    while (n >= 0x80) {
        WriteByte(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    WriteByte(static_cast<uint8_t>(n));
    WriteRaw(reinterpret_cast<const uint8_t*>(value.data()), value.size());
}

void SaveWriter::WriteVector2(const Vector2& value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
}

void SaveWriter::WriteVector3(const Vector3& value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
}

}  // namespace lodestar
