#pragma once
// The preference store: int, float and text values under text keys, kept between runs.
//
// Every entry lives in memory. Set and Delete change memory only; Save writes the keys changed
// since the last successful Save to <data dir>/prefs.sqlite3 in one transaction, so a process
// killed at any moment leaves the store as of its last Save or the one before. The store opens on
// first use (or by Open): the whole file is read then, and this process holds it until Close.
//
// A key holds one kind of value. Reading it as another kind gives the default, exactly as for a
// missing key (an int read with GetFloat does not convert); setting it as another kind replaces
// value and kind. Texts are bytes, returned exactly as set (UTF-8 is expected but not checked;
// control characters and NUL survive). Floats come back bit for bit; any NaN comes back as a
// quiet NaN.
//
// When the store cannot be used, one error line says why and the run goes on with the entries in
// memory only (Save and Close then report false while changes are pending):
// - another process holds it ("... is in use by another process"): that store is never touched;
// - it is unreadable (not a database, a corrupt page, a foreign schema, an empty file): it is
//   renamed, never deleted, to prefs.sqlite3.corrupt-<UTC time>, journal and all, and a fresh store
//   is used instead (the line names both paths; the fresh store is saved as usual);
// - it cannot be opened for other reasons (permissions, I/O errors): it is left as it is.
// A store this process may read but not change (a read-only file, folder or file system, or a
// folder where no lock file can be made) is read, and the line says that saves are off; Save and
// Close then report false quietly while changes are pending.
//
// Main thread only. A child forked while a store is open must not use PlayerPrefs at all.

#include <string>

namespace Engine {

struct PlayerPrefs {
    static bool HasKey(const std::string& key);

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    /// Removing a missing key is a no-op.
    static void DeleteKey(const std::string& key);
    /// Removes every entry; the store file is emptied by the next Save.
    static void DeleteAll();

    /// Writes the pending changes in one transaction. True when nothing is pending afterwards (so
    /// true, and no write, when nothing changed). On failure: one error line, the file keeps its
    /// last saved state, the changes stay pending for the next Save, and false. A store in memory
    /// or read-only gives false without a line: its open said so.
    static bool Save();

    /// Uses the store at `path` from now on (tests; the game uses the data folder's store, opened
    /// on first use). A store already open elsewhere is closed first, saving it. Opening the path
    /// already open does nothing. True when the entries were read from the file (also when it is
    /// read-only), false when the store could not be used and the run goes on in memory (see above).
    static bool Open(const std::string& path);
    /// Saves, closes the store and lets other processes have it; the next use opens it again.
    /// What the engine's shutdown calls last, after every OnDestroy. Returns Save's result; on
    /// failure the pending changes are lost, with a second error line saying so (none in memory
    /// or read-only).
    static bool Close();
    /// Closes without saving and forgets every entry (tests). The next use opens the data folder's store.
    static void Reset();
};

}  // namespace Engine
