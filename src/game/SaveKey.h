#pragma once

#include "game/SaveAddress.h"
#include "platform/core/Log.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/save/SaveIdentifier.h"
#include "platform/save/SaveStore.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace lodestar {

// The lowest and highest value a saved number or enumeration may hold; anything else is damage.
struct SaveRange {
    int64_t min;
    int64_t max;
};

// One entry of the key catalogue: a tag, the file it lives in, its type T and the value assumed when
// it is absent. T is a plain value (bool, int32, int64, float, a vector, an enumeration), a saved
// record type, std::vector<uint8_t> for the byte array, or std::vector<E> for a list.
//
// A read is an existence test followed by a load. A value that is absent, of another type, damaged
// or out of range reads as absent: Load gives the default, LoadIfPresent nothing. Damage and range
// failures cost one logged error; plain absence is silent. A list of enumerations keeps its values in
// range and drops the others, with one logged error. A non-finite float or vector reads as absent.
//
// Slot and level keys address LevelManager's slot and world at the moment of the call, or the
// SaveAddress given.
template <class T>
class SaveKey {
public:
    SaveKey(std::string tag, SaveFileKind file, T absent = T(), std::optional<SaveRange> range = std::nullopt)
        : tag_(std::move(tag)), file_(file), absent_(std::move(absent)), range_(range) {}

    const std::string& tag() const { return tag_; }
    SaveFileKind file() const { return file_; }
    const T& absent() const { return absent_; }
    const std::optional<SaveRange>& range() const { return range_; }

    std::string Id() const { return Id(Here()); }
    std::string Id(const SaveAddress& at) const {
        return at.FileName(file_) + std::string(SaveIdentifier::kTagSeparator) + tag_;
    }

    bool Exists() const { return Exists(Here()); }
    bool Exists(const SaveAddress& at) const { return SaveStore::Exists(Id(at)); }

    T Load() const { return Load(Here()); }
    T Load(const SaveAddress& at) const { return LoadIfPresent(at).value_or(absent_); }

    std::optional<T> LoadIfPresent() const { return LoadIfPresent(Here()); }
    std::optional<T> LoadIfPresent(const SaveAddress& at) const {
        std::string id = Id(at);
        if (!SaveStore::Exists(id)) return std::nullopt;
        std::optional<T> value = LoadFromStore(id);
        if (value && !Valid(id, *value)) return std::nullopt;
        return value;
    }

    bool Save(const T& value) const { return Save(value, Here()); }
    bool Save(const T& value, const SaveAddress& at) const {
        std::string id = Id(at);
        if constexpr (kIsByteArray) return SaveStore::SaveBytes(id, value);
        else if constexpr (kIsList) return SaveStore::SaveList(id, value);
        else if constexpr (std::is_same_v<T, bool>) return SaveStore::SaveBool(id, value);
        else if constexpr (std::is_same_v<T, int32_t>) return SaveStore::SaveInt(id, value);
        else if constexpr (std::is_same_v<T, int64_t>) return SaveStore::SaveLong(id, value);
        else if constexpr (std::is_same_v<T, float>) return SaveStore::SaveFloat(id, value);
        else if constexpr (std::is_same_v<T, Vector2>) return SaveStore::SaveVector2(id, value);
        else if constexpr (std::is_same_v<T, Vector3>) return SaveStore::SaveVector3(id, value);
        else if constexpr (std::is_enum_v<T>) return SaveStore::SaveEnum(id, value);
        else return SaveStore::SaveRecord(id, value);
    }

    // Removes the value from its file and keeps the others.
    bool Delete() const { return Delete(Here()); }
    bool Delete(const SaveAddress& at) const { return SaveStore::Delete(Id(at)); }

private:
    template <class U>
    struct ListOf : std::false_type {
        using Element = void;
    };
    template <class E>
    struct ListOf<std::vector<E>> : std::true_type {
        using Element = E;
    };
    static constexpr bool kIsByteArray = std::is_same_v<T, std::vector<uint8_t>>;
    static constexpr bool kIsList = ListOf<T>::value && !kIsByteArray;

    // Global keys need no LevelManager.
    SaveAddress Here() const { return file_ == SaveFileKind::Global ? SaveAddress{} : SaveAddress::Current(); }

    static std::optional<T> LoadFromStore(const std::string& id) {
        if constexpr (kIsByteArray) return SaveStore::LoadBytes(id);
        else if constexpr (kIsList) return SaveStore::LoadList<typename ListOf<T>::Element>(id);
        else if constexpr (std::is_same_v<T, bool>) return SaveStore::LoadBool(id);
        else if constexpr (std::is_same_v<T, int32_t>) return SaveStore::LoadInt(id);
        else if constexpr (std::is_same_v<T, int64_t>) return SaveStore::LoadLong(id);
        else if constexpr (std::is_same_v<T, float>) return SaveStore::LoadFloat(id);
        else if constexpr (std::is_same_v<T, Vector2>) return SaveStore::LoadVector2(id);
        else if constexpr (std::is_same_v<T, Vector3>) return SaveStore::LoadVector3(id);
        else if constexpr (std::is_enum_v<T>) return SaveStore::template LoadEnum<T>(id);
        else return SaveStore::template LoadRecord<T>(id);
    }

    bool InRange(int64_t number) const { return !range_ || (number >= range_->min && number <= range_->max); }

    // False (with one logged error) for a value the game must not use; a list is cleaned in place.
    bool Valid(const std::string& id, T& value) const {
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_enum_v<T>) {
            auto number = static_cast<int64_t>(value);
            if (InRange(number)) return true;
            Log::Error(fmt::format("Saved value \"{}\" is {}, outside {} to {}; using the default", id, number,
                                   range_->min, range_->max));
            return false;
        } else if constexpr (std::is_same_v<T, float>) {
            return Finite(id, std::isfinite(value));
        } else if constexpr (std::is_same_v<T, Vector2>) {
            return Finite(id, std::isfinite(value.x) && std::isfinite(value.y));
        } else if constexpr (std::is_same_v<T, Vector3>) {
            return Finite(id, std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z));
        } else if constexpr (kIsList && std::is_enum_v<typename ListOf<T>::Element>) {
            size_t before = value.size();
            std::erase_if(value, [&](auto element) { return !InRange(static_cast<int64_t>(element)); });
            if (value.size() != before)
                Log::Error(fmt::format("Saved list \"{}\" holds {} unknown values; they are dropped", id,
                                       before - value.size()));
            return true;
        } else {
            return true;
        }
    }

    static bool Finite(const std::string& id, bool finite) {
        if (!finite) Log::Error(fmt::format("Saved value \"{}\" is not a finite number; using the default", id));
        return finite;
    }

    std::string tag_;
    SaveFileKind file_;
    T absent_;
    std::optional<SaveRange> range_;
};

}  // namespace lodestar
