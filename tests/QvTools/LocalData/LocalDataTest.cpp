/*
 * Exercises records of text values that are kept in PlayerPrefs as JSON, one entry per record and
 * slot. A record reads its stored text when instance() first needs it, changes in memory through
 * the setters, and is written back by SaveData or ClearData. Tests that plant stored text by hand
 * therefore do so before asking for the instance, and call Restart() first when an earlier one has
 * been in use. Text that cannot be read must give defaults, one error line and a copy beside the
 * store.
 */
#include "QvTools/LocalData/LocalDataTest.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

#include "Engine/Core/Debug.h"

using namespace LocalDataTestRecords;
using QvTool::LocalTools;

class LocalData : public SaveRecordTest {
protected:
    /// Where the n-th copy of an unreadable record text is kept (n from 1).
    std::filesystem::path CopyPath(const std::string& key, std::size_t n) const {
        // The first copy has no number: n = 1 gives "<key>.corrupt" and n = 2 gives
        // "<key>.corrupt-2".
        return dir / (key + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n)));
    }
};

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps line ends untranslated, so the copy is compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects the change events of ScoreData for as long as it lives. The listener holds this
// object's address, so the destructor must remove it, and the object must not be copied or moved.
struct Seen {
    std::vector<std::pair<ED_Score, std::string>> calls;
    Engine::EventToken token = 0;
    Seen() { token = ScoreData::eventOnValue.Add([this](ED_Score k, const std::string& v) { calls.emplace_back(k, v); }); }
    ~Seen() { ScoreData::eventOnValue.Remove(token); }
};

}  // namespace

TEST_F(LocalData, FirstRunGivesDefaultsWithoutWritingOrEvents) {
    Seen seen;
    ScoreData& data = ScoreData::instance();

    EXPECT_EQ(data.GetData(ED_Score::LevelScore), "");
    EXPECT_EQ(data.GetData(ED_Score::HighestScore), "1");
    EXPECT_EQ(data.GetKeys(), (std::vector<std::string>{"LevelScore", "TotalScore", "HighestScore"}));
    EXPECT_TRUE(seen.calls.empty());
    // Reading a record for the first time must not create its entry.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Test.ScoreData"));
    EXPECT_EQ(&ScoreData::instance(), &data);
    // Only ScoreData has been asked for, so it is the one record listed.
    EXPECT_EQ(LocalTools::GetAllData().size(), 1u);
}

TEST_F(LocalData, ValuesWithEveryEscapeAndRawControlCharactersSurviveASave) {
    // Covers the characters with a short escape, control characters without one, and a character
    // of three UTF-8 bytes.
    const std::string value = std::string("q\"b\\s/\b\t\n\f\r") + "\x01\x0B\x1F\x7F" + "\xE5\x88\x86";
    TextData::instance().SetData(ED_Text::Value, value);

    const std::string text = TextData::instance().SaveData();

    // Quote, backslash and \b \t \n \f \r are escaped, while the slash, the other control
    // characters and the UTF-8 bytes are written as they are.
    EXPECT_EQ(text, std::string("{\"Value\":\"q\\\"b\\\\s/\\b\\t\\n\\f\\r") + "\x01\x0B\x1F\x7F" + "\xE5\x88\x86\"}");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.TextData"), text);
    // Forces the next instance() to read the saved text instead of returning the values still in
    // memory.
    Restart();
    EXPECT_EQ(TextData::instance().GetData(ED_Text::Value), value);
}

TEST_F(LocalData, StoredTextFillsMissingAndEmptyKeysWithDefaultsAndDropsUnknownOnes) {
    Engine::PlayerPrefs::SetString("Test.ScoreData", R"({ "TotalScore" : "15", "HighestScore": "", "Gone": "x" })");

    ScoreData& data = ScoreData::instance();

    EXPECT_EQ(data.GetData(ED_Score::TotalScore), "15");
    EXPECT_EQ(data.GetData(ED_Score::HighestScore), "1");
    // Keys are written in the record's own order, with "Gone" dropped. LevelScore was absent and
    // has the empty default, while the stored empty HighestScore became "1".
    EXPECT_EQ(data.SaveData(), R"({"LevelScore":"", "TotalScore":"15", "HighestScore":"1"})");
}

TEST_F(LocalData, TextThatIsNoJsonObjectGivesDefaultsAndIsCopiedAside) {
    // Plain text, an array, an object without its closing brace, a bare string, and an object with
    // 200 nested arrays left open.
    const std::vector<std::string> bads = {"not json", "[1, 2]", R"({"TotalScore":"15")", R"("TotalScore")",
                                           "{\"a\":" + std::string(200, '[')};
    for (std::size_t i = 0; i < bads.size(); ++i) {
        SCOPED_TRACE(bads[i]);
        Restart();
        Engine::PlayerPrefs::SetString("Test.ScoreData", bads[i]);
        Engine::Debug::ScopedCapture log;

        ScoreData& data = ScoreData::instance();

        EXPECT_EQ(data.GetData(ED_Score::TotalScore), "");
        EXPECT_EQ(data.GetData(ED_Score::HighestScore), "1");
        // Each copy gets a name of its own.
        const std::filesystem::path copy = CopyPath("Test.ScoreData", i + 1);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Test.ScoreData is not a JSON object"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "kept in " + copy.string()));
        EXPECT_EQ(ReadFile(copy), bads[i]);
    }
    // Read again after the loop to show that no later copy overwrote an earlier one.
    for (std::size_t i = 0; i < bads.size(); ++i) EXPECT_EQ(ReadFile(CopyPath("Test.ScoreData", i + 1)), bads[i]);

    // The same text read again is the copy already kept.
    Restart();
    // bads[1] was kept as copy 2, so the log must name that file again and no sixth copy may
    // appear.
    Engine::PlayerPrefs::SetString("Test.ScoreData", bads[1]);
    Engine::Debug::ScopedCapture log;
    ScoreData::instance();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "kept in " + CopyPath("Test.ScoreData", 2).string()));
    EXPECT_FALSE(std::filesystem::exists(CopyPath("Test.ScoreData", bads.size() + 1)));
}

TEST_F(LocalData, RecordEntryThatIsNoTextGivesDefaultsAndIsCopiedAside) {
    struct Case {
        std::function<void()> store;
        std::string kept;
    };
    const Case cases[] = {
        {[] { Engine::PlayerPrefs::SetInt("Test.ScoreData", 15); }, "15"},
        {[] { Engine::PlayerPrefs::SetFloat("Test.ScoreData", 2.5f); }, "2.5"},
    };
    // Runs on across the cases, because both use the same key: the integer goes to copy 1 and the
    // float to copy 2.
    std::size_t copies = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        Restart();
        c.store();
        Engine::Debug::ScopedCapture log;

        ScoreData& data = ScoreData::instance();

        EXPECT_EQ(data.GetData(ED_Score::TotalScore), "");
        EXPECT_EQ(data.GetData(ED_Score::HighestScore), "1");
        const std::filesystem::path copy = CopyPath("Test.ScoreData", ++copies);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Test.ScoreData is no text"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "kept in " + copy.string()));
        // The number is kept as its text form, "15" or "2.5".
        EXPECT_EQ(ReadFile(copy), c.kept);
    }
    // An entry stored as the empty text is no damage: the defaults, silently.
    Restart();
    Engine::PlayerPrefs::SetString("Test.ScoreData", "");
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(ScoreData::instance().GetData(ED_Score::HighestScore), "1");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(LocalData, LoadingAnEmptyTextLogsAndKeepsTheValues) {
    ScoreData& data = ScoreData::instance();
    data.SetData(ED_Score::TotalScore, "7");
    Engine::Debug::ScopedCapture log;

    // Unlike an empty stored entry, an empty text handed in directly is an error, and the values
    // stay untouched.
    data.ExternalLoad("");

    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "LocalData Load Failed ， 传入的jsonText 为空"));
    EXPECT_EQ(data.GetData(ED_Score::TotalScore), "7");
}

TEST_F(LocalData, ChangeEventFiresOnEverySetOnceHandedOut) {
    ScoreData& data = ScoreData::instance();
    Seen seen;

    data.SetData(ED_Score::TotalScore, "3");
    // Setting the same value again must fire again, since listeners are not spared unchanged
    // values.
    data.SetData(ED_Score::TotalScore, "3");
    // LevelScore is still empty and counts as 0, so the event carries "2".
    data.AddInt(ED_Score::LevelScore, 2);
    data.SetData(std::string("TotalScore"), "4");  // by key text: no event

    using Calls = std::vector<std::pair<ED_Score, std::string>>;
    EXPECT_EQ(seen.calls, (Calls{{ED_Score::TotalScore, "3"}, {ED_Score::TotalScore, "3"}, {ED_Score::LevelScore, "2"}}));

    seen.calls.clear();
    data.RefreshEvent();
    // A refresh reports each key once in the record's order. That includes the "4" set without an
    // event and the untouched default "1".
    EXPECT_EQ(seen.calls, (Calls{{ED_Score::LevelScore, "2"}, {ED_Score::TotalScore, "4"}, {ED_Score::HighestScore, "1"}}));

    Calls direct;
    // With a callback given, the three values go to it.
    data.RefreshEvent([&](ED_Score k, const std::string& v) { direct.emplace_back(k, v); });
    EXPECT_EQ(direct.size(), 3u);
}

TEST_F(LocalData, NumbersParseInvariantlyAndBadTextsReadAsZero) {
    ScoreData& data = ScoreData::instance();
    data.SetData(ED_Score::LevelScore, " -12 ");
    // The comma is taken as a grouping mark and the exponent is applied: 1234.5 times 10 is 12345.
    data.SetData(ED_Score::TotalScore, "1,234.5e1");
    EXPECT_EQ(data.GetInt(ED_Score::LevelScore), -12);
    EXPECT_FLOAT_EQ(data.GetFloat(ED_Score::TotalScore), 12345.0f);

    data.SetData(ED_Score::TotalScore, "abc");
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(data.GetInt(ED_Score::TotalScore), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Parse error ! abc"));
    // The unreadable "abc" counts as 0, so the sum replaces it with "5".
    data.AddInt(ED_Score::TotalScore, 5);
    EXPECT_EQ(data.GetData(ED_Score::TotalScore), "5");
    data.AddFloat(ED_Score::TotalScore, 0.25f);
    EXPECT_EQ(data.GetData(ED_Score::TotalScore), "5.25");
    EXPECT_EQ(data.GetData(std::string("NoSuchKey")), "");
}

TEST_F(LocalData, HugeValuesAreCutInLogLines) {
    ScoreData& data = ScoreData::instance();
    // 8 << 20 is 8388608 sevens. With the "x", which stops the text from being a number, that
    // makes the 8388609 bytes named in the log.
    const std::string huge = std::string(8 << 20, '7') + "x";
    data.SetData(ED_Score::TotalScore, huge);
    Engine::Debug::ScopedCapture log;

    EXPECT_EQ(data.GetInt(ED_Score::TotalScore), 0);
    EXPECT_EQ(data.GetFloat(ED_Score::TotalScore), 0.0f);

    // One error from each getter. Both lines must stay short although the value is over eight
    // million characters long.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Parse error ! 777"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "(8388609 bytes)"));
    for (const Engine::Debug::LogRecord& record : log.records()) EXPECT_LT(record.text.size(), 1000u);
}

TEST_F(LocalData, AddIntClampsInsteadOfWrapping) {
    ScoreData& data = ScoreData::instance();
    data.SetData(ED_Score::TotalScore, "2147483600");
    // The true sum 2147483700 is beyond the int range and is held at 2147483647.
    data.AddInt(ED_Score::TotalScore, 100);
    EXPECT_EQ(data.GetData(ED_Score::TotalScore), "2147483647");
    data.SetData(ED_Score::TotalScore, "-2147483600");
    // Adding the smallest int to a negative value checks the lower end in the same way.
    data.AddInt(ED_Score::TotalScore, std::numeric_limits<int>::min());
    EXPECT_EQ(data.GetData(ED_Score::TotalScore), "-2147483648");
}

TEST_F(LocalData, ReloadDropsCachesSoTheNextSaveWritesTheLoadedValues) {
    ScoreData& data = ScoreData::instance();
    data.SetData(ED_Score::TotalScore, "5");
    // Fills the cached total with 5, so that a stale cache would show after the slot change.
    EXPECT_EQ(data.CachedTotal(), 5);
    Engine::PlayerPrefs::SetString("Test.ScoreData_2", R"({"TotalScore":"9"})");

    LocalTools::SetSlot(2);
    // Saved before CachedTotal() is read again. If the slot change kept the old cache, this save
    // could write 5 over the loaded 9.
    data.SaveData();

    EXPECT_EQ(data.CachedTotal(), 9);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.ScoreData_2"), R"({"LevelScore":"", "TotalScore":"9", "HighestScore":"1"})");
}

TEST_F(LocalData, ClearDataWritesDefaultsAndDeleteDataRemovesTheEntryOnly) {
    ScoreData& data = ScoreData::instance();
    data.SetData(ED_Score::TotalScore, "5");
    // Clearing also writes, so the stored text shows the defaults without a SaveData call.
    data.ClearData();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Test.ScoreData"), R"({"LevelScore":"", "TotalScore":"", "HighestScore":"1"})");

    data.SetData(ED_Score::TotalScore, "6");
    data.DeleteData();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Test.ScoreData"));
    // The stored entry is gone, but the value in memory stays.
    EXPECT_EQ(data.GetData(ED_Score::TotalScore), "6");
}
