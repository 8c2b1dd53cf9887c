#include "platform/save/SaveStore.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/PrintableText.h"
#include "platform/save/SaveDisk.h"
#include "platform/save/SaveIdentifier.h"
#include "platform/save/SaveLock.h"
#include "platform/save/SaveTypeHash.h"

#include <fmt/format.h>

namespace lodestar {

namespace {

// Names the file and the tag as a person knows them, not the identifier that joins them.
void LogError(std::string_view action, const std::string& id, const std::string& error) {
    const size_t at = id.find(SaveIdentifier::kTagSeparator);
    if (at == std::string::npos) {
        Log::Error(fmt::format("SaveStore: cannot {} {}: {}", action, PrintableText::Of(id), error));
        return;
    }
    Log::Error(fmt::format("SaveStore: cannot {} tag \"{}\" in {}: {}", action,
                           PrintableText::Of(id.substr(at + SaveIdentifier::kTagSeparator.size())),
                           PrintableText::Of(id.substr(0, at)), error));
}

// The file as it stands: empty when it does not exist yet, nullopt when it cannot be read.
std::optional<SaveFile> ReadExisting(const std::filesystem::path& path, std::string& error) {
    bool missing = false;
    std::optional<std::vector<uint8_t>> bytes = SaveDisk::Read(path, error, missing);
    if (bytes) return SaveFile(std::move(*bytes));
    if (missing) return SaveFile();
    return std::nullopt;
}

// The data folder may not exist yet before the first save.
void MakeFolder(const SaveIdentifier& target) {
    if (!target.inDataFolder) return;
    std::error_code ec;
    std::filesystem::create_directories(target.path.parent_path(), ec);
}

// Writes the new contents of a file. Records behind damage in the old file could not be kept; that
// is worth one error, since the damage may hide values the player had.
bool Replace(const std::string& id, const SaveIdentifier& target, const SaveFile& old,
             const std::vector<uint8_t>& bytes, std::string_view action) {
    std::string error;
    if (bytes.size() > SaveDisk::kMaxFileSize) {
        LogError(action, id, fmt::format("the file would grow beyond {} bytes", SaveDisk::kMaxFileSize));
        return false;
    }
    if (!SaveDisk::Write(target.path, bytes, error)) {
        LogError(action, id, error);
        return false;
    }
    if (!old.Damage().empty())
        Log::Error(fmt::format("SaveStore: \"{}\": damaged file rewritten, records after the damage are lost: {}",
                               target.path.filename().string(), old.Damage()));
    return true;
}

// The file a load or test reads. Inside a batch that touched the file: the batch's record for the tag,
// nothing after a delete, else the file on disk as first read in the batch (a missing file reads as
// an empty one). Otherwise the file on disk. Null with the reason; `missing` when there is no file.
const SaveFile* ViewFor(const SaveIdentifier& source, std::optional<SaveFile>& holder, std::string& error,
                        bool& missing) {
    missing = false;
    SaveBatch* batch = SaveBatch::Current();
    SaveBatch::StagedFile* staged = batch != nullptr ? batch->Find(source.path) : nullptr;
    if (staged == nullptr) {
        std::optional<std::vector<uint8_t>> bytes = SaveDisk::Read(source.path, error, missing);
        if (!bytes) return nullptr;
        holder.emplace(std::move(*bytes));
        return &*holder;
    }
    const std::string& tag = *source.tag;
    if (const SaveBatch::StagedFile::Record* record = staged->Written(tag)) {
        holder.emplace(record->bytes);
        return &*holder;
    }
    if (staged->dropDisk || staged->deleted.count(tag) > 0) {
        holder.emplace();
        return &*holder;
    }
    if (!staged->diskRead) {
        staged->diskRead = true;
        staged->disk = ReadExisting(staged->path, staged->diskError);
    }
    if (!staged->disk) error = staged->diskError;
    return staged->disk ? &*staged->disk : nullptr;
}

// How the logs name a file written by a batch.
std::string FileLabel(const SaveBatch::StagedFile& file) {
    return file.inDataFolder ? file.path.filename().string() : file.path.string();
}

}  // namespace

void SaveStore::LogLoadError(const std::string& id, const std::string& error) { LogError("load", id, error); }
void SaveStore::LogSaveError(const std::string& id, const std::string& error) { LogError("save", id, error); }

bool SaveStore::WriteRecord(const std::string& id, uint8_t kind, int32_t hash, size_t sizeHint,
                            const std::function<void(SaveWriter&)>& payload) {
    std::string error;
    std::optional<SaveIdentifier> target = SaveIdentifier::Parse(id, error);
    if (target && !target->tag) error = "no tag given";
    if (!target || !target->tag) {
        LogSaveError(id, error);
        return false;
    }
    if (SaveBatch* batch = SaveBatch::Current()) {
        SaveWriter writer;
        writer.Reserve(target->tag->size() + 16 + sizeHint);
        size_t lengthAt = SaveFile::BeginRecord(writer, *target->tag, kind, hash);
        payload(writer);
        SaveFile::EndRecord(writer, lengthAt);
        batch->Stage(target->path, target->inDataFolder).Write(*target->tag, writer.TakeBytes());
        return true;
    }
    // From the read to the rename, so a save running at the same time elsewhere keeps its record too.
    MakeFolder(*target);
    SaveLock lock(target->path);
    if (!lock.held()) {
        LogSaveError(id, lock.error());
        return false;
    }
    std::optional<SaveFile> old = ReadExisting(target->path, error);
    if (!old) {
        LogSaveError(id, error);
        return false;
    }
    SaveWriter writer;
    writer.Reserve(target->tag->size() + 16 + sizeHint + old->Bytes().size());
    size_t lengthAt = SaveFile::BeginRecord(writer, *target->tag, kind, hash);
    payload(writer);
    SaveFile::EndRecord(writer, lengthAt);
    old->AppendExcept(writer, *target->tag);
    return Replace(id, *target, *old, writer.TakeBytes(), "save");
}

bool SaveStore::SaveBytes(const std::string& id, const std::vector<uint8_t>& bytes) {
    return WriteRecord(id, SaveFile::kArray, SaveTypeHash::Byte, 4 + bytes.size(), [&](SaveWriter& writer) {
        writer.WriteInt(static_cast<int32_t>(bytes.size()));
        writer.WriteRaw(bytes.data(), bytes.size());
    });
}

const SaveFile* SaveStore::OpenForLoad(const std::string& id, std::string& tag, std::optional<SaveFile>& holder,
                                       std::string& error) {
    std::optional<SaveIdentifier> source = SaveIdentifier::Parse(id, error);
    if (!source) return nullptr;
    if (!source->tag) {
        error = "no tag given";
        return nullptr;
    }
    tag = *source->tag;
    bool missing = false;
    return ViewFor(*source, holder, error, missing);
}

std::optional<std::vector<uint8_t>> SaveStore::LoadBytes(const std::string& id) {
    std::string tag, error;
    std::optional<SaveFile> holder;
    std::optional<std::vector<uint8_t>> bytes;
    if (const SaveFile* file = OpenForLoad(id, tag, holder, error)) bytes = file->ReadBytes(tag, error);
    if (!bytes) LogLoadError(id, error);
    return bytes;
}

bool SaveStore::Exists(const std::string& id) {
    std::string error;
    std::optional<SaveIdentifier> source = SaveIdentifier::Parse(id, error);
    if (!source) {
        LogError("test", id, error);
        return false;
    }
    if (!source->tag) {
        SaveBatch* batch = SaveBatch::Current();
        if (const SaveBatch::StagedFile* staged = batch != nullptr ? batch->Find(source->path) : nullptr) {
            if (!staged->written.empty()) return true;
            if (staged->dropDisk) return false;
        }
        std::error_code ec;
        return std::filesystem::is_regular_file(source->path, ec);
    }
    bool missing = false;
    std::optional<SaveFile> holder;
    const SaveFile* view = ViewFor(*source, holder, error, missing);
    if (view == nullptr) {
        if (!missing) LogError("test", id, error);
        return false;
    }
    const SaveFile& file = *view;
    const SaveEntry* record = file.Find(*source->tag);
    // A record whose value header cannot be read holds no value to load: the default applies.
    if (record != nullptr && !record->headerError.empty()) {
        LogError("test", id, record->headerError);
        return false;
    }
    if (record != nullptr) return true;
    if (!file.Damage().empty()) LogError("test", id, "damaged file: " + file.Damage());
    return false;
}

bool SaveStore::Delete(const std::string& id) {
    std::string error;
    std::optional<SaveIdentifier> target = SaveIdentifier::Parse(id, error);
    if (!target) {
        LogError("delete", id, error);
        return false;
    }
    if (SaveBatch* batch = SaveBatch::Current()) {
        SaveBatch::StagedFile& staged = batch->Stage(target->path, target->inDataFolder);
        if (target->tag)
            staged.Delete(*target->tag);
        else
            staged.DeleteFile();
        return true;
    }
    // Nothing to delete is no error (and leaves no lock file behind).
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(target->path, ec))) return true;
    SaveLock lock(target->path);
    if (!lock.held()) {
        LogError("delete", id, lock.error());
        return false;
    }
    if (!target->tag) {
        if (SaveDisk::Remove(target->path, error)) return true;
        LogError("delete", id, error);
        return false;
    }
    std::optional<SaveFile> old = ReadExisting(target->path, error);
    if (!old) {
        LogError("delete", id, error);
        return false;
    }
    // A tag the file does not hold leaves the file untouched.
    if (old->Find(*target->tag) == nullptr) return true;
    return Replace(id, *target, *old, old->Without(*target->tag), "delete");
}

bool SaveStore::Rename(const std::string& from, const std::string& to) {
    std::string error;
    std::optional<SaveIdentifier> source = SaveIdentifier::Parse(from, error);
    std::optional<SaveIdentifier> target;
    if (source) target = SaveIdentifier::Parse(to, error);
    if (source && target && (source->tag || target->tag)) {
        error = "renames take bare file names";
        target.reset();
    }
    if (!source || !target) {
        Log::Error(fmt::format("SaveStore: cannot rename \"{}\" to \"{}\": {}", from, to, error));
        return false;
    }
    // A batch's changes to either file go first, so the move takes the file as the batch left it.
    if (SaveBatch* batch = SaveBatch::Current())
        for (const SaveIdentifier* file : {&*source, &*target})
            if (std::optional<SaveBatch::StagedFile> staged = batch->Take(file->path))
                if (!WriteStaged(*staged)) batch->Failed();
    MakeFolder(*target);
    // The move replaces the target, so it waits for a save of the target that is under way.
    SaveLock lock(target->path);
    if (lock.held() && SaveDisk::Move(source->path, target->path, error)) return true;
    if (!lock.held()) error = lock.error();
    Log::Error(fmt::format("SaveStore: cannot rename \"{}\" to \"{}\": {}", from, to, error));
    return false;
}

std::optional<SaveFile> SaveStore::ReadFile(const std::string& file, std::string& error) {
    std::optional<SaveIdentifier> source = SaveIdentifier::Parse(file, error);
    if (source && source->tag) {
        error = "a whole file is read without a tag";
        return std::nullopt;
    }
    if (!source) return std::nullopt;
    SaveBatch* batch = SaveBatch::Current();
    if (const SaveBatch::StagedFile* staged = batch != nullptr ? batch->Find(source->path) : nullptr) {
        if (staged->dropDisk && staged->written.empty()) {
            error = fmt::format("{}: no such file", source->path.string());
            return std::nullopt;
        }
        std::optional<SaveFile> old = staged->dropDisk ? SaveFile() : ReadExisting(source->path, error);
        if (!old) return std::nullopt;
        return SaveFile(staged->Merge(*old));
    }
    bool missing = false;
    std::optional<std::vector<uint8_t>> bytes = SaveDisk::Read(source->path, error, missing);
    if (!bytes) return std::nullopt;
    return SaveFile(std::move(*bytes));
}

bool SaveStore::WriteStaged(SaveBatch::StagedFile& file) {
    const std::string label = FileLabel(file);
    std::string error;
    std::error_code ec;
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(file.path, ec));
    // Deleting what is not there needs no lock and leaves no lock file, as a single delete does.
    if (!present && file.written.empty()) return true;
    const SaveIdentifier target{file.path, std::nullopt, file.inDataFolder};
    MakeFolder(target);
    SaveLock lock(file.path);
    if (!lock.held()) {
        LogError("save", label, lock.error());
        return false;
    }
    if (file.dropDisk && file.written.empty()) {
        if (SaveDisk::Remove(file.path, error)) return true;
        LogError("delete", label, error);
        return false;
    }
    // Read afresh under the lock: records saved by others since the batch began are kept.
    std::optional<SaveFile> old = file.dropDisk ? SaveFile() : ReadExisting(file.path, error);
    if (!old) {
        LogError("save", label, error);
        return false;
    }
    if (!file.Changes(*old)) return true;
    return Replace(label, target, *old, file.Merge(*old), "save");
}

}  // namespace lodestar
