#include "platform/save/SaveLock.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lodestar {

SaveLock::SaveLock(const std::filesystem::path& file) {
    std::filesystem::path path = file;
    path += ".lock";
    // Not through a link, and never blocking on a special file planted there.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = fmt::format("{}: {}", path.string(), std::strerror(errno));
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = fmt::format("{}: not a regular file", path.string());
        ::close(fd);
        return;
    }
    // flock, not fcntl: its lock belongs to this open file, so threads of one process exclude each other too.
    int done;
    do {
        done = ::flock(fd, LOCK_EX);
    } while (done != 0 && errno == EINTR);
    if (done != 0) {
        error_ = fmt::format("{}: {}", path.string(), std::strerror(errno));
        ::close(fd);
        return;
    }
    fd_ = fd;
}

SaveLock::~SaveLock() {
    // Closing the file releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace lodestar
