#include "Engine/Prefs/SqliteDatabase.h"

#include <sqlite3.h>

namespace Engine {

void SqliteDatabase::Open(const std::string& path, bool readOnly) {
    Close();
    sqlite3* db = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The handle exists even on failure and carries the message; it must still be closed.
        SqliteError error(sqlite3_extended_errcode(db), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw error;
    }
    sqlite3_extended_result_codes(db, 1);
    m_db = db;
}

void SqliteDatabase::Execute(const char* sql) {
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
}

void SqliteDatabase::RollbackQuietly() {
    if (m_db && !sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::Close() {
    // Statements are scoped objects that finalize themselves, so nothing keeps the handle busy.
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
}

void SqliteDatabase::Fail(int code) const {
    throw SqliteError(m_db ? sqlite3_extended_errcode(m_db) : code, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
}

}  // namespace Engine
