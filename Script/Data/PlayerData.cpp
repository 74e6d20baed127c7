/*
 * Keeps the save record's scalars as texts in the base class and its five collections as parsed
 * caches on top. An accessor parses its key's text on first use, callers then change the cache
 * through the returned reference, and SaveData turns the caches back into texts before the base
 * class saves. Until then the stored texts of changed collections are out of date, so code here
 * goes through the accessors and not through GetData.
 */
#include "Script/Data/PlayerData.h"

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "QvTools/Tools/Utility/QvTools.h"
#include "QvSystem/Puzzle/BaseElement.h"

namespace Rulo {

namespace {

using QvTool::InvariantNumber;

std::vector<std::string> Pieces(const std::string& text, std::string_view separator) {
    return QvPuzzle::BaseElement::Split(text, separator);
}

void LogSkipped(ED_PlayerData key, const std::string& piece, const std::string& text) {
    Engine::Debug::LogWarning("PlayerData." + std::string(Engine::EnumName(key)) + ": piece '" + piece +
                              "' does not read and is skipped, in '" + text + "'");
}

}  // namespace

// An empty optional means not read yet, which differs from a map that was read and is empty. The
// reference points into the cache, so it must not be kept across OnReload or ClearData, which
// destroy the map. The four accessors below work the same way.
PlayerData::LevelInfoMap& PlayerData::DictLevelItemInfo() {
    if (!mDictLevelItemInfo) mDictLevelItemInfo = ReadLevelInfoMap();
    return *mDictLevelItemInfo;
}

std::vector<int>& PlayerData::LevelTargetInfo() {
    if (!mLevelTargetInfo) mLevelTargetInfo = ReadList(ED_PlayerData::LevelTargetInfo);
    return *mLevelTargetInfo;
}

std::vector<int>& PlayerData::NextGenernalPoses() {
    if (!mNextGenernalPoses) mNextGenernalPoses = ReadList(ED_PlayerData::NextGenernalPoses);
    return *mNextGenernalPoses;
}

PlayerData::MergeMap& PlayerData::HisMergeInfo() {
    if (!mHisMergeInfo) mHisMergeInfo = ReadMergeMap(ED_PlayerData::HisMergeInfo);
    return *mHisMergeInfo;
}

PlayerData::MergeMap& PlayerData::LevelMergeInfo() {
    if (!mLevelMergeInfo) mLevelMergeInfo = ReadMergeMap(ED_PlayerData::LevelMergeInfo);
    return *mLevelMergeInfo;
}

bool PlayerData::OnEndlessDone(int score) {
    // With a best of 50, a score of 50 returns false and 51 is stored.
    if (HighestScore() >= score) return false;
    HighestScore(score);
    return true;
}

bool PlayerData::HasLevelInfo(const std::string& levelName) {
    // A board without queued numbers does not count as stored, whatever its text, and this case is
    // not logged.
    if (LevelTargetInfo().empty()) return false;
    const std::string* text = DictLevelItemInfo().TryGet(levelName);
    if (!text) {
        Engine::Debug::Log("没有此关卡 " + levelName + " 数据");
        return false;
    }
    if (text->empty()) {
        Engine::Debug::Log("此关卡 " + levelName + " 数据为空！");
        return false;
    }
    return true;
}

void PlayerData::SetLevelInfo(const std::string& levelName, const std::string& levelInfo) {
    // The map text separates by these two, so a name or text holding one would break every entry.
    if (levelName.empty() || levelName.find_first_of(",:") != std::string::npos || levelInfo.find_first_of(",:") != std::string::npos) {
        Engine::Debug::LogError("PlayerData.SetLevelInfo: the level name '" + levelName +
                                "' is empty or it or its board text holds ',' or ':'; the board is not stored");
        return;
    }
    // Changes the cache only; the stored text follows at the next SaveData.
    DictLevelItemInfo().insert_or_assign(levelName, levelInfo);
}

std::string PlayerData::GetLevelInfo(const std::string& levelName) {
    const std::string* text = DictLevelItemInfo().TryGet(levelName);
    return text ? *text : std::string();
}

void PlayerData::ClearLevelInfos(const std::string& levelName) {
    // Cleared rather than reset: an emptied cache is written back as "", while a reset one would
    // be read again from the old stored text.
    LevelTargetInfo().clear();
    DictLevelItemInfo().erase(levelName);
    LevelMergeInfo().clear();
    NextGenernalPoses().clear();
}

void PlayerData::AddHisMergeInfo(int num, int count) { HisMergeInfo()[num] += count; }

void PlayerData::AddLevelMergeInfo(int num, int count) { LevelMergeInfo()[num] += count; }

int PlayerData::GetHisMergeInfo(int num) {
    const int* found = HisMergeInfo().TryGet(num);
    return found ? *found : 0;
}

int PlayerData::GetLevelMergeInfo(int num) {
    const int* found = LevelMergeInfo().TryGet(num);
    return found ? *found : 0;
}

// Strictly less, so with day 45000 stored, 45000 gives false and 45001 gives true. A clock set
// back before the stored day also gives false until it passes that day.
bool PlayerData::CanSignIn() const { return SignInDay() < Today(); }

void PlayerData::SetSignInToday(int addCount) {
    BombCount(BombCount() + addCount);
    SignInDay(Today());
}

int PlayerData::Today() { return ToOleDay(QvTool::LocalDateTime::Now()); }

int PlayerData::ToOleDay(const QvTool::LocalDateTime& time) {
    static const std::int64_t oleDayZero = QvTool::LocalDateTime::FromParts(1899, 12, 30).ticks / QvTool::LocalDateTime::kTicksPerDay;
    // Each tick count is cut to whole days before the subtraction, which drops the time of day:
    // 1900-01-01 at 18:00 gives 2.
    return static_cast<int>(time.ticks / QvTool::LocalDateTime::kTicksPerDay - oleDayZero);
}

std::string PlayerData::GetDefaultValue(ED_PlayerData key) {
    switch (key) {
        case ED_PlayerData::LevelScore:
        case ED_PlayerData::TotalScore:
        case ED_PlayerData::HighestScore:
        case ED_PlayerData::CurReviveCount:
        case ED_PlayerData::GuideStep:
            return "0";
        case ED_PlayerData::BombCount:
            return "1";
        default:
            return LocalData::GetDefaultValue(key);
    }
}

std::string PlayerData::SaveData() {
    OnSaveData();
    // These writes must precede the base save, which would otherwise store the old texts. The
    // accessors parse any collection not read yet, so pieces skipped as unreadable are gone from
    // the text written here.
    SetData(ED_PlayerData::DictLevelItemInfo, WriteLevelInfoMap(DictLevelItemInfo()));
    SetData(ED_PlayerData::LevelTargetInfo, WriteList(LevelTargetInfo()));
    SetData(ED_PlayerData::HisMergeInfo, WriteMergeMap(HisMergeInfo()));
    SetData(ED_PlayerData::LevelMergeInfo, WriteMergeMap(LevelMergeInfo()));
    SetData(ED_PlayerData::NextGenernalPoses, WriteList(NextGenernalPoses()));
    return LocalData::SaveData();
}

void PlayerData::ClearData() {
    // Without this the old collections would outlive the cleared keys, and the next SaveData would
    // write them back.
    OnReload();
    LocalData::ClearData();
}

std::string PlayerData::GetPath() const { return QvTools::GetPath(""); }

void PlayerData::OnReload() {
    mDictLevelItemInfo.reset();
    mLevelTargetInfo.reset();
    mHisMergeInfo.reset();
    mLevelMergeInfo.reset();
    mNextGenernalPoses.reset();
}

std::vector<int> PlayerData::ReadList(ED_PlayerData key) const {
    std::vector<int> list;
    const std::string text = GetData(key);
    // An empty text is a valid empty list, so it returns before splitting and logs nothing.
    if (text.empty()) return list;
    for (const std::string& piece : Pieces(text, ",")) {
        // One bad piece costs only itself: "3,x,7" reads as 3 and 7 with a warning for x.
        if (auto value = InvariantNumber::ParseInt32(piece)) list.push_back(*value);
        else LogSkipped(key, piece, text);
    }
    return list;
}

PlayerData::MergeMap PlayerData::ReadMergeMap(ED_PlayerData key) const {
    MergeMap map;
    const std::string text = GetData(key);
    if (text.empty()) return map;
    for (const std::string& piece : Pieces(text, ",")) {
        const std::vector<std::string> pair = Pieces(piece, ":");
        std::optional<std::int32_t> num, count;
        if (pair.size() == 2) {
            num = InvariantNumber::ParseInt32(pair[0]);
            count = InvariantNumber::ParseInt32(pair[1]);
        }
        // In "2:5,4,9:1" the piece "4" has no second part, so both values stay empty and it is
        // skipped. A number that occurs twice keeps its last count.
        if (num && count) map.insert_or_assign(*num, *count);
        else LogSkipped(key, piece, text);
    }
    return map;
}

PlayerData::LevelInfoMap PlayerData::ReadLevelInfoMap() const {
    LevelInfoMap map;
    const std::string text = GetData(ED_PlayerData::DictLevelItemInfo);
    if (text.empty()) return map;
    for (const std::string& piece : Pieces(text, ",")) {
        const std::vector<std::string> pair = Pieces(piece, ":");
        // The board text is taken as it is, without a check of its content; only the shape of the
        // pair and a name that is not empty are required.
        if (pair.size() == 2 && !pair[0].empty()) map.insert_or_assign(pair[0], pair[1]);
        else LogSkipped(ED_PlayerData::DictLevelItemInfo, piece, text);
    }
    return map;
}

std::string PlayerData::WriteList(const std::vector<int>& list) {
    std::string text;
    for (int value : list) text += std::to_string(value) + ",";
    // Drops the last separator: 3, 1, 7 builds "3,1,7," and leaves "3,1,7". The test matters
    // because pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string PlayerData::WriteMergeMap(const MergeMap& map) {
    std::string text;
    for (const auto& [num, count] : map) text += std::to_string(num) + ":" + std::to_string(count) + ",";
    if (!text.empty()) text.pop_back();
    return text;
}

std::string PlayerData::WriteLevelInfoMap(const LevelInfoMap& map) {
    std::string text;
    // Nothing is escaped, so entries put in through the map reference or the setter must keep the
    // rule that SetLevelInfo checks.
    for (const auto& [name, info] : map) text += name + ":" + info + ",";
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace Rulo
