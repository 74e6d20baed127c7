/*
 * Pins how the player record turns numbers and collections into stored text and back. Values go in
 * through the accessors of the single instance, SaveData writes them as JSON strings under one
 * preference key, and the helpers read or plant that JSON directly, so both directions are checked
 * apart from each other. A collection is parsed when it is first read, which is why several tests
 * plant a text and then watch what is kept, warned about or written back.
 */
#include "Script/Data/PlayerData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "QvTools/LocalData/LocalDataTest.h"
#include "Script/Data/GuideStepType.h"

using QvTool::LocalTools;
using Rulo::ED_PlayerData;
using Rulo::PlayerData;
using PlayerDataTest = SaveRecordTest;

namespace {

/// The stored record as JSON, as the next run would read it.
nlohmann::json Stored() { return nlohmann::json::parse(LocalTools::PrefsGetString("Rulo.PlayerData", "{}")); }

// Replaces the whole record. The tests call it before their first instance(), so that the record
// starts from the planted text.
void Store(const nlohmann::json& record) { LocalTools::PrefsSetString("Rulo.PlayerData", record.dump()); }

}  // namespace

TEST_F(PlayerDataTest, AFirstRunHasOneBombNoScoresAndTheRewardDue) {
    PlayerData& data = PlayerData::instance();
    EXPECT_EQ(data.BombCount(), 1);
    EXPECT_EQ(data.GuideStep(), static_cast<int>(Rulo::GuideStepType::Merge6));
    EXPECT_EQ(data.LevelScore(), 0);
    EXPECT_EQ(data.TotalScore(), 0);
    EXPECT_EQ(data.HighestScore(), 0);
    EXPECT_EQ(data.LevelStep(), 0);
    EXPECT_EQ(data.SignInDay(), 0);
    // A value never set is an empty text here, while the typed getter above turns the same value
    // into 0.
    EXPECT_EQ(data.GetData(ED_PlayerData::LevelStep), "");
    EXPECT_TRUE(data.CanSignIn());
    EXPECT_TRUE(data.DictLevelItemInfo().empty());
    EXPECT_TRUE(data.LevelTargetInfo().empty());
    EXPECT_TRUE(data.NextGenernalPoses().empty());
    EXPECT_TRUE(data.HisMergeInfo().empty());
    EXPECT_TRUE(data.LevelMergeInfo().empty());
    EXPECT_EQ(data.GetKeys().size(), 13u);
    // The index counts from 0, so this is the twelfth of the 13 keys; a key added or moved before
    // it fails here.
    EXPECT_EQ(data.GetKeys()[11], "NextGenernalPoses");
}

TEST_F(PlayerDataTest, CollectionsAreWrittenInTheirTextFormsAndReadBack) {
    PlayerData& data = PlayerData::instance();
    data.LevelTargetInfo() = {3, 1, 7};
    // Counts for the same number add up: 3 and later 2 for number 2 are stored as "2:5", while 9
    // keeps its single 1.
    data.AddLevelMergeInfo(2, 3);
    data.AddLevelMergeInfo(9, 1);
    data.AddLevelMergeInfo(2, 2);
    data.AddHisMergeInfo(4, 6);
    data.SetLevelInfo("EndlessMain", "101>>1|0|1@102>>0|2|1");
    data.LevelScore(120);
    data.SaveData();

    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["LevelTargetInfo"], "3,1,7");
    EXPECT_EQ(stored["NextGenernalPoses"], "");
    EXPECT_EQ(stored["LevelMergeInfo"], "2:5,9:1");
    EXPECT_EQ(stored["HisMergeInfo"], "4:6");
    // Name and text are joined by a colon, so the board text has to do with other separators: >>,
    // | and @.
    EXPECT_EQ(stored["DictLevelItemInfo"], "EndlessMain:101>>1|0|1@102>>0|2|1");
    EXPECT_EQ(stored["LevelScore"], "120");

    Restart();
    // The record is fetched again after the restart, so what follows comes from the stored text
    // and not from the values set above.
    PlayerData& back = PlayerData::instance();
    EXPECT_EQ(back.LevelTargetInfo(), (std::vector<int>{3, 1, 7}));
    EXPECT_EQ(back.GetLevelMergeInfo(2), 5);
    EXPECT_EQ(back.GetLevelMergeInfo(9), 1);
    EXPECT_EQ(back.GetLevelMergeInfo(3), 0);
    EXPECT_EQ(back.GetHisMergeInfo(4), 6);
    EXPECT_EQ(back.GetLevelInfo("EndlessMain"), "101>>1|0|1@102>>0|2|1");
    EXPECT_EQ(back.GetLevelInfo("Other"), "");
    EXPECT_EQ(back.LevelScore(), 120);
}

TEST_F(PlayerDataTest, CachesNeverReadAreWrittenBackUnchanged) {
    Store({{"LevelTargetInfo", "4,4"}, {"HisMergeInfo", "1:20,3:6"}, {"DictLevelItemInfo", "A:101>>2|0|1,B:101>>0|0|1"},
           {"NextGenernalPoses", "305,102"}, {"BombCount", "5"}});
    // Saving without reading a collection first must not replace its text with that of an empty
    // cache. LevelMergeInfo was not planted and comes out as an empty text.
    PlayerData::instance().SaveData();
    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["LevelTargetInfo"], "4,4");
    EXPECT_EQ(stored["HisMergeInfo"], "1:20,3:6");
    EXPECT_EQ(stored["DictLevelItemInfo"], "A:101>>2|0|1,B:101>>0|0|1");
    EXPECT_EQ(stored["NextGenernalPoses"], "305,102");
    EXPECT_EQ(stored["LevelMergeInfo"], "");
    EXPECT_EQ(stored["BombCount"], "5");
}

TEST_F(PlayerDataTest, MalformedPiecesOfStoredTextsAreSkippedWithAWarning) {
    Store({{"LevelTargetInfo", "3,x,,7"},
           {"LevelMergeInfo", "2:5,9,:1,4:4:4,7:1,8:z"},
           {"DictLevelItemInfo", "A:101>>2|0|1,broken,B:"},
           {"NextGenernalPoses", "1e3"},
           {"LevelScore", "12a"}});
    Engine::Debug::ScopedCapture log;
    PlayerData& data = PlayerData::instance();
    EXPECT_EQ(data.LevelTargetInfo(), (std::vector<int>{3, 7}));
    // The two warnings are for 'x' and for the empty piece between the commas. The other broken
    // texts have not been read yet and so have added none.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "LevelTargetInfo: piece 'x'"));

    const PlayerData::MergeMap& merges = data.LevelMergeInfo();
    // Of six pieces 2:5 and 7:1 remain. Dropped are 9 (no colon), :1 (no number before it), 4:4:4
    // (one colon too many) and 8:z (count not a number).
    ASSERT_EQ(merges.size(), 2u);
    EXPECT_EQ(data.GetLevelMergeInfo(2), 5);
    EXPECT_EQ(data.GetLevelMergeInfo(7), 1);

    // "broken" has no colon and is dropped, but "B:" is kept as an entry with an empty text, so
    // the size is 2.
    EXPECT_EQ(data.DictLevelItemInfo().size(), 2u);
    EXPECT_EQ(data.GetLevelInfo("A"), "101>>2|0|1");
    EXPECT_TRUE(data.NextGenernalPoses().empty());
    // A number with trailing characters is refused as a whole: "12a" reads as 0, not 12.
    EXPECT_EQ(data.LevelScore(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);

    // A board text present but empty is no saved game.
    data.LevelTargetInfo() = {1};
    // The queue was filled just above, so the answer depends on the board text alone.
    EXPECT_FALSE(data.HasLevelInfo("B"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "此关卡 B 数据为空！"));
}

TEST_F(PlayerDataTest, HasLevelInfoNeedsQueuedNumbersAndABoardText) {
    Engine::Debug::ScopedCapture log;
    PlayerData& data = PlayerData::instance();
    data.SetLevelInfo("EndlessMain", "101>>1|0|1");
    EXPECT_FALSE(data.HasLevelInfo("EndlessMain"));
    // With an empty queue the answer is false without a log line; a missing board is reported only
    // once there are queued numbers.
    EXPECT_TRUE(log.records().empty());
    data.LevelTargetInfo().push_back(4);
    EXPECT_TRUE(data.HasLevelInfo("EndlessMain"));
    EXPECT_FALSE(data.HasLevelInfo("Other"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "没有此关卡 Other 数据"));
}

TEST_F(PlayerDataTest, ABoardTextThatWouldBreakTheMapIsNotStored) {
    PlayerData& data = PlayerData::instance();
    Engine::Debug::ScopedCapture log;
    data.SetLevelInfo("Endless:Main", "101>>1|0|1");
    data.SetLevelInfo("Endless,Main", "101>>1|0|1");
    data.SetLevelInfo("", "101>>1|0|1");
    data.SetLevelInfo("EndlessMain", "101>>1|0|1,x:y");
    // One error per refused call: a colon in the name, a comma in the name, an empty name, and a
    // text holding both separators. Stored as they are, the separators would split one entry into
    // several on the next read.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
    EXPECT_TRUE(data.DictLevelItemInfo().empty());
    data.SaveData();
    EXPECT_EQ(Stored()["DictLevelItemInfo"], "");
}

TEST_F(PlayerDataTest, ClearLevelInfosForgetsTheGameButKeepsScoresStepAndRevives) {
    PlayerData& data = PlayerData::instance();
    data.LevelScore(40);
    data.LevelStep(6);
    data.CurReviveCount(1);
    data.LevelTargetInfo() = {1, 2};
    data.NextGenernalPoses() = {101};
    data.AddLevelMergeInfo(3, 3);
    data.AddHisMergeInfo(3, 3);
    data.SetLevelInfo("EndlessMain", "101>>1|0|1");
    data.SetLevelInfo("Other", "101>>2|0|1");
    // Held across the clear on purpose: the list has to be emptied in place, because a caller may
    // keep this reference.
    std::vector<int>& queue = data.LevelTargetInfo();

    data.ClearLevelInfos("EndlessMain");
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(&queue, &data.LevelTargetInfo());
    EXPECT_TRUE(data.NextGenernalPoses().empty());
    EXPECT_TRUE(data.LevelMergeInfo().empty());
    // The history of merges outlives the game, unlike the level's own merge counts, and the board
    // of another level stays too.
    EXPECT_EQ(data.GetHisMergeInfo(3), 3);
    EXPECT_EQ(data.GetLevelInfo("EndlessMain"), "");
    EXPECT_EQ(data.GetLevelInfo("Other"), "101>>2|0|1");
    EXPECT_EQ(data.LevelScore(), 40);
    EXPECT_EQ(data.LevelStep(), 6);
    EXPECT_EQ(data.CurReviveCount(), 1);
}

TEST_F(PlayerDataTest, OnlyAHigherScoreIsANewBest) {
    PlayerData& data = PlayerData::instance();
    EXPECT_TRUE(data.OnEndlessDone(50));
    // Equalling the best is not beating it: after 50, a second 50 leaves the record as it was.
    EXPECT_FALSE(data.OnEndlessDone(50));
    EXPECT_FALSE(data.OnEndlessDone(10));
    EXPECT_EQ(data.HighestScore(), 50);
}

TEST_F(PlayerDataTest, TheRewardDayIsTheOleDayOfLocalMidnight) {
    EXPECT_EQ(PlayerData::ToOleDay(QvTool::LocalDateTime::FromParts(2024, 1, 1)), 45292);
    // The time of day is cut off, so one second before midnight still gives 45292. Day 0 is 30
    // December 1899.
    EXPECT_EQ(PlayerData::ToOleDay(QvTool::LocalDateTime::FromParts(2024, 1, 1, 23, 59, 59)), 45292);
    EXPECT_EQ(PlayerData::ToOleDay(QvTool::LocalDateTime::FromParts(1899, 12, 30)), 0);
    // Today() follows the test clock, which stands on 1 January 2024 until `now` is moved below.
    EXPECT_EQ(PlayerData::Today(), 45292);

    PlayerData& data = PlayerData::instance();
    std::vector<std::pair<ED_PlayerData, std::string>> events;
    const Engine::EventToken token = PlayerData::eventOnValue.Add([&](ED_PlayerData k, const std::string& v) { events.emplace_back(k, v); });
    data.SetSignInToday(2);
    // The event is static and the listener holds a reference to the local `events`, so it has to
    // go before the test ends.
    PlayerData::eventOnValue.Remove(token);
    EXPECT_EQ(data.BombCount(), 3);
    EXPECT_EQ(data.SignInDay(), 45292);
    // The order is part of the check: the bombs change first (1 + 2 = 3), then the day, and both
    // arrive as text.
    EXPECT_EQ(events, (std::vector<std::pair<ED_PlayerData, std::string>>{{ED_PlayerData::BombCount, "3"}, {ED_PlayerData::SignInDay, "45292"}}));
    EXPECT_FALSE(data.CanSignIn());
    now = QvTool::LocalDateTime::FromParts(2024, 1, 2, 0, 0, 1);
    EXPECT_TRUE(data.CanSignIn());
    // A stored day in the future (the clock set back) waits until that day has passed.
    data.SignInDay(45400);
    // Today is 45293 and the stored day 45400. The reward is due when the stored day lies before
    // today, not whenever the two differ.
    EXPECT_FALSE(data.CanSignIn());
}

TEST_F(PlayerDataTest, ClearDataForgetsTheCachesAndWritesTheDefaults) {
    PlayerData& data = PlayerData::instance();
    data.LevelTargetInfo() = {5};
    data.BombCount(4);
    data.ClearData();
    EXPECT_TRUE(data.LevelTargetInfo().empty());
    EXPECT_EQ(data.BombCount(), 1);
    // Read without a SaveData call in between: ClearData writes the defaults itself.
    EXPECT_EQ(Stored()["BombCount"], "1");
}
