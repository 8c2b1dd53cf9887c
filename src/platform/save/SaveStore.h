#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/save/SaveBatch.h"
#include "platform/save/SaveCodec.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveType.h"
#include "platform/save/SaveTypeRegistry.h"
#include "platform/save/SaveWriter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace lodestar {

// The tagged binary save files. An identifier is "file?tag=name" for one value, or a bare file name
// for the whole file; a plain file name lives in the data folder, an absolute path is used as it is.
//
// Every save rewrites the whole file with the new record first. A load returns the value, or nothing
// when the file, the tag or a sound value of the asked type is not there; a damaged file is never
// trusted and costs one logged error per failed read. Saves report whether the file was written.
// While a SaveBatch is open, saves and deletes are gathered and written when it closes (a save then
// reports that its value was taken), and loads see them.
class SaveStore {
public:
    static bool SaveBool(const std::string& id, bool value) { return SaveValue(id, value); }
    static bool SaveInt(const std::string& id, int32_t value) { return SaveValue(id, value); }
    static bool SaveLong(const std::string& id, int64_t value) { return SaveValue(id, value); }
    static bool SaveFloat(const std::string& id, float value) { return SaveValue(id, value); }
    static bool SaveVector2(const std::string& id, const Vector2& value) { return SaveValue(id, value); }
    static bool SaveVector3(const std::string& id, const Vector3& value) { return SaveValue(id, value); }
    // Any enumeration, as int32 under the one enumeration hash.
    template <class E>
    static bool SaveEnum(const std::string& id, E value) {
        static_assert(std::is_enum_v<E>);
        return SaveValue(id, value);
    }
    // A registered record type, field by field.
    template <class T>
    static bool SaveRecord(const std::string& id, const T& record) {
        static_assert(SaveCodec<T>::kIsRecord);
        return SaveValue(id, record);
    }
    // A list of enumerations, strings, vectors or a registered record type.
    template <class T>
    static bool SaveList(const std::string& id, const std::vector<T>& list);
    // The byte array.
    static bool SaveBytes(const std::string& id, const std::vector<uint8_t>& bytes);

    static std::optional<bool> LoadBool(const std::string& id) { return LoadValue<bool>(id); }
    static std::optional<int32_t> LoadInt(const std::string& id) { return LoadValue<int32_t>(id); }
    static std::optional<int64_t> LoadLong(const std::string& id) { return LoadValue<int64_t>(id); }
    static std::optional<float> LoadFloat(const std::string& id) { return LoadValue<float>(id); }
    static std::optional<Vector2> LoadVector2(const std::string& id) { return LoadValue<Vector2>(id); }
    static std::optional<Vector3> LoadVector3(const std::string& id) { return LoadValue<Vector3>(id); }
    // The saved number as E; range checks are the caller's, who knows the valid values.
    template <class E>
    static std::optional<E> LoadEnum(const std::string& id) {
        static_assert(std::is_enum_v<E>);
        return LoadValue<E>(id);
    }
    template <class T>
    static std::optional<T> LoadRecord(const std::string& id) {
        static_assert(SaveCodec<T>::kIsRecord);
        return LoadValue<T>(id);
    }
    template <class T>
    static std::optional<std::vector<T>> LoadList(const std::string& id);
    static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& id);

    // With a tag: the file holds a record with that tag. A bare file name: the file exists.
    static bool Exists(const std::string& id);
    // With a tag: removes that record and keeps the others. A bare file name: removes the file.
    // Nothing to delete is no error.
    static bool Delete(const std::string& id);
    // Moves the file `from` over the file `to` (bare file names or absolute paths).
    static bool Rename(const std::string& from, const std::string& to);

    // Registers the handler of one record type before the first save or load of it; again is harmless.
    template <class T>
    static void RegisterType(std::unique_ptr<SaveType<T>> handler) {
        SaveTypeRegistry::Register(std::move(handler));
    }

    // The whole file (a bare file name or path), or nullopt with the reason; nothing is logged.
    static std::optional<SaveFile> ReadFile(const std::string& file, std::string& error);

private:
    friend class SaveBatch;

    template <class T>
    static bool SaveValue(const std::string& id, const T& value);
    template <class T>
    static std::optional<T> LoadValue(const std::string& id);

    // Writes the file with the new record first; `payload` writes the value, about `sizeHint` bytes.
    static bool WriteRecord(const std::string& id, uint8_t kind, int32_t hash, size_t sizeHint,
                            const std::function<void(SaveWriter&)>& payload);
    // The file a load reads (held in `holder` unless a batch keeps it) and the tag it asks for; null
    // with the reason.
    static const SaveFile* OpenForLoad(const std::string& id, std::string& tag, std::optional<SaveFile>& holder,
                                       std::string& error);
    // The batch's changes to one file, written as one save would write them; false when they could
    // not be (logged).
    static bool WriteStaged(SaveBatch::StagedFile& file);
    static void LogLoadError(const std::string& id, const std::string& error);
    static void LogSaveError(const std::string& id, const std::string& error);
};

template <class T>
bool SaveStore::SaveValue(const std::string& id, const T& value) {
    SaveCodec<T> codec;
    if (!codec.Ready()) {
        LogSaveError(id, "record type not registered");
        return false;
    }
    return WriteRecord(id, SaveFile::kValue, codec.Hash(), codec.TypicalSize(),
                       [&](SaveWriter& writer) { codec.Write(writer, value); });
}

template <class T>
bool SaveStore::SaveList(const std::string& id, const std::vector<T>& list) {
    SaveCodec<T> codec;
    if (!codec.Ready()) {
        LogSaveError(id, "record type not registered");
        return false;
    }
    return WriteRecord(id, SaveFile::kList, codec.Hash(), 5 + list.size() * codec.TypicalSize(),
                       [&](SaveWriter& writer) {
                           writer.WriteByte(0x00);
                           writer.WriteInt(static_cast<int32_t>(list.size()));
                           for (const T& element : list) codec.Write(writer, element);
                       });
}

template <class T>
std::optional<T> SaveStore::LoadValue(const std::string& id) {
    std::string tag, error;
    std::optional<SaveFile> holder;
    std::optional<T> value;
    if (const SaveFile* file = OpenForLoad(id, tag, holder, error)) value = file->template ReadValue<T>(tag, error);
    if (!value) LogLoadError(id, error);
    return value;
}

template <class T>
std::optional<std::vector<T>> SaveStore::LoadList(const std::string& id) {
    std::string tag, error;
    std::optional<SaveFile> holder;
    std::optional<std::vector<T>> list;
    if (const SaveFile* file = OpenForLoad(id, tag, holder, error)) list = file->template ReadList<T>(tag, error);
    if (!list) LogLoadError(id, error);
    return list;
}

}  // namespace lodestar
