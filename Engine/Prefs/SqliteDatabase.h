#pragma once
// One SQLite connection, owned: opened read-write, closed by the destructor.
//
// Every failing call throws SqliteError with SQLite's result code and message, so a caller runs a
// sequence of statements and sorts the failure out once. Use from one thread at a time; a forked
// child must not use a connection its parent opened.

#include <string>

#include "Engine/Core/Exceptions.h"

struct sqlite3;

namespace Engine {

/// A failed SQLite call. An IOException, so one that escapes is logged as a file error.
class SqliteError : public IOException {
public:
    SqliteError(int code, const std::string& message) : IOException(message), code(code) {}
    /// SQLite's primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...): the extended code's low byte.
    int primaryCode() const { return code & 0xff; }

    const int code;  ///< the extended result code
};

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase() { Close(); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Opens `path` for reading and writing, creating an empty file when it is missing, or, when
    /// `readOnly`, for reading only, never creating it; an open connection is closed first. Throws
    /// SqliteError, leaving nothing open. SQLite reads the file only with the first statement, so
    /// a file that is no database fails there, not here.
    void Open(const std::string& path, bool readOnly = false);
    /// Runs `sql`, one or more statements whose rows are not wanted. Throws SqliteError.
    void Execute(const char* sql);
    /// Rolls back the open transaction, if there is one. Never throws: it runs on failure paths.
    void RollbackQuietly();
    /// Closes the connection; a no-op when none is open.
    void Close();

    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }
    /// Throws SqliteError for `code` with the connection's last message.
    [[noreturn]] void Fail(int code) const;

private:
    sqlite3* m_db = nullptr;
};

}  // namespace Engine
