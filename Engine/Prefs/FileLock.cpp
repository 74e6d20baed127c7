#include "Engine/Prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

FileLock::Result FileLock::Acquire(const std::string& path, std::string& error) {
    Release();
    // flock, not fcntl: fcntl locks belong to the process, so they would not keep out a second
    // holder in the same process, and SQLite's own fcntl locks on the database must not mix with ours.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // flock needs no write access, so a lock file we may only read locks as well.
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) return Result::ReadOnly;
    }
    if (fd < 0) {
        error = std::strerror(errno);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(fd);
        if (reason == EWOULDBLOCK) return Result::Busy;
        error = std::strerror(reason);
        return Result::Failed;
    }
    m_fd = fd;
    return Result::Locked;
}

void FileLock::Release() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
}

}  // namespace Engine
