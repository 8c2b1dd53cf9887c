#pragma once

#include <filesystem>
#include <string>

namespace lodestar {

// Holds an advisory lock on one save file from the read to the rename of a save, so saves of one file
// by the game, the tools and other threads take turns instead of losing each other's records. The
// lock is on "<file>.lock" beside it: a lock on the file itself would be lost when the rename replaces
// it. Readers take no lock; the rename gives them the old file or the new one.
class SaveLock {
public:
    explicit SaveLock(const std::filesystem::path& file);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock could not be taken.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace lodestar
