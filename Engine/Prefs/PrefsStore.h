#pragma once
// The preference store's file: one SQLite database of every entry, used by one process at a time.
//
// Layout: table prefs(key TEXT PRIMARY KEY, kind INTEGER, value ANY), STRICT and without rowid,
// under application_id 0x52554C4F ("RULO") and user_version 1. Kind 0 is an int (INTEGER), 1 a
// float (the float widened to a REAL, or NULL for NaN, which SQLite stores as NULL anyway), 2 a
// text (TEXT holding the bytes as given). While open, writes go through a WAL journal with
// synchronous=FULL: a Write is one disk sync of the WAL file, and a process killed, or power lost,
// at any moment leaves the store as of the last completed Write or the one before it (the next
// open reads the WAL back). Closing folds the WAL into the file and returns it to a rollback
// journal, so a closed store is one file.
//
// Exclusion: an flock on "<path>.lock" keeps other processes of ours out before the database is
// touched, and SQLite's exclusive locking mode keeps every other SQLite user out while it is open.
// A fresh store is made as "<path>.new" and renamed into place once whole, so a process killed
// while making it leaves no store (the next start makes it again), never a half-made one.
// Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "Engine/Prefs/FileLock.h"
#include "Engine/Prefs/SqliteDatabase.h"

namespace Engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefEntries = std::unordered_map<std::string, PrefValue>;
using PrefKeys = std::unordered_set<std::string>;

class PrefsStore {
public:
    /// Opens the store at `path` (creating it when missing), locks it for this process and reads
    /// every entry into `entries`. A file that is not a readable store of this layout (no database,
    /// a corrupt page, another schema, an empty file) is renamed, with any journal beside it, to
    /// "<path>.corrupt-<UTC time>" and a fresh store is made; one error line names both paths.
    /// Null, after one error line, when another process holds the store, or when it cannot be
    /// opened, moved aside or created; the file is then left as it was and `entries` is empty.
    /// A store this process may read but not change (the file, its folder or the file system is
    /// read-only, or no lock file can be made beside it) is read, with one error line saying that
    /// saves are off, and opened read-only: see isReadOnly.
    static std::unique_ptr<PrefsStore> Open(const std::string& path, PrefEntries& entries);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// True when the store was opened read-only; Write must not be called then.
    bool isReadOnly() const { return m_readOnly; }

    /// In one transaction: deletes every stored entry when `clearFirst`, then writes each key of
    /// `changed` from `entries`, or deletes it when `entries` lacks it. False, with `error` set,
    /// when the transaction failed; it was rolled back and the file holds what it held before.
    bool Write(bool clearFirst, const PrefEntries& entries, const PrefKeys& changed, std::string& error);

private:
    PrefsStore() = default;

    FileLock m_lock;
    SqliteDatabase m_db;
    bool m_readOnly = false;
};

}  // namespace Engine
