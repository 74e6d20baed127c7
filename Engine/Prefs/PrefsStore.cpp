#include "Engine/Prefs/PrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "Engine/Core/Debug.h"
#include "Engine/Prefs/LogText.h"
#include "Engine/Prefs/SqliteStatement.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x52554C4F;
constexpr int kSchemaVersion = 1;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

const char* const kColumns = "key,kind,value";
const char* const kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)), value ANY)"
    " STRICT, WITHOUT ROWID";
// Files SQLite may keep beside a database. An aside copy takes them along under its own name, so
// it still opens as it was (a hot journal is found by name).
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

enum class Failure {
    InUse,       // another process has it: leave it alone
    Unreadable,  // the file is no store of ours: move it aside and start afresh
    Unusable,    // the file may be fine but we cannot use it now (permissions, I/O): leave it alone
};

struct OpenFailure {
    Failure kind;
    std::string reason;
};

Failure Classify(const SqliteError& e) {
    switch (e.primaryCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::InUse;
    // Our statements are fixed, so a plain SQL error means a schema that is not ours.
    case SQLITE_ERROR:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Failure::Unreadable;
    default: return Failure::Unusable;
    }
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Checked before SQLite sees the file: SQLite takes an empty file for an empty database, and would
// play a hot journal back into a file that is no database at all.
void CheckHeader(const std::string& path) {
    std::error_code code;
    if (!fs::is_regular_file(path, code)) throw OpenFailure{Failure::Unusable, "not a regular file"};
    if (fs::file_size(path, code) == 0 && !code) throw OpenFailure{Failure::Unreadable, "the file is empty"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw OpenFailure{Failure::Unusable, std::strerror(errno)};
    char magic[16] = {};
    in.read(magic, sizeof magic);
    if (in.gcount() != sizeof magic || std::memcmp(magic, "SQLite format 3", sizeof magic) != 0)
        throw OpenFailure{Failure::Unreadable, "not an SQLite database"};
}

void CheckIntegrity(SqliteDatabase& db) {
    SqliteStatement check(db, "PRAGMA integrity_check(1)");
    const std::string verdict = check.Step() ? check.ColumnText(0) : "no verdict";
    if (verdict != "ok") throw OpenFailure{Failure::Unreadable, OneLine(verdict)};
}

std::int64_t PragmaValue(SqliteDatabase& db, const char* sql) {
    SqliteStatement pragma(db, sql);
    return pragma.Step() ? pragma.ColumnInt(0) : 0;
}

void CheckSchema(SqliteDatabase& db) {
    std::string columns;
    SqliteStatement info(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    while (info.Step()) columns += (columns.empty() ? "" : ",") + info.ColumnText(0);
    if (PragmaValue(db, "PRAGMA application_id") != kApplicationId ||
        PragmaValue(db, "PRAGMA user_version") != kSchemaVersion || columns != kColumns)
        throw OpenFailure{Failure::Unreadable, "not a preference store of this version"};
}

void ReadEntries(SqliteDatabase& db, PrefEntries& entries) {
    SqliteStatement rows(db, "SELECT key, kind, value FROM prefs");
    while (rows.Step()) {
        std::string key = rows.ColumnText(0);
        switch (rows.ColumnInt(1)) {
        case kInt: entries[key] = static_cast<int>(rows.ColumnInt(2)); break;
        case kFloat:
            entries[key] = rows.ColumnType(2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                             : static_cast<float>(rows.ColumnDouble(2));
            break;
        case kString: entries[key] = rows.ColumnText(2); break;
        default: throw OpenFailure{Failure::Unreadable, "unknown kind of value under key " + LogText::Quote(key)};
        }
    }
}

void CreateSchema(SqliteDatabase& db) {
    const std::string sql = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; " + kCreateTable;
    db.Execute(sql.c_str());
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Empties the folder's entry of a file SQLite may have made at `path`, journal and all.
void RemoveWithCompanions(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    for (const char* suffix : kCompanions) fs::remove(path + suffix, ignored);
}

// Makes the rename of a file in `folder` survive a power cut; the store works without it.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Makes a fresh store at the missing `path`. It is built under another name and renamed into
// place once whole: a process killed meanwhile leaves only that temporary file, which holds
// nothing of the player's and is simply made again.
void Create(const std::string& path) {
    const std::string building = path + ".new";
    RemoveWithCompanions(building);
    try {
        SqliteDatabase db;
        db.Open(building);
        db.Execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
        db.Execute("BEGIN EXCLUSIVE");
        CreateSchema(db);
        db.Execute("COMMIT");
    } catch (const SqliteError& e) {
        // Nothing at `path` is unreadable: the folder or the disk failed us.
        RemoveWithCompanions(building);
        throw OpenFailure{Failure::Unusable, OneLine(e.what())};
    }
    std::error_code code;
    fs::rename(building, path, code);
    if (code) {
        RemoveWithCompanions(building);
        throw OpenFailure{Failure::Unusable, "cannot put the fresh store in place: " + code.message()};
    }
    SyncFolder(fs::path(path).parent_path());
}

// Whether this process may change the store at `path`: SQLite writes the file and makes its
// journal in the file's folder. False, with `reason`, when either is read-only to it.
bool Writable(const std::string& path, std::string& reason) {
    const fs::path folder = fs::path(path).parent_path();
    for (const std::string& target : {path, folder.empty() ? std::string(".") : folder.string()}) {
        if (access(target.c_str(), W_OK) == 0 || errno == ENOENT) continue;
        reason = "cannot write " + Quoted(target) + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void CheckpointOnClose(SqliteDatabase& db, bool on) {
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

// Opens `path` into `db` and reads it, making a fresh store first when the file is missing. A
// `readOnly` store is only read, and its reason is the failure when it is missing.
std::optional<OpenFailure> Load(SqliteDatabase& db, const std::string& path, const std::string* readOnly,
                                PrefEntries& entries) {
    entries.clear();
    try {
        std::error_code code;
        const bool existed = fs::exists(path, code);
        if (code) throw OpenFailure{Failure::Unusable, code.message()};
        if (!existed) {
            if (readOnly) throw OpenFailure{Failure::Unusable, *readOnly};
            Create(path);
        }
        CheckHeader(path);
        db.Open(path, readOnly != nullptr);
        // Until the store is known to be ours, a close must leave a WAL file beside it as it found
        // it: an aside copy takes the pair along untouched.
        CheckpointOnClose(db, false);
        // In exclusive locking mode the lock that the first transaction takes is kept until the
        // connection closes, so no other SQLite user writes the store while we run, and while we
        // may write, none reads it either.
        if (readOnly) {
            db.Execute("PRAGMA locking_mode = EXCLUSIVE");
            db.Execute("BEGIN");
        } else {
            db.Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL");
            db.Execute("BEGIN EXCLUSIVE");
        }
        CheckIntegrity(db);
        CheckSchema(db);
        ReadEntries(db, entries);
        db.Execute("COMMIT");
        CheckpointOnClose(db, true);
        // A commit then syncs the WAL file once, where the rollback journal needs four syncs. In
        // exclusive locking mode the WAL index lives in memory: there is no -shm file. Should the
        // switch fail, the rollback journal keeps every save just as well, only slower.
        if (!readOnly) {
            try {
                db.Execute("PRAGMA journal_mode = WAL");
            } catch (const SqliteError&) {
            }
        }
        return std::nullopt;
    } catch (const SqliteError& e) {
        db.Close();
        entries.clear();
        return OpenFailure{Classify(e), OneLine(e.what())};
    } catch (const OpenFailure& failure) {
        db.Close();
        entries.clear();
        return failure;
    }
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Taken(const std::string& path) {
    std::error_code ignored;
    if (fs::exists(path, ignored)) return true;
    for (const char* suffix : kCompanions)
        if (fs::exists(path + suffix, ignored)) return true;
    return false;
}

// Renames `path` and its companions to a free "<path>.corrupt-<UTC time>[-n]" name.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    const std::string stamped = path + ".corrupt-" + UtcStamp();
    aside = stamped;
    for (int n = 2; Taken(aside); ++n) aside = stamped + "-" + std::to_string(n);
    std::error_code code;
    fs::rename(path, aside, code);
    for (const char* suffix : kCompanions)
        if (!code && fs::exists(path + suffix, code)) fs::rename(path + suffix, aside + suffix, code);
    if (code) error = code.message();
    return !code;
}

const char* const kInMemory = "running on an in-memory store that is never saved";

void BindValue(SqliteStatement& statement, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        statement.BindInt(2, kInt);
        statement.BindInt(3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        statement.BindInt(2, kFloat);
        if (std::isnan(*real)) statement.BindNull(3);
        else statement.BindDouble(3, *real);
    } else {
        statement.BindInt(2, kString);
        statement.BindText(3, std::get<std::string>(value));
    }
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path, PrefEntries& entries) {
    entries.clear();
    const std::string store = "PlayerPrefs: the preference store " + Quoted(path);
    std::unique_ptr<PrefsStore> opened(new PrefsStore);
    std::string error;
    bool lockless = false;
    switch (opened->m_lock.Acquire(path + ".lock", error)) {
    case FileLock::Result::Locked: break;
    // Where no lock file can be made, no process of ours can write either, so reading is safe.
    case FileLock::Result::ReadOnly: lockless = true; break;
    case FileLock::Result::Busy: Debug::LogError(store + " is in use by another process; " + kInMemory); return nullptr;
    case FileLock::Result::Failed:
        Debug::LogError(store + " cannot be opened (cannot lock " + Quoted(path + ".lock") + ": " + error + "); " +
                        kInMemory);
        return nullptr;
    }

    std::string readOnlyReason = "no lock file can be made in its folder";
    const auto readOnly = [&]() -> const std::string* {
        return lockless || !Writable(path, readOnlyReason) ? &readOnlyReason : nullptr;
    };
    const auto ready = [&](const std::string* reason) {
        opened->m_readOnly = reason != nullptr;
        if (reason) Debug::LogError(store + " is read-only (" + *reason + "); saves are off");
        return std::move(opened);
    };

    const std::string* reason = readOnly();
    std::optional<OpenFailure> failure = Load(opened->m_db, path, reason, entries);
    if (!failure) return ready(reason);
    switch (failure->kind) {
    case Failure::InUse: Debug::LogError(store + " is in use by another process; " + kInMemory); return nullptr;
    case Failure::Unusable:
        Debug::LogError(store + " cannot be opened (" + failure->reason + "); " + kInMemory);
        return nullptr;
    case Failure::Unreadable: break;
    }

    std::string aside;
    if (!MoveAside(path, aside, error)) {
        Debug::LogError(store + " cannot be read (" + failure->reason + ") nor moved aside (" + error + "); " + kInMemory);
        return nullptr;
    }
    Debug::LogError(store + " cannot be read (" + failure->reason + "); moved it to " + Quoted(aside) +
                    " and started a fresh store");
    reason = readOnly();
    if (std::optional<OpenFailure> fresh = Load(opened->m_db, path, reason, entries)) {
        Debug::LogError(store + " cannot be created (" + fresh->reason + "); " + kInMemory);
        return nullptr;
    }
    return ready(reason);
}

PrefsStore::~PrefsStore() {
    if (!m_db.isOpen() || m_readOnly) return;
    // Back to a rollback journal, the WAL folded into the file: a closed store is one plain file
    // that opens anywhere, read-only folders included. Should this fail, the WAL stays and the next
    // open reads it.
    try {
        m_db.Execute("PRAGMA journal_mode = DELETE");
    } catch (const SqliteError&) {
    }
}

bool PrefsStore::Write(bool clearFirst, const PrefEntries& entries, const PrefKeys& changed, std::string& error) {
    try {
        m_db.Execute("BEGIN IMMEDIATE");
        if (clearFirst) m_db.Execute("DELETE FROM prefs");
        SqliteStatement upsert(m_db,
                               "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
                               " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        SqliteStatement remove(m_db, "DELETE FROM prefs WHERE key = ?1");
        for (const std::string& key : changed) {
            const auto entry = entries.find(key);
            SqliteStatement& statement = entry == entries.end() ? remove : upsert;
            statement.BindText(1, key);
            if (entry != entries.end()) BindValue(upsert, entry->second);
            statement.Step();
            statement.Reset();
        }
        m_db.Execute("COMMIT");
        return true;
    } catch (const SqliteError& e) {
        m_db.RollbackQuietly();
        error = OneLine(e.what());
        return false;
    }
}

}  // namespace Engine
