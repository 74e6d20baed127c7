#pragma once
// An exclusive advisory lock on a lock file, held from Acquire until Release or destruction.
//
// The kernel drops the lock when the process dies, however it dies, so a crash never leaves a
// stale lock behind. The lock file itself stays: deleting it would let two processes lock two
// different files of the same name. Main thread only.

#include <string>

namespace Engine {

class FileLock {
public:
    enum class Result { Locked, Busy, Failed, ReadOnly };

    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Creates `path` when missing and takes the lock without waiting. Busy when another holder has
    /// it (another process, or another FileLock of this one); ReadOnly when the file is missing
    /// and its folder or file system does not let this process make it, so there is nothing to
    /// lock (a lock file this process may only read still locks); Failed, with `error` set, when
    /// the file cannot be opened or locked otherwise. A lock already held is released first.
    Result Acquire(const std::string& path, std::string& error);
    /// Lets the lock go; a no-op when none is held.
    void Release();

    bool isHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace Engine
