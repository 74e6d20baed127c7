/*
 * Tests the preference API from outside: values set through the static calls are saved, the store
 * is closed or its process killed, and the result is read back by reopening it or through a
 * separate SQLite connection. The API holds one open store per process, so a test has to Close or
 * Reset it before a raw connection reads the file or a child is forked. Forked children report
 * through their exit code or the signal that ended them, as a failed expectation in a child does
 * not reach the parent.
 */
#include "Engine/Prefs/PlayerPrefs.h"

#include <signal.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "Engine/Prefs/PrefsTestSupport.h"

using Engine::Debug::ScopedCapture;
using Engine::LogType;
using Prefs = Engine::PlayerPrefs;

namespace {

// Takes the name of the class under test so that the suite is called PlayerPrefs; the tests reach
// the real class through the alias Prefs.
class PlayerPrefs : public PrefsTest {};

// Compares floats by bit pattern, because == treats -0.0f and 0.0f as equal and would miss a lost
// sign.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Texts the game stores: save records are long JSON texts with raw control characters and Chinese.
const std::vector<std::string>& Texts() {
    // Built once, on first use. The texts are all different, so they can also serve as keys
    // without overwriting each other. The one with a zero byte gives its length, 10, because a
    // plain C string would end after "nul".
    static const std::vector<std::string> texts = {
        "",
        "plain",
        "\x01\x02\t\n\r\x1b\x1f\x7f",
        "quote ' double \" backslash \\ two \\\\",
        "'; DROP TABLE prefs; --",
        "中文存档：玩家数据",
        "{\"Score\":\"12\", \"Board\":\"101>>2|0|0@102>>1\n\t\", \"Name\":\"小明\x08\x0c\"}",
        "\xff\xfe not UTF-8 \xc3",
        std::string("nul\0inside", 10),
        std::string(100000, 'x') + "end",
    };
    return texts;
}

TEST_F(PlayerPrefs, EveryKindRoundTripsExactlyAcrossReopen) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const float floats[] = {0.1f, -0.0f, 0.5f, 1e-45f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    ASSERT_TRUE(Prefs::Open(store));
    for (std::size_t i = 0; i < std::size(ints); ++i) Prefs::SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the array because it is checked only for being NaN, not for its exact bits.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (std::size_t i = 0; i < Texts().size(); ++i) {
        Prefs::SetString("s" + std::to_string(i), Texts()[i]);
        Prefs::SetInt(Texts()[i], static_cast<int>(i));  // the same bytes as keys
    }
    ASSERT_TRUE(Prefs::Close());

    // Starts after the first Close, so it counts only errors from reopening and reading.
    ScopedCapture capture;
    ASSERT_TRUE(Prefs::Open(store));
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(Prefs::GetInt("i" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(Prefs::GetFloat("f" + std::to_string(i), 7)), Bits(floats[i])) << floats[i];
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 7)));
    for (std::size_t i = 0; i < Texts().size(); ++i) {
        EXPECT_EQ(Prefs::GetString("s" + std::to_string(i), "?"), Texts()[i]) << i;
        EXPECT_EQ(Prefs::GetInt(Texts()[i], -1), static_cast<int>(i)) << i;
    }
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
    // Lets go of the store first, since a raw connection would find it locked.
    Prefs::Reset();

    // The file keeps each kind as SQLite's own type: a float as the REAL of its exact double.
    RawDatabase raw(store);
    // Sorted by key the rows are f0, i1, s1, which gives real, integer, text.
    EXPECT_EQ(raw.Column("SELECT typeof(value) FROM prefs WHERE key IN ('i1', 'f0', 's1') ORDER BY key"),
              (std::vector<std::string>{"real", "integer", "text"}));
    // The literal is 0.1f widened to double. A store that kept the shorter decimal 0.1 would hold
    // another double and match no row.
    EXPECT_EQ(raw.Column("SELECT key FROM prefs WHERE value = 0.100000001490116119384765625"),
              (std::vector<std::string>{"f0"}));
}

TEST_F(PlayerPrefs, MissingKeyOrOtherKindGivesTheDefault) {
    ASSERT_TRUE(Prefs::Open(store));
    Prefs::SetInt("int", 3);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("text", "12");

    EXPECT_FALSE(Prefs::HasKey("missing"));
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_EQ(Prefs::GetInt("missing", 5), 5);

    // Another kind reads as missing: no conversion, not even int to float.
    EXPECT_EQ(Prefs::GetFloat("int", 9.5f), 9.5f);
    EXPECT_EQ(Prefs::GetString("int", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
    EXPECT_EQ(Prefs::GetInt("text", 9), 9);
    // Reading a key as the wrong kind leaves it in place.
    EXPECT_TRUE(Prefs::HasKey("int"));

    // A Set of another kind replaces the kind, on disk too.
    Prefs::SetString("int", "now text");
    ASSERT_TRUE(Prefs::Close());
    ASSERT_TRUE(Prefs::Open(store));
    // The old integer must be gone after reopening, so the default comes back.
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int"), "now text");
    EXPECT_EQ(Prefs::GetFloat("float"), 2.5f);
}

TEST_F(PlayerPrefs, DeletesAreSaved) {
    ASSERT_TRUE(Prefs::Open(store));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetInt("c", 3);
    // Puts b on disk first, so that deleting it has to remove a stored row and not just a pending
    // change.
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("b");
    Prefs::DeleteKey("never there");
    Prefs::SetInt("new", 4);
    // Set and deleted between two saves, so this key has no row to remove; like the unknown key
    // above, it must not make the save fail.
    Prefs::DeleteKey("new");
    EXPECT_FALSE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Close());

    ASSERT_TRUE(Prefs::Open(store));
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("new"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    // Set after DeleteAll and before the save, so the save must clear the old rows without losing
    // this one.
    Prefs::SetInt("after", 5);
    ASSERT_TRUE(Prefs::Close());

    Prefs::Reset();
    RawDatabase raw(store);
    EXPECT_EQ(raw.Column("SELECT key FROM prefs"), (std::vector<std::string>{"after"}));
}

TEST_F(PlayerPrefs, SaveWritesOnlyTheChangedKeys) {
    ASSERT_TRUE(Prefs::Open(store));
    Prefs::SetInt("same", 1);
    Prefs::SetInt("changed", 1);
    Prefs::SetInt("deleted", 1);
    Prefs::SetFloat("zero", 0.0f);
    // Close saves pending changes too, which is why no Save comes before it.
    ASSERT_TRUE(Prefs::Close());
    {
        // Another program logs every row the store writes.
        RawDatabase raw(store);
        ASSERT_EQ(raw.Execute("CREATE TABLE writes (key TEXT);"
                              "CREATE TRIGGER w1 AFTER INSERT ON prefs BEGIN INSERT INTO writes VALUES (new.key); END;"
                              "CREATE TRIGGER w2 AFTER UPDATE ON prefs BEGIN INSERT INTO writes VALUES (new.key); END;"
                              "CREATE TRIGGER w3 AFTER DELETE ON prefs BEGIN INSERT INTO writes VALUES (old.key); END;"),
                  SQLITE_OK);
    }

    ASSERT_TRUE(Prefs::Open(store));
    EXPECT_TRUE(Prefs::Save()) << "nothing changed yet";
    Prefs::SetInt("same", 1);
    Prefs::SetInt("changed", 2);
    Prefs::DeleteKey("deleted");
    Prefs::SetInt("added", 1);
    Prefs::SetFloat("zero", -0.0f);  // another value, though equal to 0
    ASSERT_TRUE(Prefs::Save());
    // A save clears the list of changes. If it did not, this second one would log its keys again
    // and the exact list below would have duplicates.
    ASSERT_TRUE(Prefs::Save());
    ASSERT_TRUE(Prefs::Close());

    RawDatabase raw(store);
    EXPECT_EQ(raw.Column("SELECT key FROM writes ORDER BY key"),
              (std::vector<std::string>{"added", "changed", "deleted", "zero"}));
}

TEST_F(PlayerPrefs, FailedSaveKeepsTheFileAndTheChangesPending) {
    ASSERT_TRUE(Prefs::Open(store));
    Prefs::SetInt("kept", 1);
    ASSERT_TRUE(Prefs::Close());
    {
        RawDatabase raw(store);
        ASSERT_EQ(raw.Execute("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'poison'"
                              " BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                  SQLITE_OK);
    }
    // Reset comes first because the raw connection cannot read a store that is still held. After
    // each call the test has to open the store again.
    const auto storedKeys = [&] {
        Prefs::Reset();
        return RawDatabase(store).Column("SELECT key FROM prefs ORDER BY key");
    };

    // The whole transaction is rolled back, not just the refused row.
    ScopedCapture capture;
    ASSERT_TRUE(Prefs::Open(store));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("poison", 1);
    // In key order a and z lie on either side of poison, so going up or down, one good row comes
    // before the refused one and has to be rolled back.
    Prefs::SetInt("z", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogType::Error, "PlayerPrefs.Save: cannot write '" + store + "'"));
    EXPECT_TRUE(capture.Contains(LogType::Error, "refused"));
    EXPECT_EQ(storedKeys(), (std::vector<std::string>{"kept"}));

    // The changes stay pending: once the bad one is gone, the next Save writes the rest.
    ASSERT_TRUE(Prefs::Open(store));
    // The Reset in storedKeys closed the store, so the changes are made afresh.
    Prefs::SetInt("a", 1);
    Prefs::SetInt("poison", 1);
    EXPECT_FALSE(Prefs::Save());
    Prefs::DeleteKey("poison");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(storedKeys(), (std::vector<std::string>{"a", "kept"}));

    // Close cannot keep them pending, and says they are lost.
    capture.Clear();
    ASSERT_TRUE(Prefs::Open(store));
    Prefs::SetInt("poison", 1);
    EXPECT_FALSE(Prefs::Close());
    EXPECT_TRUE(capture.Contains(LogType::Error, "PlayerPrefs.Close: the unsaved changes to '" + store + "' are lost"));
    EXPECT_EQ(storedKeys(), (std::vector<std::string>{"a", "kept"}));
}

TEST_F(PlayerPrefs, KilledProcessLeavesTheLastSave) {
    // The exit code 1 means the save itself failed. Ending by SIGKILL shows that the child got
    // past Save and set B, so B was pending when it died.
    const pid_t child = Spawn([&] {
        Prefs::Open(store);
        Prefs::SetInt("A", 1);
        if (!Prefs::Save()) return 1;
        Prefs::SetInt("B", 2);
        raise(SIGKILL);
        return 2;
    });
    ASSERT_EQ(WaitFor(child), -SIGKILL);

    ScopedCapture capture;
    ASSERT_TRUE(Prefs::Open(store));
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_FALSE(Prefs::HasKey("B"));
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
}

TEST_F(PlayerPrefs, KilledMidSaveLeavesAWholeSave) {
    constexpr int kKeys = 20;
    // Each round kills a child that saves generation after generation as fast as it can, at a
    // different moment; every key must then hold the same generation.
    for (int round = 0; round < 6; ++round) {
        // A new pipe for each round, because Wait closes the write end in the parent.
        Signal saved;
        const pid_t child = Spawn([&] {
            Prefs::Open(store);
            for (int generation = 1;; ++generation) {
                for (int k = 0; k < kKeys; ++k) Prefs::SetInt("k" + std::to_string(k), generation);
                // Length and letter both follow from the generation, so the parent can rebuild the
                // text: generation 30 gives 3030 times 'e', as 30 % 26 is 4.
                Prefs::SetString("text", std::string(3000 + generation % 5000, 'a' + generation % 26));
                if (!Prefs::Save()) return 1;
                // Raised after the first complete save, so the parent finds at least generation 1
                // however soon it kills.
                if (generation == 1) saved.Raise();
            }
        });
        ASSERT_TRUE(saved.Wait());
        // The delays run from 500 microseconds in round 0 to 9000 in round 5.
        usleep(static_cast<useconds_t>(500 + round * 1700));
        kill(child, SIGKILL);
        ASSERT_EQ(WaitFor(child), -SIGKILL);

        ScopedCapture capture;
        ASSERT_TRUE(Prefs::Open(store));
        EXPECT_EQ(capture.Count(LogType::Error), 0u);
        // The generation reached depends on timing, so k0 sets what the other keys and the text
        // must match.
        const int generation = Prefs::GetInt("k0");
        EXPECT_GE(generation, 1);
        for (int k = 1; k < kKeys; ++k) EXPECT_EQ(Prefs::GetInt("k" + std::to_string(k)), generation) << "round " << round;
        EXPECT_EQ(Prefs::GetString("text"), std::string(3000 + generation % 5000, 'a' + generation % 26));
        // Releases the store before the next fork, so the next child neither inherits the
        // connection nor finds the store locked.
        Prefs::Reset();
    }
}

TEST_F(PlayerPrefs, OpensOnFirstUseInTheDataFolder) {
    // Has to come before the first Prefs call, as that call opens the store without an explicit
    // Open. The raw connection below then finds the file under the fixture's own path.
    ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
    Prefs::SetInt("x", 1);
    ASSERT_TRUE(Prefs::Close());
    Engine::Application::Reset();

    RawDatabase raw(store);
    EXPECT_EQ(raw.Column("SELECT value FROM prefs WHERE key = 'x'"), (std::vector<std::string>{"1"}));
}

}  // namespace
