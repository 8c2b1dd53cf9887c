/*
 * Reads, replaces, moves and removes whole files with POSIX calls, reporting failures as text in
 * `error`. Write fills a temporary file beside the target, syncs it, renames it over the target
 * and then syncs the folder; that order is what keeps the old content intact until the new content
 * is complete. Move tries a plain rename and falls back to Read, Write and unlink when the two
 * paths lie on different file systems. No state is kept between calls.
 */
#include "platform/save/SaveDisk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lodestar {

namespace {

// Takes the text from errno, so call it right after the failing call, before close or unlink can
// overwrite the value.
std::string Reason(const std::filesystem::path& path) {
    return fmt::format("{}: {}", path.string(), std::strerror(errno));
}

std::string NotRegular(const std::filesystem::path& path) {
    return fmt::format("{}: not a regular file", path.string());
}

// A new, empty file beside `path` with a name nobody else uses: created exclusively, never through a
// link. Returns its descriptor, or -1 with errno set.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temp) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = path;
        temp += fmt::format(".{:08x}{:08x}.tmp", random(), random());
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name collision is worth another try; other errors, such as a missing folder,
        // would come back each time.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes a rename inside `dir` durable; a failure here leaves the new file in place, so it is not reported.
void SyncFolder(const std::filesystem::path& dir) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::vector<uint8_t>> SaveDisk::Read(const std::filesystem::path& path, std::string& error,
                                                   bool& missing) {
    missing = false;
    // Non-blocking, so a FIFO opens at once and is refused below; a regular file reads as usual.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as missing. Other failures, such as a denied permission, must not
        // pass for an absent file.
        missing = errno == ENOENT;
        error = missing ? fmt::format("{}: no such file", path.string()) : Reason(path);
        return std::nullopt;
    }
    struct stat info {};
    // Checks the opened descriptor and not the path, so the answer is about the very file that
    // will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = NotRegular(path);
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<uint64_t>(info.st_size) > kMaxFileSize) {
        error = fmt::format("{}: larger than {} bytes", path.string(), kMaxFileSize);
        ::close(fd);
        return std::nullopt;
    }
    // Read to the end even if the size changed since the stat, but never beyond the limit.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size) + 1);
    // The buffer is one byte larger than the size reported: for 100 bytes it holds 101, so the
    // read that finds the end still has room and the buffer need not grow.
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // Growth is capped at one byte over the limit, so a full buffer of that size proves
            // the file is too large.
            if (bytes.size() > kMaxFileSize) {
                error = fmt::format("{}: larger than {} bytes", path.string(), kMaxFileSize);
                ::close(fd);
                return std::nullopt;
            }
            bytes.resize(std::min(bytes.size() * 2, kMaxFileSize + 1));
        }
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before any data arrived; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Reason(path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    ::close(fd);
    return bytes;
}

bool SaveDisk::Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::filesystem::path temp;
    int fd = CreateTemporary(path, temp);
    if (fd < 0) {
        error = Reason(temp);
        return false;
    }
    size_t done = 0;
    // One write may take only part of the bytes, so go on from where it stopped. An empty vector
    // skips the loop and produces an empty file.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    if (!ok) error = Reason(temp);
    // Some file systems report a delayed write error only at close, so its result counts as well.
    // An earlier error text is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Reason(temp);
    }
    // The target changes only at this step, after the new bytes have been synced.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Reason(path);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool SaveDisk::Move(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    // A special file (or a link to one) must not become a save file.
    struct stat info {};
    // lstat does not follow links, so a link is refused even when it leads to a regular file,
    // unlike in Read.
    if (::lstat(from.c_str(), &info) != 0) {
        error = errno == ENOENT ? fmt::format("{}: no such file", from.string()) : Reason(from);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = NotRegular(from);
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) {
        SyncFolder(to.parent_path());
        // A rename changes both folders, so each is synced when they differ.
        if (from.parent_path() != to.parent_path()) SyncFolder(from.parent_path());
        return true;
    }
    // errno is still the one set by rename. Only EXDEV, a move between file systems, can be solved
    // by copying.
    if (errno != EXDEV) {
        error = errno == ENOENT ? fmt::format("{}: no such file", from.string()) : Reason(from);
        return false;
    }
    bool missing = false;
    std::optional<std::vector<uint8_t>> bytes = Read(from, error, missing);
    if (!bytes || !Write(to, *bytes, error)) return false;
    // The source goes last, once Write has put the copy in place, so there is a complete file at
    // every moment.
    if (::unlink(from.c_str()) != 0) {
        error = Reason(from);
        return false;
    }
    SyncFolder(from.parent_path());
    return true;
}

bool SaveDisk::Remove(const std::filesystem::path& path, std::string& error) {
    // A file that is already gone counts as removed, so repeating a removal succeeds.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        SyncFolder(path.parent_path());
        return true;
    }
    error = Reason(path);
    return false;
}

}  // namespace lodestar
