#pragma once
// One prepared statement of a SqliteDatabase, finalized by the destructor.
//
// Parameters are bound, never pasted into the SQL text. Texts are bound and read with their byte
// length, so any bytes (control characters, NUL, text that is not valid UTF-8) come back exactly.
// Failing calls throw SqliteError. The statement must not outlive its database.

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Prefs/SqliteDatabase.h"

struct sqlite3_stmt;

namespace Engine {

class SqliteStatement {
public:
    /// Prepares `sql` (one statement) on `db`. Throws SqliteError.
    SqliteStatement(SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Parameter indexes start at 1, as in SQL's ?1. The text must stay alive until the next Step.
    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);
    void BindNull(int index);

    /// Runs to the next row: true when one is ready to read, false when the statement is done.
    /// Throws SqliteError.
    bool Step();
    /// Makes the statement ready to run again; bindings stay until rebound.
    void Reset();

    /// Column indexes start at 0. The type is one of SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT,
    /// SQLITE_BLOB, SQLITE_NULL.
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    void Check(int rc) const;

    SqliteDatabase& m_db;
    sqlite3_stmt* m_statement = nullptr;
};

}  // namespace Engine
