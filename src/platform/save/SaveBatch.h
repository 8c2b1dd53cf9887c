#pragma once

#include "platform/save/SaveFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lodestar {

// Gathers the store's writes on this thread while it is open and writes each touched file once when it
// closes, instead of rewriting and syncing the whole file on every save: a full game save is hundreds
// of values, one of them a map of a megabyte. The files come out exactly as the same saves and deletes
// made one by one would leave them, and loads inside the batch see its writes.
//
// Each file is written at the close by the store's usual path: under the file's lock, the file is read
// afresh, the batch's records go in front of the ones it did not touch, and the bytes go through a
// temporary file, fsync and rename. A value saved elsewhere in the meantime is kept, and a failed write
// leaves that file as it was.
//
// A batch opened while another is open on the same thread joins it; the outermost writes.
class SaveBatch {
public:
    SaveBatch();
    // Closes the batch if Close was not called.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // Ends this batch. The outermost writes its files and answers whether every write and delete
    // gathered in it reached the disk (the store logs each failure); a joined one answers for what
    // was gathered so far.
    bool Close();

    // One file's gathered changes.
    struct StagedFile {
        struct Record {
            std::string tag;
            std::vector<uint8_t> bytes;  // the whole tagged record
        };
        std::filesystem::path path;
        bool inDataFolder = false;
        // Newest first, one per tag.
        std::vector<Record> written;
        // Tags removed and not written again since.
        std::set<std::string> deleted;
        // The whole file was deleted: what stood on disk before is gone.
        bool dropDisk = false;
        // The file on disk as loads inside the batch read it, read once; nullopt when it could not be
        // read (diskError says why; a missing file reads as an empty one).
        std::optional<SaveFile> disk;
        std::string diskError;
        bool diskRead = false;

        const Record* Written(std::string_view tag) const;
        bool Touched(std::string_view tag) const;
        void Write(std::string tag, std::vector<uint8_t> bytes);
        void Delete(const std::string& tag);
        void DeleteFile();
        // The file as it would stand: the gathered records in front of `old`'s untouched ones.
        std::vector<uint8_t> Merge(const SaveFile& old) const;
        // Whether writing it would change anything on disk whose records are `old`'s.
        bool Changes(const SaveFile& old) const;
    };

    // The batch open on this thread, or none.
    static SaveBatch* Current();
    // The changes gathered for a file, created on first use.
    StagedFile& Stage(const std::filesystem::path& path, bool inDataFolder);
    // The changes gathered for a file, or none.
    StagedFile* Find(const std::filesystem::path& path);
    // Takes a file's changes out of the batch (the store writes them at once, before a rename).
    std::optional<StagedFile> Take(const std::filesystem::path& path);
    // A write or delete could not be gathered.
    void Failed() { failed_ = true; }

private:
    static thread_local SaveBatch* current_;

    SaveBatch* outer_ = nullptr;
    bool open_ = true;
    bool failed_ = false;
    // In the order first touched.
    std::vector<StagedFile> files_;
};

}  // namespace lodestar
