/*
 * Exercises the slot handling of LocalTools: record keys, slot changes, saving, the time table and
 * slot deletion. Records register themselves when their instance is first asked for, SaveAllData
 * writes them under the keys of the current slot, and SetSlot makes them read from another one.
 * The tests reach the stored state in two ways: Restart forgets memory but keeps the open store,
 * while resetting and reopening PlayerPrefs shows what has reached the file.
 */
#include "QvTools/LocalData/LocalDataTest.h"

#include <sqlite3.h>

#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"

namespace LocalToolsTestRecords {
enum class ED_Late { Value };
}
ENGINE_ENUM_NAMES(LocalToolsTestRecords::ED_Late, Value)

namespace LocalToolsTestRecords {

// Nothing may ask for this record before the save in SaveAllDataSurvivesARecordCreatedWhileSaving,
// or the list would not grow during it.
class LateData : public QvTool::LocalData<LateData, ED_Late> {
public:
    static constexpr std::string_view fullName = "Test.LateData";
};

// Its save reads a record that the read itself creates, so the record list grows mid-save.
class SpawningData : public QvTool::LocalData<SpawningData, ED_Late> {
public:
    static constexpr std::string_view fullName = "Test.SpawningData";
    // The value is "seen" on each save as long as LateData stays empty. The new text has to be set
    // before the base SaveData, which builds the stored text from the values.
    std::string SaveData() override {
        SetData(ED_Late::Value, LateData::instance().GetData(ED_Late::Value) + "seen");
        return LocalData::SaveData();
    }
};

}  // namespace LocalToolsTestRecords

using namespace LocalDataTestRecords;
using namespace LocalToolsTestRecords;
using QvTool::LocalDateTime;
using LocalTools = SaveRecordTest;

namespace {

// Runs `sql` on the store file with a connection of its own; the store must be closed.
void ExecuteOnFile(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // Opens a second connection, which is why the callers close PlayerPrefs first.
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    // Closing comes before the check of rc, because a failed ASSERT returns at once and would
    // leave the connection open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

// Flattens the table in its own order, so that a comparison covers the order of the slots as well
// as their times.
std::vector<std::pair<int, std::int64_t>> Entries(const QvTool::OrderedMap<int, LocalDateTime>& table) {
    std::vector<std::pair<int, std::int64_t>> entries;
    for (const auto& [slot, time] : table) entries.emplace_back(slot, time.ticks);
    return entries;
}

}  // namespace

// The suffix depends on the slot being other than zero, not on its sign, so -1 gives "_-1".
TEST_F(LocalTools, RecordKeysCarryTheSlotExceptForSlotZero) {
    EXPECT_EQ(QvTool::LocalTools::GetKey("Rulo.PlayerData", 0), "Rulo.PlayerData");
    EXPECT_EQ(QvTool::LocalTools::GetKey("Rulo.PlayerData", 3), "Rulo.PlayerData_3");
    EXPECT_EQ(QvTool::LocalTools::GetKey("Rulo.PlayerData", -1), "Rulo.PlayerData_-1");
}

TEST_F(LocalTools, ChangingTheSlotStoresItAndReloadsEveryRecordFromIt) {
    ScoreData& score = ScoreData::instance();
    score.SetData(ED_Score::TotalScore, "5");
    TextData::instance();
    // Slot 2 is prepared directly in the store before the switch, for ScoreData only. TextData
    // therefore has nothing to load there and falls back to its empty default.
    Engine::PlayerPrefs::SetString("Test.ScoreData_2", R"({"TotalScore":"9"})");
    int events = 0;
    const auto token = ScoreData::eventOnValue.Add([&](ED_Score, const std::string&) { ++events; });

    // Slot 0 is already current, so this must not reload anything or raise an event.
    QvTool::LocalTools::SetSlot(0);
    EXPECT_EQ(events, 0);
    QvTool::LocalTools::SetCurSlotIndex(2);

    EXPECT_EQ(Engine::PlayerPrefs::GetInt("QvLocalSlotKey"), 2);
    EXPECT_EQ(score.GetData(ED_Score::TotalScore), "9");
    EXPECT_EQ(TextData::instance().GetData(ED_Text::Value), "");
    // One event for each of the three ED_Score keys, also for those that the stored text of slot 2
    // does not mention.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(QvTool::LocalTools::GetCurrentLocalKey("Test.ScoreData"), "Test.ScoreData_2");
    // The event is static and the handler refers to a local counter, so it must be removed before
    // this function returns.
    ScoreData::eventOnValue.Remove(token);

    QvTool::LocalTools::SaveAllData();
    Restart();
    // The slot number itself comes back from the store, and the records made after the restart
    // load from that slot.
    EXPECT_EQ(QvTool::LocalTools::CurSlotIndex(), 2);
    EXPECT_EQ(ScoreData::instance().GetData(ED_Score::TotalScore), "9");
}

TEST_F(LocalTools, SaveAllDataWritesEveryRecordStampsTheSlotAndFlushes) {
    ScoreData::instance().SetData(ED_Score::TotalScore, "15");
    TextData::instance();

    QvTool::LocalTools::SaveAllData();
    // Reopening the file drops what was held in memory, so the checks below see flushed entries
    // only.
    Engine::PlayerPrefs::Reset();
    Engine::PlayerPrefs::Open((dir / "prefs.sqlite3").string());

    // Keys that were never set are written too, with their defaults: empty for LevelScore, "1" for
    // HighestScore.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.ScoreData"), R"({"LevelScore":"", "TotalScore":"15", "HighestScore":"1"})");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.TextData"), R"({"Value":""})");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("QvLocalTimeKey"), "0:638397072000000000");
}

// SaveAllData walks the record list while SpawningData's save makes LateData join it. The walk
// must survive that growth and still write the other records.
TEST_F(LocalTools, SaveAllDataSurvivesARecordCreatedWhileSaving) {
    SpawningData::instance();
    TextData::instance();

    EXPECT_TRUE(QvTool::LocalTools::SaveAllData());

    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.SpawningData"), R"({"Value":"seen"})");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.TextData"), R"({"Value":""})");
    // SpawningData, TextData and the LateData created during the save.
    EXPECT_EQ(QvTool::LocalTools::GetAllData().size(), 3u);
    // The record made by that save is an ordinary record from then on.
    EXPECT_TRUE(QvTool::LocalTools::SaveAllData());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.LateData"), R"({"Value":""})");
}

TEST_F(LocalTools, SaveAllDataSaysWhetherTheFlushWorked) {
    const std::filesystem::path file = dir / "prefs.sqlite3";
    ScoreData::instance().SetData(ED_Score::TotalScore, "1");
    ASSERT_TRUE(QvTool::LocalTools::SaveAllData());
    // The store must let go of the file before another connection changes it.
    Engine::PlayerPrefs::Close();
    // The trigger aborts an insert whose text contains "13" with its quotes. A TotalScore of 13 is
    // stored as "TotalScore":"13" and is refused; 1 and 14 pass.
    ExecuteOnFile(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.value LIKE '%\"13\"%'"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Engine::PlayerPrefs::Open(file.string());

    ScoreData::instance().SetData(ED_Score::TotalScore, "13");
    Engine::Debug::ScopedCapture log;
    EXPECT_FALSE(QvTool::LocalTools::SaveAllData());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "refused"));

    // A caller that keeps its request for a save after the failure succeeds at the next chance.
    ScoreData::instance().SetData(ED_Score::TotalScore, "14");
    EXPECT_TRUE(QvTool::LocalTools::SaveAllData());
    Engine::PlayerPrefs::Reset();
    Engine::PlayerPrefs::Open(file.string());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.ScoreData"), R"({"LevelScore":"", "TotalScore":"14", "HighestScore":"1"})");
}

// Times are cut to whole seconds and the table is stored only when that second changes. A slot
// keeps its place in the table when it is stamped again.
TEST_F(LocalTools, TimeTableStampsOncePerSecondAndKeepsSlotOrder) {
    EXPECT_EQ(QvTool::LocalTools::GetAllLastTime(), "");
    ScoreData::instance();
    now.ticks = kNoon + 1234567;  // below the second is dropped
    QvTool::LocalTools::SaveAllData();
    EXPECT_EQ(QvTool::LocalTools::CurSlotTime().ticks, kNoon);

    Engine::PlayerPrefs::SetString("QvLocalTimeKey", "sentinel");
    // 9'000'000 ticks are 0.9 seconds, still within the second already stamped.
    now.ticks = kNoon + 9'000'000;
    QvTool::LocalTools::SaveAllData();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("QvLocalTimeKey"), "sentinel");  // same second: not rewritten

    QvTool::LocalTools::SetSlot(2);
    // One hour after noon, 638397108000000000 ticks, goes to slot 2. Slot 0 follows a second later
    // and ends in 8010000000, yet stays first in the text.
    now = LocalDateTime::FromParts(2024, 1, 1, 13, 0, 0);
    QvTool::LocalTools::SaveAllData();
    QvTool::LocalTools::SetSlot(0);
    now.ticks += LocalDateTime::kTicksPerSecond;
    QvTool::LocalTools::SaveAllData();
    EXPECT_EQ(QvTool::LocalTools::GetAllLastTime(), "0:638397108010000000,2:638397108000000000");

    Restart();
    EXPECT_EQ(Entries(QvTool::LocalTools::dictLastTime()),
              (std::vector<std::pair<int, std::int64_t>>{{0, 638397108010000000}, {2, 638397108000000000}}));
}

TEST_F(LocalTools, ParseSlotTimeSkipsMalformedPieces) {
    using Table = std::vector<std::pair<int, std::int64_t>>;
    // A piece is dropped when its slot or time is missing or no number, or when the time is
    // negative, past year 9999 or too large for 64 bits. A repeated slot keeps its first place
    // with its last time, as 0 does with 3. Spaces around the slot are ignored, and so is anything
    // after a second colon.
    const std::vector<std::pair<std::string, Table>> cases = {
        {"0:638397072000000000,x:5,,2:638397072000000000", {{0, kNoon}, {2, kNoon}}},
        {"", {}},
        {"1,1:,1:abc,1:-5,1:3155378976000000000,1:99999999999999999999", {}},
        {"0:1,2:2,0:3", {{0, 3}, {2, 2}}},
        {" 4 :7:9", {{4, 7}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Entries(QvTool::LocalTools::ParseSlotTime(text)), expected) << text;

    // ParseSlot applies the same rules to the pieces but leaves the value as text, so "3:c:d"
    // gives "c" and the second 0 replaces "a" with "e".
    const auto slots = QvTool::LocalTools::ParseSlot("0:a,x:b,3:c:d,0:e");
    std::vector<std::pair<int, std::string>> texts(slots.begin(), slots.end());
    EXPECT_EQ(texts, (std::vector<std::pair<int, std::string>>{{0, "e"}, {3, "c"}}));
}

TEST_F(LocalTools, DeleteSlotRemovesItsEntriesAndTimeButNotTheRecords) {
    ScoreData& data = ScoreData::instance();
    QvTool::LocalTools::SaveAllData();
    QvTool::LocalTools::SetSlot(1);
    data.SetData(ED_Score::TotalScore, "6");
    QvTool::LocalTools::SaveAllData();

    // Slot 1 is the current slot here. Its store entry and time go, but the slot stays selected
    // and the live record keeps its value of 6, so a later save would write the slot again.
    QvTool::LocalTools::DeleteSlot(1);

    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("Test.ScoreData"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Test.ScoreData_1"));
    EXPECT_EQ(QvTool::LocalTools::GetAllLastTime(), "0:638397072000000000");
    EXPECT_EQ(QvTool::LocalTools::CurSlotIndex(), 1);
    EXPECT_EQ(data.GetData(ED_Score::TotalScore), "6");
    // Reopening shows that the deletion reached the file without a further save.
    Engine::PlayerPrefs::Reset();
    Engine::PlayerPrefs::Open((dir / "prefs.sqlite3").string());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Test.ScoreData_1"));
}

TEST_F(LocalTools, SlotTimeCanBeSetAndReadsZeroWhenAbsent) {
    EXPECT_EQ(QvTool::LocalTools::CurSlotTime().ticks, 0);
    QvTool::LocalTools::SetCurSlotTime(LocalDateTime{42});
    EXPECT_EQ(QvTool::LocalTools::CurSlotTime().ticks, 42);
    // The new time is written to the store at once, with no SaveAllData needed.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("QvLocalTimeKey"), "0:42");
}
