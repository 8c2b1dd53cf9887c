#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace lodestar {

// Reads values in their saved encoding from a bounded buffer. It never reads past the end: the first
// read that would fails the reader, and every later read returns zero. Callers check Ok() once at the
// end instead of after every field.
class SaveReader {
public:
    SaveReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // 0 or 1; any other byte is damage, not true.
    bool ReadBool() {
        const uint8_t* p = Take(1);
        if (p != nullptr && *p > 1) NotABool(*p);
        bool value = p != nullptr && *p == 1;
        if (trace_ != nullptr) TraceBool(value);
        return value;
    }
    uint8_t ReadByte() {
        const uint8_t* p = Take(1);
        uint8_t value = p != nullptr ? *p : 0;
        if (trace_ != nullptr) TraceInteger(value);
        return value;
    }
    int32_t ReadInt() {
        int32_t value = static_cast<int32_t>(Load32(Take(4)));
        if (trace_ != nullptr) TraceInteger(value);
        return value;
    }
    int64_t ReadLong();
    float ReadFloat() {
        float value = std::bit_cast<float>(Load32(Take(4)));
        if (trace_ != nullptr) TraceFloat(value);
        return value;
    }
    std::string ReadString();
    Vector2 ReadVector2();
    Vector3 ReadVector3();
    template <class E>
    E ReadEnum() {
        static_assert(std::is_enum_v<E>);
        return static_cast<E>(ReadInt());
    }
    // Appends `count` raw bytes to `out`.
    void ReadRaw(size_t count, std::vector<uint8_t>& out);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // Keeps the first reason only; every later read returns zero.
    void Fail(std::string reason);
    size_t Position() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }

    // While set, every value read is also appended here as text; the dump prints records this way.
    void TraceInto(std::vector<std::string>* fields) { trace_ = fields; }

private:
    // Advances over `count` bytes and returns where they start, or nullptr past the end.
    const uint8_t* Take(size_t count) {
        if (count > size_ - pos_) {
            Overrun(count);
            return nullptr;
        }
        const uint8_t* p = data_ + pos_;
        pos_ += count;
        return p;
    }
    static uint32_t Load32(const uint8_t* p) {
        if (p == nullptr) return 0;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    void Overrun(size_t count);
    void NotABool(uint8_t byte);
    void Trace(std::string text);
    // Kept out of line so the reads stay small enough to inline.
    void TraceBool(bool value);
    void TraceInteger(int64_t value);
    void TraceFloat(float value);

    const uint8_t* data_;
    size_t size_;  // cut to the position on failure, so every later read fails too
    size_t pos_ = 0;
    std::string error_;
    std::vector<std::string>* trace_ = nullptr;
};

}  // namespace lodestar
