/*
 * Tests opening and writing the store file when things go wrong: damaged files, other holders,
 * missing rights and sudden death. Open fills the entries and returns an owner that holds the
 * store exclusively until it is destroyed, so tests drop one owner before opening again. An
 * unreadable file is moved aside and a fresh store takes its place, while a busy or unopenable one
 * is left untouched. Most checks therefore look at three things: the returned owner, the captured
 * error lines and the files left in the folder.
 */
#include "Engine/Prefs/PrefsStore.h"

#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Prefs/PrefsTestSupport.h"

using Engine::Debug::ScopedCapture;
using Engine::LogType;
using Engine::PrefEntries;
using Engine::PrefKeys;

namespace {

class PrefsStore : public PrefsTest {
protected:
    /// Opens `store` and writes `entries` into it, all in one Write.
    void Fill(const PrefEntries& entries) {
        PrefEntries loaded;
        auto opened = Engine::PrefsStore::Open(store, loaded);
        ASSERT_TRUE(opened);
        // Write is told which keys to store, so every entry is listed as changed.
        PrefKeys keys;
        for (const auto& [key, value] : entries) keys.insert(key);
        std::string error;
        ASSERT_TRUE(opened->Write(false, entries, keys, error)) << error;
    }
};

// A store big enough to span many pages, so damage past the first page is a real case.
PrefEntries ManyEntries() {
    // 300 values of 200 bytes are 60000 bytes, more than 14 pages of 4096.
    PrefEntries entries;
    for (int i = 0; i < 300; ++i) entries["key" + std::to_string(i)] = std::string(200, static_cast<char>('a' + i % 26));
    return entries;
}

// Each case makes a bad store, opens it, and expects the old bytes under a new name, one error
// line and a working empty store. An empty file counts as unreadable here, though SQLite itself
// would accept it as a new database.
TEST_F(PrefsStore, UnreadableStoreIsMovedAsideAndAFreshOneStarts) {
    struct Case {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> companions;  // files SQLite keeps beside it, which go aside with it
    };
    const Case cases[] = {
        {"garbage",
         [this] {
             WriteBytes(store, std::string(5000, '\x5a') + "not a database");
             WriteBytes(store + "-journal", "journal bytes");
         },
         {"-journal"}},
        {"empty file", [this] { WriteBytes(store, ""); }, {}},
        {"truncated database",
         [this] {
             Fill(ManyEntries());
             const std::string bytes = ReadBytes(store);
             // The header at the front survives, so the damage does not show in the first bytes.
             WriteBytes(store, bytes.substr(0, bytes.size() / 2));
         },
         {}},
        {"corrupt page",
         [this] {
             Fill(ManyEntries());
             std::string bytes = ReadBytes(store);
             // Makes sure that the third page exists before it is damaged.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Overwrites the start of the third page, at offset 8192, and leaves the first page
             // intact.
             bytes.replace(2 * 4096, 64, std::string(64, '\xee'));
             WriteBytes(store, bytes);
         },
         {}},
        {"another schema",
         [this] {
             RawDatabase raw(store);
             // A sound SQLite file whose table has the right name but lacks the key and value
             // columns.
             ASSERT_EQ(raw.Execute("CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', 'b')"),
                       SQLITE_OK);
         },
         {}},
        {"another schema, still in its WAL file",
         [this] {
             // The files as another program left them when it died: its tables live in the WAL only.
             std::vector<std::pair<std::string, std::string>> files;
             {
                 RawDatabase raw(store);
                 ASSERT_EQ(raw.Execute("PRAGMA journal_mode = WAL; CREATE TABLE prefs (name TEXT, data BLOB);"
                                       " INSERT INTO prefs VALUES ('a', 'b')"),
                           SQLITE_OK);
                 // Copied while the connection is open, because closing the last one moves the WAL
                 // into the database and deletes it.
                 for (const char* suffix : {"", "-wal", "-shm"}) files.emplace_back(store + suffix, ReadBytes(store + suffix));
             }
             // Written back after the connection has closed, which restores the state of a program
             // that died.
             for (const auto& [path, bytes] : files) WriteBytes(path, bytes);
         },
         {"-wal", "-shm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each case clears the folder itself.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make();
        std::filesystem::remove(store + ".lock");
        // Read before Open, which replaces the file at this path.
        const std::string original = ReadBytes(store);
        std::vector<std::string> companions;
        for (const std::string& suffix : c.companions) companions.push_back(ReadBytes(store + suffix));

        ScopedCapture capture;
        PrefEntries entries;
        auto opened = Engine::PrefsStore::Open(store, entries);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(entries.empty());

        // Kept aside byte for byte, with its companions under the matching names.
        const std::vector<std::string> aside = FilesStartingWith("prefs.sqlite3.corrupt-");
        ASSERT_EQ(aside.size(), 1 + c.companions.size());
        EXPECT_EQ(ReadBytes(dir / aside[0]), original);
        for (std::size_t i = 0; i < c.companions.size(); ++i) {
            const std::filesystem::path companion = dir / (aside[0] + c.companions[i]);
            EXPECT_TRUE(std::filesystem::exists(companion)) << companion;
            EXPECT_EQ(ReadBytes(companion), companions[i]) << companion;
        }
        EXPECT_EQ(capture.Count(LogType::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogType::Error, "'" + store + "' cannot be read ("));
        EXPECT_TRUE(capture.Contains(LogType::Error, "moved it to '" + (dir / aside[0]).string() + "'"));

        // The fresh store works and keeps what it is given.
        std::string error;
        ASSERT_TRUE(opened->Write(false, {{"fresh", 1}}, {"fresh"}, error)) << error;
        // Gives up the exclusive hold, without which the next Open would be refused.
        opened.reset();
        capture.Clear();
        // The returned owner is a temporary, so the store is free again after this statement.
        ASSERT_TRUE(Engine::PrefsStore::Open(store, entries));
        EXPECT_EQ(entries, (PrefEntries{{"fresh", 1}}));
        EXPECT_EQ(capture.Count(LogType::Error), 0u);
    }
}

TEST_F(PrefsStore, AsideNamesNeverClash) {
    for (int i = 0; i < 3; ++i) {
        // Overwrites the fresh store left by the previous round. The rounds follow each other
        // closely, so a name built from a coarse clock alone could repeat.
        WriteBytes(store, "garbage " + std::to_string(i));
        ScopedCapture capture;
        PrefEntries entries;
        EXPECT_TRUE(Engine::PrefsStore::Open(store, entries));
    }
    const std::vector<std::string> aside = FilesStartingWith("prefs.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const std::string& name : aside) contents.push_back(ReadBytes(dir / name));
    // The order of the names need not be the order in which the files were moved.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"garbage 0", "garbage 1", "garbage 2"}));
}

TEST_F(PrefsStore, StoreHeldByAnotherProcessIsLeftAlone) {
    Signal held, done;
    // Forked before the parent opens the store, so the child inherits no SQLite connection; it
    // waits until the parent has written.
    const pid_t child = Spawn([&] {
        if (!held.Wait()) return 10;
        ScopedCapture capture;
        // Each check sets its own bit, so the exit code tells which failed: 18 would be 2 + 16, a
        // wrong error line and a wrong final count.
        int failures = 0;
        if (Engine::PlayerPrefs::Open(store)) failures |= 1;
        if (capture.Count(LogType::Error) != 1 ||
            !capture.Contains(LogType::Error, "the preference store '" + store + "' is in use by another process"))
            failures |= 2;
        if (Engine::PlayerPrefs::HasKey("parent")) failures |= 4;
        // Setting a value works without a store; it just cannot be saved.
        Engine::PlayerPrefs::SetInt("child", 1);
        // Both calls must return false. Close runs only if Save did, and neither may add an error
        // line to the one from Open.
        if (Engine::PlayerPrefs::Save() || Engine::PlayerPrefs::Close()) failures |= 8;
        if (capture.Count(LogType::Error) != 1) failures |= 16;
        return failures;
    });
    PrefEntries entries;
    auto opened = Engine::PrefsStore::Open(store, entries);
    ASSERT_TRUE(opened);
    std::string error;
    ASSERT_TRUE(opened->Write(false, {{"parent", 1}}, {"parent"}, error)) << error;
    held.Raise();
    EXPECT_EQ(WaitFor(child), 0);

    opened.reset();
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite3.corrupt-").empty());
    ASSERT_TRUE(Engine::PrefsStore::Open(store, entries));
    // The child's value must not have reached the file.
    EXPECT_EQ(entries, (PrefEntries{{"parent", 1}}));
}

TEST_F(PrefsStore, LockIsTakenBeforeTheFileIsRead) {
    // Another process of ours may be moving this very file aside; we must not judge it meanwhile.
    Engine::FileLock other;
    std::string error;
    ASSERT_EQ(other.Acquire(store + ".lock", error), Engine::FileLock::Result::Locked);
    // Content that Open would move aside if it got as far as reading it.
    WriteBytes(store, "garbage");
    ScopedCapture capture;
    PrefEntries entries;
    EXPECT_FALSE(Engine::PrefsStore::Open(store, entries));
    EXPECT_TRUE(capture.Contains(LogType::Error, "'" + store + "' is in use by another process"));
    EXPECT_EQ(ReadBytes(store), "garbage");
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite3.corrupt-").empty());

    other.Release();
    EXPECT_TRUE(Engine::PrefsStore::Open(store, entries));
}

TEST_F(PrefsStore, OtherSqliteUsersAreKeptOutBothWays) {
    Fill({{"k", 1}});
    PrefEntries entries;
    {
        // While we hold the store, no one else reads it.
        auto opened = Engine::PrefsStore::Open(store, entries);
        ASSERT_TRUE(opened);
        RawDatabase raw(store);
        // Opening a raw connection succeeds even now, as SQLite first touches the file when a
        // statement runs.
        EXPECT_EQ(raw.Execute("SELECT count(*) FROM prefs"), SQLITE_BUSY);
    }
    {
        // While another program holds it, we leave it alone.
        RawDatabase raw(store);
        // Our own lock file is free here, so the refusal has to come from SQLite's lock. The
        // transaction ends when the connection closes with this block.
        ASSERT_EQ(raw.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);
        ScopedCapture capture;
        EXPECT_FALSE(Engine::PrefsStore::Open(store, entries));
        EXPECT_TRUE(capture.Contains(LogType::Error, "'" + store + "' is in use by another process"));
        EXPECT_EQ(capture.Count(LogType::Error), 1u);
    }
    // A busy file must not be mistaken for a corrupt one.
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite3.corrupt-").empty());
    ASSERT_TRUE(Engine::PrefsStore::Open(store, entries));
    EXPECT_EQ(entries, (PrefEntries{{"k", 1}}));
}

TEST_F(PrefsStore, StoreThatCannotBeOpenedLeavesNothingBehind) {
    const std::string nowhere = (dir / "missing" / "prefs.sqlite3").string();
    ScopedCapture capture;
    PrefEntries entries;
    EXPECT_FALSE(Engine::PrefsStore::Open(nowhere, entries));
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogType::Error, "'" + nowhere + "' cannot be opened ("));
    // Open must not create the missing parent folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

    // A folder in the store's place is not ours to move.
    std::filesystem::create_directories(store);
    capture.Clear();
    EXPECT_FALSE(Engine::PrefsStore::Open(store, entries));
    EXPECT_TRUE(capture.Contains(LogType::Error, "'" + store + "' cannot be opened ("));
    EXPECT_TRUE(std::filesystem::is_directory(store));
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite3.corrupt-").empty());
}

TEST_F(PrefsStore, KillWhileAFreshStoreIsMadeLeavesNoStoreOrAWholeOne) {
    // Each round kills the child at another moment of making its fresh store; the next start must
    // find no store or a whole one, never one it takes for corrupt.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Signal started;
        // The return type is spelled out because the body does not return, and a lambda deduced as
        // void would not fit Spawn.
        const pid_t child = Spawn([&]() -> int {
            // Raised before Open, so the delay below is counted from about the start of making the
            // store.
            started.Raise();
            PrefEntries entries;
            auto opened = Engine::PrefsStore::Open(store, entries);
            // Keeps the owner alive until the kill, so a late round finds a finished store that is
            // still held.
            for (;;) pause();
        });
        ASSERT_TRUE(started.Wait());
        // The delays go from 0 to 2030 microseconds in steps of 70.
        usleep(static_cast<useconds_t>(round * 70));
        kill(child, SIGKILL);
        ASSERT_EQ(WaitFor(child), -SIGKILL);

        ScopedCapture capture;
        PrefEntries entries;
        EXPECT_TRUE(Engine::PrefsStore::Open(store, entries));
        EXPECT_EQ(capture.Count(LogType::Error), 0u);
        // Nothing moved aside, and nothing half-made left over.
        EXPECT_EQ(FilesStartingWith("prefs.sqlite3"), (std::vector<std::string>{"prefs.sqlite3", "prefs.sqlite3.lock"}));
    }
}

TEST_F(PrefsStore, ReadOnlyStoreIsReadWithOneLineAndSavesStayQuiet) {
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    // A folder needs its execute bits for the files in it to be reached; only writing is taken
    // away.
    const perms readOnlyFolder = readOnly | perms::owner_exec | perms::group_exec | perms::others_exec;
    const perms everyone = perms::owner_read | perms::owner_write | perms::group_read | perms::group_write |
                           perms::others_read | perms::others_write;
    struct Case {
        const char* what;
        perms folder;
        perms file;
        std::optional<perms> lock;  // none: no lock file, and none can be made
    };
    const Case cases[] = {
        {"read-only file", perms::all, readOnly, everyone},
        {"read-only folder without a lock file", readOnlyFolder, everyone, std::nullopt},
        {"read-only folder, file and lock file", readOnlyFolder, readOnly, readOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::permissions(dir, perms::all);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Creates the store and its lock file while the folder is still writable.
        Fill({{"kept", 7}});
        const std::string lock = store + ".lock";
        // Comes before the folder loses its write bits, because removing a file needs a writable
        // folder.
        if (c.lock) std::filesystem::permissions(lock, *c.lock);
        else std::filesystem::remove(lock);
        std::filesystem::permissions(store, c.file);
        std::filesystem::permissions(dir, c.folder);

        // Done in a child because giving up root cannot be undone; the parent keeps its rights to
        // clean up. The exit code 98 means root could not be dropped.
        const pid_t child = Spawn([&] {
            if (!HonourFileModes()) return 98;
            ScopedCapture capture;
            int failures = 0;
            if (!Engine::PlayerPrefs::Open(store) || Engine::PlayerPrefs::GetInt("kept") != 7) failures |= 1;
            if (capture.Count(LogType::Error) != 1 ||
                !capture.Contains(LogType::Error, "the preference store '" + store + "' is read-only (") ||
                !capture.Contains(LogType::Error, "saves are off"))
                failures |= 2;
            Engine::PlayerPrefs::SetInt("new", 1);
            // Two saves and the close must all return false, and the count below must still be 1,
            // so the single line from Open stands for all of them.
            if (Engine::PlayerPrefs::Save() || Engine::PlayerPrefs::Save() || Engine::PlayerPrefs::Close())
                failures |= 4;
            if (capture.Count(LogType::Error) != 1) failures |= 8;
            return failures;
        });
        EXPECT_EQ(WaitFor(child), 0);

        // Write access to the folder is needed again for the Open below and for removing the files
        // afterwards.
        std::filesystem::permissions(dir, perms::all);
        std::filesystem::permissions(store, everyone);
        // Nothing was moved aside, and no journal or other file was left.
        const std::vector<std::string> files = c.lock ? std::vector<std::string>{"prefs.sqlite3", "prefs.sqlite3.lock"}
                                                      : std::vector<std::string>{"prefs.sqlite3"};
        // Listed before the Open below, which would create the lock file that the second case must
        // not have.
        EXPECT_EQ(FilesStartingWith("prefs.sqlite3"), files);
        PrefEntries entries;
        ASSERT_TRUE(Engine::PrefsStore::Open(store, entries));
        // The value set in the child must not have reached the file.
        EXPECT_EQ(entries, (PrefEntries{{"kept", 7}}));
    }
}

}  // namespace
