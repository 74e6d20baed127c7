#pragma once
// Shared by the preference store tests: a fresh temp folder per test, raw SQLite access to a store
// file, and forked children for the cases that need a second process.
//
// The store is Reset before and after each test, so no test opens the real data folder and no
// child inherits an open store (a forked child must not use its parent's SQLite connection).

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Prefs/PlayerPrefs.h"

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::Reset();
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("rulo-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override {
        Engine::PlayerPrefs::Reset();
        std::filesystem::remove_all(dir);
    }

    /// The files of the folder whose names start with `prefix`, sorted.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(dir)) {
            const std::string name = file.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir;
    std::string store;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// A plain SQLite connection to a store file, as another program would have.
class RawDatabase {
public:
    explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~RawDatabase() { sqlite3_close(m_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    /// Runs `sql`; SQLite's result code.
    int Execute(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }

    /// The first column of every row of `sql` as text, or an empty list when it fails.
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                values.emplace_back(text ? text : "");
            }
        }
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* m_db = nullptr;
};

/// One byte over a pipe, so a parent and its forked child can wait for each other.
class Signal {
public:
    Signal() {
        if (pipe(m_fds) != 0) m_fds[0] = m_fds[1] = -1;
    }
    ~Signal() {
        close(m_fds[0]);
        close(m_fds[1]);
    }
    void Raise() { [[maybe_unused]] auto written = write(m_fds[1], "x", 1); }
    /// False when the other side closed without raising (it died).
    bool Wait() {
        close(m_fds[1]);
        m_fds[1] = -1;
        char byte;
        return read(m_fds[0], &byte, 1) == 1;
    }

private:
    int m_fds[2];
};

/// Forks a child that runs `body` and leaves with _exit(its result), so no test teardown or
/// static destructor runs twice. An exception in the child makes it leave with 99.
inline pid_t Spawn(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    int code = 99;
    try {
        code = body();
    } catch (...) {
    }
    _exit(code);
}

/// For a forked child that tests file modes: root ignores them, so a root child becomes nobody.
/// False when it cannot.
inline bool HonourFileModes() {
    if (geteuid() != 0) return true;
    return setgid(65534) == 0 && setuid(65534) == 0;
}

/// Waits for `pid`: its exit code, or -signal when a signal ended it.
inline int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
