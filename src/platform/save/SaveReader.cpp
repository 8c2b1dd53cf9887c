/*
 * Decodes little-endian values from a buffer, each read taking its bytes through Take, which
 * advances the position or fails the reader. A failure leaves no bytes remaining, so later
 * fixed-size reads yield zero. With a trace set, successful reads also append their values as
 * text.
 */
#include "platform/save/SaveReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lodestar {

void SaveReader::Overrun(size_t count) {
    if (Ok()) Fail(fmt::format("{} bytes needed at offset {}, {} left", count, pos_, Remaining()));
}

// Take has already stepped over the byte, so its offset is one back.
void SaveReader::NotABool(uint8_t byte) {
    Fail(fmt::format("bool byte 0x{:02X} at offset {} is neither 0 nor 1", byte, pos_ - 1));
}

void SaveReader::Fail(std::string reason) {
    if (Ok()) error_ = reason.empty() ? "damaged" : std::move(reason);
    size_ = pos_;
}

void SaveReader::Trace(std::string text) {
    if (trace_ != nullptr && Ok()) trace_->push_back(std::move(text));
}

void SaveReader::TraceBool(bool value) { Trace(value ? "true" : "false"); }
void SaveReader::TraceInteger(int64_t value) { Trace(std::to_string(value)); }
void SaveReader::TraceFloat(float value) { Trace(fmt::format("{}", value)); }

int64_t SaveReader::ReadLong() {
    const uint8_t* p = Take(8);
    uint64_t v = 0;
    if (p != nullptr)
        for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    int64_t value = static_cast<int64_t>(v);
    if (trace_ != nullptr) TraceInteger(value);
    return value;
}

std::string SaveReader::ReadString() {
    // At most five prefix bytes carry a 32-bit count.
    uint32_t length = 0;
    // Seven bits per byte, lowest first, the high bit meaning more follow: 0xAC 0x02 gives 0x2C +
    // (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
        if (shift > 28) {
            Fail(fmt::format("string length prefix too long at offset {}", pos_));
            return {};
        }
        const uint8_t* p = Take(1);
        if (p == nullptr) return {};
        length |= uint32_t(*p & 0x7F) << shift;
        if ((*p & 0x80) == 0) break;
    }
    // Checked before Take, so the string below is never built from a null pointer.
    if (length > Remaining()) {
        Fail(fmt::format("string of {} bytes at offset {}, {} left", length, pos_, Remaining()));
        return {};
    }
    const uint8_t* p = Take(length);
    std::string value(reinterpret_cast<const char*>(p), length);
    // Invalid UTF-8 is replaced in the trace, since dump would otherwise throw; the returned value
    // keeps its bytes.
    if (trace_ != nullptr) Trace(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return value;
}

Vector2 SaveReader::ReadVector2() {
    // Tracing pauses so that the components form one entry instead of two.
    std::vector<std::string>* trace = trace_;
    trace_ = nullptr;
    Vector2 value;
    value.x = ReadFloat();
    value.y = ReadFloat();
    trace_ = trace;
    if (trace_ != nullptr) Trace(fmt::format("{},{}", value.x, value.y));
    return value;
}

Vector3 SaveReader::ReadVector3() {
    std::vector<std::string>* trace = trace_;
    trace_ = nullptr;
    Vector3 value;
    value.x = ReadFloat();
    value.y = ReadFloat();
    value.z = ReadFloat();
    trace_ = trace;
    if (trace_ != nullptr) Trace(fmt::format("{},{},{}", value.x, value.y, value.z));
    return value;
}

void SaveReader::ReadRaw(size_t count, std::vector<uint8_t>& out) {
    const uint8_t* p = Take(count);
    // On failure `out` keeps what it held.
    if (p == nullptr) return;
    out.insert(out.end(), p, p + count);
    if (trace_ != nullptr)
        for (size_t i = 0; i < count; ++i) TraceInteger(p[i]);
}

}  // namespace lodestar
