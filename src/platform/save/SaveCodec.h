/*
 * Maps a C++ type to its type hash, its size and the matching reader and writer calls, chosen at
 * compile time. Plain types go straight to SaveReader and SaveWriter; other class types go through
 * a handler looked up in SaveTypeRegistry when the codec is constructed. For those, Ready must be
 * checked before Hash, TypicalSize, Write or Read, which use the handler without a null test. The
 * branches in Hash, Write and Read have to stay in step, or a value would be read differently from
 * how it was written.
 */
#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/save/SaveReader.h"
#include "platform/save/SaveType.h"
#include "platform/save/SaveTypeHash.h"
#include "platform/save/SaveTypeRegistry.h"
#include "platform/save/SaveWriter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

namespace lodestar {

// The hash and plain encoding of one saved type: bool, int32, int64, float, byte, string, the two
// vectors, any enumeration (as int32), or a record type with a registered handler.
template <class T>
class SaveCodec {
public:
    // The string and the vectors are classes too, but have their own encodings, so they are taken
    // out here and need no handler.
    static constexpr bool kIsRecord = std::is_class_v<T> && !std::is_same_v<T, std::string> &&
                                      !std::is_same_v<T, Vector2> && !std::is_same_v<T, Vector3>;
    // Rejects types such as double at compile time. Any class type gets past it, so a missing
    // handler shows only at run time, through Ready.
    static_assert(kIsRecord || std::is_enum_v<T> || std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                      std::is_same_v<T, int64_t> || std::is_same_v<T, float> || std::is_same_v<T, uint8_t> ||
                      std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>,
                  "not a type the save files can hold");

    SaveCodec() {
        // The registry returns the untyped base, so this cast is right only if the handler found
        // under typeid(T) was registered for exactly T.
        if constexpr (kIsRecord)
            handler_ = static_cast<const SaveType<T>*>(SaveTypeRegistry::Find(typeid(T)));
    }

    // False for a record type that nobody registered.
    bool Ready() const { return !kIsRecord || handler_ != nullptr; }

    int32_t Hash() const {
        if constexpr (std::is_same_v<T, bool>) return SaveTypeHash::Bool;
        else if constexpr (std::is_same_v<T, int32_t>) return SaveTypeHash::Int;
        else if constexpr (std::is_same_v<T, int64_t>) return SaveTypeHash::Long;
        else if constexpr (std::is_same_v<T, float>) return SaveTypeHash::Float;
        else if constexpr (std::is_same_v<T, uint8_t>) return SaveTypeHash::Byte;
        else if constexpr (std::is_same_v<T, std::string>) return SaveTypeHash::String;
        else if constexpr (std::is_same_v<T, Vector2>) return SaveTypeHash::Vector2;
        else if constexpr (std::is_same_v<T, Vector3>) return SaveTypeHash::Vector3;
        else if constexpr (std::is_enum_v<T>) return SaveTypeHash::Enum;
        else return handler_->TypeHash();
    }

    // Bytes every value takes, or 0 when it varies (strings, records).
    static constexpr size_t FixedSize() {
        // SaveFile::ReadList divides the bytes left by this to bound a count: with 40 bytes left,
        // a list of Vector3 may claim at most 40 / 12 = 3 elements.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, uint8_t>) return 1;
        else if constexpr (std::is_same_v<T, int64_t>) return 8;
        else if constexpr (std::is_same_v<T, Vector2>) return 8;
        else if constexpr (std::is_same_v<T, Vector3>) return 12;
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return 4;
        else return 0;
    }

    // Bytes a typical value takes: the fixed size, or what a default-constructed record writes.
    // Only a guide for reserving; a record with strings may be shorter.
    size_t TypicalSize() const {
        // SaveFile::ReadList divides by the result, so every branch must return at least 1.
        if constexpr (FixedSize() > 0) {
            return FixedSize();
        } else if constexpr (kIsRecord) {
            // Measures by writing a default-constructed record into a scratch writer, so a call
            // costs a full encoding; take it once per list, not per element.
            SaveWriter writer;
            handler_->Write(T(), writer);
            return std::max<size_t>(writer.Size(), 1);
        } else {
            return 1;
        }
    }

    void Write(SaveWriter& writer, const T& value) const {
        if constexpr (std::is_same_v<T, bool>) writer.WriteBool(value);
        else if constexpr (std::is_same_v<T, int32_t>) writer.WriteInt(value);
        else if constexpr (std::is_same_v<T, int64_t>) writer.WriteLong(value);
        else if constexpr (std::is_same_v<T, float>) writer.WriteFloat(value);
        else if constexpr (std::is_same_v<T, uint8_t>) writer.WriteByte(value);
        else if constexpr (std::is_same_v<T, std::string>) writer.WriteString(value);
        else if constexpr (std::is_same_v<T, Vector2>) writer.WriteVector2(value);
        else if constexpr (std::is_same_v<T, Vector3>) writer.WriteVector3(value);
        else if constexpr (std::is_enum_v<T>) writer.WriteEnum(value);
        else handler_->Write(value, writer);
    }

    // A failed read is noted in the reader and not in the returned value, so callers must check
    // the reader, as SaveFile does through Finish, before using what came back.
    T Read(SaveReader& reader) const {
        if constexpr (std::is_same_v<T, bool>) return reader.ReadBool();
        else if constexpr (std::is_same_v<T, int32_t>) return reader.ReadInt();
        else if constexpr (std::is_same_v<T, int64_t>) return reader.ReadLong();
        else if constexpr (std::is_same_v<T, float>) return reader.ReadFloat();
        else if constexpr (std::is_same_v<T, uint8_t>) return reader.ReadByte();
        else if constexpr (std::is_same_v<T, std::string>) return reader.ReadString();
        else if constexpr (std::is_same_v<T, Vector2>) return reader.ReadVector2();
        else if constexpr (std::is_same_v<T, Vector3>) return reader.ReadVector3();
        else if constexpr (std::is_enum_v<T>) return reader.ReadEnum<T>();
        else return handler_->Read(reader);
    }

private:
    // Borrowed from the registry and not freed here; stays null for plain types and for
    // unregistered records.
    const SaveType<T>* handler_ = nullptr;
};

}  // namespace lodestar
