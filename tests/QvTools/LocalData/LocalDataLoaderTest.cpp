// Builds without the save tools (RULO_SAVE_TOOLS off) have none of this to test.
#if RULO_SAVE_TOOLS

#include "QvTools/LocalData/LocalDataLoader.h"

#include <string>

#include "Engine/Core/SceneObject.h"
#include "LocalDataTest.h"
#include "QvTools/Tools/Extension/QvExtensionPack.h"

using namespace LocalDataTestRecords;
using Engine::LogType;
using Engine::PlayerPrefs;

namespace {

constexpr std::int64_t kMarch = 638450000000000000;

// Slots 0, 1 and 2; slot 2 holds no TextData.
std::string PreparedText() {
    // A key without a suffix belongs to slot 0, and "_1" or "_2" to that slot. Times are
    // slot:ticks pairs joined by commas. Records and descriptions are JSON stored as strings
    // inside the outer JSON, which is why their quotes are escaped twice.
    const std::string t = std::to_string(kMarch);
    return "{\"Test.ScoreData\": \"{\\\"LevelScore\\\":\\\"0\\\"}\","
           " \"Test.ScoreData_1\": \"{\\\"LevelScore\\\":\\\"10\\\"}\","
           " \"Test.TextData_1\": \"{\\\"Value\\\":\\\"one\\\"}\","
           " \"Test.ScoreData_2\": \"{\\\"LevelScore\\\":\\\"20\\\"}\","
           " \"QvLocalTimeKey\": \"0:" + t + ",1:" + t + ",2:" + t + "\","
           " \"QvLocalDescKey\": \"{\\\"1\\\":\\\"first\\\",\\\"2\\\":\\\"second\\\"}\"}";
}

}  // namespace

// Tests a loader that unpacks prepared save slots from packed text and can put one of them in
// place of the current records.
class LocalDataLoader : public SaveRecordTest {
protected:
    // Only stores the packed text. Unpacking waits for the first SlotInfo() call, so a log capture
    // opened after this helper still sees its lines.
    QvTool::LocalDataLoader* MakeLoader(const std::string& packed) {
        QvTool::LocalDataLoader* loader = Engine::SceneObject::Create("Loader")->AddComponent<QvTool::LocalDataLoader>();
        loader->gzipAssets = packed;
        return loader;
    }
};

TEST_F(LocalDataLoader, UnpacksTheSlotsOtherThanZeroWithTheirDescriptionsAndRecords) {
    QvTool::LocalDataLoader* loader = MakeLoader(QvTool::QvExtension::Zip(PreparedText()));
    Engine::Debug::ScopedCapture log;
    const auto& slots = loader->SlotInfo();

    // Three slots have times, but slot 0 is left out, so index 0 holds slot 1 and index 1 holds
    // slot 2.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].slot, 1);
    EXPECT_EQ(slots[0].ticks, kMarch);
    EXPECT_EQ(slots[0].desc, "first");
    ASSERT_EQ(slots[0].localClassInfo.size(), 2u);
    // The class name comes back without the "_1" of its key, ready to be matched with a record.
    EXPECT_EQ(slots[0].localClassInfo[0].className, "Test.ScoreData");
    EXPECT_EQ(slots[0].localClassInfo[0].jsonText, "{\"LevelScore\":\"10\"}");
    EXPECT_EQ(slots[0].localClassInfo[1].className, "Test.TextData");
    EXPECT_EQ(slots[1].desc, "second");
    ASSERT_EQ(slots[1].localClassInfo.size(), 1u);
    EXPECT_EQ(slots[1].GetInfoText(), "2\nsecond\n" + slots[1].DateString());
    EXPECT_TRUE(log.Contains(LogType::Log, "descs {\"1\":\"first\",\"2\":\"second\"}time Done! "));

    // Unpacked once: a second read keeps the slots without unpacking again.
    log.Clear();
    loader->SlotInfo();
    EXPECT_FALSE(log.Contains(LogType::Log, "Start Unzip"));
}

TEST_F(LocalDataLoader, RawControlCharactersLeftBySaveTextsAreRead) {
    // The save-text writer leaves every control character but \b \t \n \f \r raw.
    const std::string t = std::to_string(kMarch);
    // The literal is split after \x1f because a hex escape takes in following hex digits, and "b"
    // is one.
    const std::string text = "{\"Test.TextData_1\": \"{\\\"Value\\\":\\\"a\x01\x1f" "b\\\"}\","
                             " \"QvLocalTimeKey\": \"1:" + t + "\","
                             " \"QvLocalDescKey\": \"{\\\"1\\\":\\\"raw\x02\\\"}\"}";
    QvTool::LocalDataLoader* loader = MakeLoader(QvTool::QvExtension::Zip(text));
    Engine::Debug::ScopedCapture log;

    const auto& slots = loader->SlotInfo();

    // Standard JSON forbids raw control characters inside strings, so a strict parse of this text
    // would fail.
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].desc, "raw\x02");
    ASSERT_EQ(slots[0].localClassInfo.size(), 1u);
    EXPECT_EQ(slots[0].localClassInfo[0].jsonText, "{\"Value\":\"a\x01\x1f" "b\"}");
    loader->LoadSlot(slots[0]);
    EXPECT_EQ(TextData::instance().GetData(ED_Text::Value), "a\x01\x1f" "b");
}

TEST_F(LocalDataLoader, DateStringUsesTheTwelveHourClock) {
    QvTool::LocalDataSlotInfo info;
    // 15:04:09 becomes 03:04:09 with no mark for the afternoon, and the year keeps two digits.
    info.ticks = QvTool::LocalDateTime::FromParts(2024, 3, 5, 15, 4, 9).ticks;
    EXPECT_EQ(info.DateString(), "24-03-05\n03:04:09");
    // The slot number was left at its default, which has an empty key suffix.
    EXPECT_EQ(info.SlotKey(), "");
    EXPECT_TRUE(info.IsDefaultSlot());
}

TEST_F(LocalDataLoader, LoadingASlotReplacesTheCurrentRecordsWithoutFlushing) {
    ScoreData& score = ScoreData::instance();
    TextData& text = TextData::instance();
    score.SetData(ED_Score::LevelScore, "5");
    text.SetData(ED_Text::Value, "mine");
    QvTool::LocalDataLoader* loader = MakeLoader(QvTool::QvExtension::Zip(PreparedText()));
    std::string order;
    // Each listener notes the score it finds, so the string proves both the order of the events
    // and that the records change between them.
    loader->onBeforeLoad.AddListener([&] { order += "before:" + score.GetData(ED_Score::LevelScore) + " "; });
    loader->onAfterLoad.AddListener([&] { order += "after:" + score.GetData(ED_Score::LevelScore); });

    // Index 1 is slot 2, whose score is 20.
    loader->LoadSlot(loader->SlotInfo()[1]);

    EXPECT_EQ(order, "before:5 after:20");
    // Slot 2 holds no TextData, so "mine" is cleared rather than left over from before.
    // HighestScore is absent from its score text and falls back to the default "1".
    EXPECT_EQ(text.GetData(ED_Text::Value), "");
    EXPECT_EQ(score.GetData(ED_Score::HighestScore), "1");
    // The text lands under the key without a suffix, not under "_2", and is the slot's own text
    // without the defaults filled in.
    EXPECT_EQ(PlayerPrefs::GetString("Test.ScoreData", ""), "{\"LevelScore\":\"20\"}");
    // The current slot gets the time kNoon, not the prepared slot's kMarch.
    EXPECT_EQ(QvTool::LocalTools::CurSlotTime().ticks, kNoon);
    // Nothing reached the file: a fresh store from the same file holds none of it.
    PlayerPrefs::Reset();
    PlayerPrefs::Open((dir / "prefs.sqlite3").string());
    EXPECT_FALSE(PlayerPrefs::HasKey("Test.ScoreData"));
}

TEST_F(LocalDataLoader, DamagedContentIsLoggedAndSkipped) {
    const std::string t = std::to_string(kMarch);
    struct Case {
        std::string packed;
        std::string error;
        std::size_t slots;
    };
    // The first three cases yield no slot. Without descriptions slot 1 still comes through. In the
    // last case "soon" is no tick count, so slot 1 is dropped while slot 2 is kept.
    const Case cases[] = {
        {"", "no packed text", 0},
        {"not base64!", "cannot be unpacked", 0},
        {QvTool::QvExtension::Zip("[1, 2]"), "the unpacked text is no JSON object", 0},
        {QvTool::QvExtension::Zip("{\"QvLocalTimeKey\": \"1:" + t + "\"}"), "\"QvLocalDescKey\"", 1},
        {QvTool::QvExtension::Zip("{\"QvLocalDescKey\": \"{}\", \"QvLocalTimeKey\": \"1:soon,2:" + t + "\"}"),
         "skipped prepared slot 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A loader unpacks once, so each case needs a new one.
        QvTool::LocalDataLoader* loader = MakeLoader(c.packed);
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(loader->SlotInfo().size(), c.slots);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
    }
}

#endif
