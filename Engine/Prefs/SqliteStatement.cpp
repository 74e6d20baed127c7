/*
 * Runs one prepared SQLite statement and turns failed prepare, bind and step results into
 * exceptions through the database's Fail. Callers bind parameters, call Step until it returns
 * false, read columns after each true, and call Reset before binding again for another run.
 */
#include "Engine/Prefs/SqliteStatement.h"

#include <sqlite3.h>

namespace Engine {

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : m_db(db) {
    // If this throws, the destructor does not run, but SQLite leaves the handle null after a
    // failed prepare, so nothing leaks.
    Check(sqlite3_prepare_v2(db.handle(), sql, -1, &m_statement, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer, not a copy, so the bytes must stay unchanged
    // while the binding is in use.
    Check(sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void SqliteStatement::BindInt(int index, std::int64_t value) { Check(sqlite3_bind_int64(m_statement, index, value)); }

void SqliteStatement::BindDouble(int index, double value) { Check(sqlite3_bind_double(m_statement, index, value)); }

void SqliteStatement::BindNull(int index) { Check(sqlite3_bind_null(m_statement, index)); }

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    m_db.Fail(rc);
}

void SqliteStatement::Reset() {
    // sqlite3_reset repeats the last step's error, which Step has already thrown.
    sqlite3_reset(m_statement);
}

// Ask for the type before ColumnText, since a read that converts the value leaves its type
// undefined.
int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(m_statement, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(m_statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(m_statement, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // Fetch the pointer before the length, as SQLite asks, so the length is of the text form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int bytes = sqlite3_column_bytes(m_statement, column);
    // SQL NULL also reads as an empty string; only ColumnType tells the two apart.
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

void SqliteStatement::Check(int rc) const {
    if (rc != SQLITE_OK) m_db.Fail(rc);
}

}  // namespace Engine
