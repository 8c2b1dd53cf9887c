/*
 * Collects saves and deletes per file in memory and hands each file to SaveStore::WriteStaged when
 * the outermost batch closes. A thread-local pointer names that outermost batch, and nested
 * batches share its staged files. Write, Delete and DeleteFile change a staged file; Changes and
 * Merge then weigh it against what the disk holds. A batch must close on the thread that opened
 * it, because closing clears that thread's pointer.
 */
#include "platform/save/SaveBatch.h"

#include "platform/save/SaveStore.h"

#include <algorithm>

namespace lodestar {

thread_local SaveBatch* SaveBatch::current_ = nullptr;

SaveBatch::SaveBatch() : outer_(current_) {
    // Only the outermost batch is ever current, so outer_ points straight at it however deep the
    // nesting is.
    if (outer_ == nullptr) current_ = this;
}

SaveBatch::~SaveBatch() {
    if (open_) Close();
}

bool SaveBatch::Close() {
    if (!open_) return !failed_;
    open_ = false;
    if (outer_ != nullptr) return !outer_->failed_;
    // Cleared before the writes, so Current() no longer offers this batch while files_ is being
    // walked.
    current_ = nullptr;
    for (StagedFile& file : files_)
        if (!SaveStore::WriteStaged(file)) failed_ = true;
    files_.clear();
    return !failed_;
}

SaveBatch* SaveBatch::Current() { return current_; }

SaveBatch::StagedFile& SaveBatch::Stage(const std::filesystem::path& path, bool inDataFolder) {
    if (StagedFile* file = Find(path)) return *file;
    // Growing files_ may move its elements, so a reference from Stage or Find holds only until the
    // next new path or Take.
    StagedFile& file = files_.emplace_back();
    file.path = path;
    file.inDataFolder = inDataFolder;
    return file;
}

SaveBatch::StagedFile* SaveBatch::Find(const std::filesystem::path& path) {
    auto found = std::find_if(files_.begin(), files_.end(), [&](const StagedFile& f) { return f.path == path; });
    return found != files_.end() ? &*found : nullptr;
}

std::optional<SaveBatch::StagedFile> SaveBatch::Take(const std::filesystem::path& path) {
    auto found = std::find_if(files_.begin(), files_.end(), [&](const StagedFile& f) { return f.path == path; });
    if (found == files_.end()) return std::nullopt;
    StagedFile file = std::move(*found);
    files_.erase(found);
    return file;
}

const SaveBatch::StagedFile::Record* SaveBatch::StagedFile::Written(std::string_view tag) const {
    for (const Record& r : written)
        if (r.tag == tag) return &r;
    return nullptr;
}

bool SaveBatch::StagedFile::Touched(std::string_view tag) const {
    return Written(tag) != nullptr || deleted.count(std::string(tag)) > 0;
}

void SaveBatch::StagedFile::Write(std::string tag, std::vector<uint8_t> bytes) {
    // Dropping the old record first keeps one per tag: with A, B gathered, writing A again gives
    // the new A, then B.
    std::erase_if(written, [&](const Record& r) { return r.tag == tag; });
    deleted.erase(tag);
    // The newest record leads the file, as a single save leaves it.
    written.insert(written.begin(), Record{std::move(tag), std::move(bytes)});
}

void SaveBatch::StagedFile::Delete(const std::string& tag) {
    std::erase_if(written, [&](const Record& r) { return r.tag == tag; });
    deleted.insert(tag);
}

void SaveBatch::StagedFile::DeleteFile() {
    written.clear();
    deleted.clear();
    // Stays set through later writes, so Merge builds the file from those alone.
    dropDisk = true;
}

std::vector<uint8_t> SaveBatch::StagedFile::Merge(const SaveFile& old) const {
    size_t size = 0;
    for (const Record& r : written) size += r.bytes.size();
    // An upper bound: old records that were replaced or deleted are counted here too, though the
    // loop below leaves them out.
    if (!dropDisk) size += old.Bytes().size();
    SaveWriter writer;
    writer.Reserve(size);
    for (const Record& r : written) writer.WriteRaw(r.bytes.data(), r.bytes.size());
    if (!dropDisk)
        for (const SaveEntry& e : old.Records())
            if (!Touched(e.tag)) writer.WriteRaw(old.Bytes().data() + e.begin, e.end - e.begin);
    return writer.TakeBytes();
}

bool SaveBatch::StagedFile::Changes(const SaveFile& old) const {
    if (!written.empty() || dropDisk) return true;
    // Only deletes: a file that holds none of their tags stays untouched, as a single delete leaves it.
    return std::any_of(old.Records().begin(), old.Records().end(),
                       [&](const SaveEntry& e) { return deleted.count(e.tag) > 0; });
}

}  // namespace lodestar
