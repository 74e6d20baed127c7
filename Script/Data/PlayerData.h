#pragma once
// PlayerData: the game's one save record, stored as one JSON object of texts under the preference key
// "Rulo.PlayerData" (another slot adds "_<slot>"). Nothing is written during play: the app root saves.
//
// Value texts: integers in decimal; LevelTargetInfo and NextGenernalPoses "3,1,7"; HisMergeInfo and
// LevelMergeInfo "2:5,9:1"; DictLevelItemInfo "<level name>:<board text>" pairs joined by ",". No text
// ends with a separator; an empty list or map is "". Level names hold no ":" and no ",".
//
// The five collections are cached: built from the stored text on first read, then the cache (not the
// text) is the truth, changed in place by callers and written back by SaveData. A piece of a stored
// text that does not read (no integer, a pair without ":") is skipped with one warning naming the key
// and the piece; nothing throws. Every typed write raises eventOnValue. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QvTools/Common/DataStructure/OrderedMap.h"
#include "QvTools/LocalData/LocalData.h"
#include "QvTools/LocalData/LocalDateTime.h"
#include "Script/Data/ED_PlayerData.h"

namespace Rulo {

class PlayerData : public QvTool::LocalData<PlayerData, ED_PlayerData> {
public:
    static constexpr std::string_view fullName = "Rulo.PlayerData";

    using LevelInfoMap = QvTool::OrderedMap<std::string, std::string>;
    using MergeMap = QvTool::OrderedMap<int, int>;

    std::optional<LevelInfoMap> mDictLevelItemInfo;
    std::optional<std::vector<int>> mLevelTargetInfo;
    std::optional<MergeMap> mHisMergeInfo;
    std::optional<MergeMap> mLevelMergeInfo;
    std::optional<std::vector<int>> mNextGenernalPoses;

    int LevelScore() const { return GetInt(ED_PlayerData::LevelScore); }
    void LevelScore(int value) { SetInt(ED_PlayerData::LevelScore, value); }
    int TotalScore() const { return GetInt(ED_PlayerData::TotalScore); }
    void TotalScore(int value) { SetInt(ED_PlayerData::TotalScore, value); }
    int HighestScore() const { return GetInt(ED_PlayerData::HighestScore); }
    void HighestScore(int value) { SetInt(ED_PlayerData::HighestScore, value); }
    int LevelStep() const { return GetInt(ED_PlayerData::LevelStep); }
    void LevelStep(int value) { SetInt(ED_PlayerData::LevelStep, value); }
    int BombCount() const { return GetInt(ED_PlayerData::BombCount); }
    void BombCount(int value) { SetInt(ED_PlayerData::BombCount, value); }
    int SignInDay() const { return GetInt(ED_PlayerData::SignInDay); }
    void SignInDay(int value) { SetInt(ED_PlayerData::SignInDay, value); }
    int CurReviveCount() const { return GetInt(ED_PlayerData::CurReviveCount); }
    void CurReviveCount(int value) { SetInt(ED_PlayerData::CurReviveCount, value); }
    int GuideStep() const { return GetInt(ED_PlayerData::GuideStep); }
    void GuideStep(int value) { SetInt(ED_PlayerData::GuideStep, value); }

    /// Level name to board text.
    LevelInfoMap& DictLevelItemInfo();
    void DictLevelItemInfo(LevelInfoMap value) { mDictLevelItemInfo = std::move(value); }
    /// The queued next numbers, in queue order.
    std::vector<int>& LevelTargetInfo();
    void LevelTargetInfo(std::vector<int> value) { mLevelTargetInfo = std::move(value); }
    /// The ids of the cells announced for the queued numbers, in queue order.
    std::vector<int>& NextGenernalPoses();
    void NextGenernalPoses(std::vector<int> value) { mNextGenernalPoses = std::move(value); }
    /// Number to pieces cleared, over all endless games.
    MergeMap& HisMergeInfo();
    void HisMergeInfo(MergeMap value) { mHisMergeInfo = std::move(value); }
    /// Number to pieces cleared, in the current endless game.
    MergeMap& LevelMergeInfo();
    void LevelMergeInfo(MergeMap value) { mLevelMergeInfo = std::move(value); }

    /// True, storing `score` as the best, when it beats the best; an equal score is no new best.
    bool OnEndlessDone(int score);
    /// False when no next numbers are queued, or (logging) when the level has no or an empty board text.
    bool HasLevelInfo(const std::string& levelName);
    /// Sets or replaces the level's board text. A name that is empty or holds ',' or ':', or a text
    /// holding one, would break the stored map: logged as an error and not stored.
    void SetLevelInfo(const std::string& levelName, const std::string& levelInfo);
    /// The level's board text; "" when there is none.
    std::string GetLevelInfo(const std::string& levelName);
    /// Empties the queued numbers, the current-game merge map and the announced cells (in place) and
    /// removes the level's board text; scores, step and revive count stay.
    void ClearLevelInfos(const std::string& levelName);
    void AddHisMergeInfo(int num, int count);
    void AddLevelMergeInfo(int num, int count);
    /// The entry; 0 when absent.
    int GetHisMergeInfo(int num);
    int GetLevelMergeInfo(int num);

    /// The stored reward day is before today.
    bool CanSignIn() const;
    /// BombCount + addCount, then SignInDay = today (two writes, two events, in that order).
    void SetSignInToday(int addCount);
    /// Today's day number: the OLE Automation date of local midnight (1899-12-30 is day 0).
    static int Today();
    /// The OLE Automation day of a local date and time, its time of day dropped.
    static int ToOleDay(const QvTool::LocalDateTime& time);

    using LocalData::GetDefaultValue;
    /// "0" for the scores, CurReviveCount and GuideStep, "1" for BombCount, "" for the others.
    std::string GetDefaultValue(ED_PlayerData key) override;
    /// Writes the five collections back into their keys, then the base save; returns the text written.
    std::string SaveData() override;
    /// Forgets the caches, then every key to its default, written.
    void ClearData() override;
    std::string GetPath() const override;
    void OnReload() override;

private:
    void SetInt(ED_PlayerData key, int value) { SetData(key, std::to_string(value)); }
    std::vector<int> ReadList(ED_PlayerData key) const;
    MergeMap ReadMergeMap(ED_PlayerData key) const;
    LevelInfoMap ReadLevelInfoMap() const;
    static std::string WriteList(const std::vector<int>& list);
    static std::string WriteMergeMap(const MergeMap& map);
    static std::string WriteLevelInfoMap(const LevelInfoMap& map);
};

}  // namespace Rulo
