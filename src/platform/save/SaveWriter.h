#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lodestar {

// Appends values in their saved encoding (little-endian, strings with a 7-bit length prefix).
// Record handlers write their fields through it.
class SaveWriter {
public:
    void Reserve(size_t bytes) {
        if (bytes > buffer_.size()) buffer_.resize(bytes);
    }

    void WriteBool(bool value) { *Grow(1) = value ? 1 : 0; }
    void WriteByte(uint8_t value) { *Grow(1) = value; }
    void WriteInt(int32_t value) {
        uint32_t v = static_cast<uint32_t>(value);
        uint8_t* p = Grow(4);
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
        p[2] = uint8_t(v >> 16);
        p[3] = uint8_t(v >> 24);
    }
    void WriteLong(int64_t value);
    void WriteFloat(float value) { WriteInt(std::bit_cast<int32_t>(value)); }
    void WriteString(std::string_view value);
    void WriteVector2(const Vector2& value);
    void WriteVector3(const Vector3& value);
    template <class E>
    void WriteEnum(E value) {
        static_assert(std::is_enum_v<E>);
        WriteInt(static_cast<int32_t>(value));
    }
    void WriteRaw(const uint8_t* data, size_t size) {
        if (size > 0) std::memcpy(Grow(size), data, size);
    }

    // Overwrites four bytes written before, for a length known only at the end.
    void PatchInt(size_t at, int32_t value) {
        for (int i = 0; i < 4; ++i) buffer_[at + i] = uint8_t(static_cast<uint32_t>(value) >> (8 * i));
    }

    size_t Size() const { return size_; }
    // What was written; the writer is empty afterwards.
    std::vector<uint8_t> TakeBytes() {
        buffer_.resize(size_);
        size_ = 0;
        return std::move(buffer_);
    }

private:
    // Room for `count` more bytes; a cursor over a pre-sized buffer keeps the per-field cost low.
    uint8_t* Grow(size_t count) {
        if (buffer_.size() - size_ < count) buffer_.resize(std::max(buffer_.size() * 2, size_ + count));
        uint8_t* p = buffer_.data() + size_;
        size_ += count;
        return p;
    }

    std::vector<uint8_t> buffer_;  // its size is the room; size_ is what was written
    size_t size_ = 0;
};

}  // namespace lodestar
