#pragma once
// ED_PlayerData: the keys of the save record PlayerData, in order; the names are the JSON keys.

#include "Engine/Core/EnumTraits.h"

namespace Rulo {

enum class ED_PlayerData {
    LevelScore = 0,
    TotalScore = 1,
    HighestScore = 2,
    DictLevelItemInfo = 3,
    LevelTargetInfo = 4,
    HisMergeInfo = 5,
    LevelMergeInfo = 6,
    LevelStep = 7,
    BombCount = 8,
    SignInDay = 9,
    CurReviveCount = 10,
    NextGenernalPoses = 11,
    GuideStep = 12,
};

}  // namespace Rulo

ENGINE_ENUM_NAMES(Rulo::ED_PlayerData, LevelScore, TotalScore, HighestScore, DictLevelItemInfo, LevelTargetInfo,
                  HisMergeInfo, LevelMergeInfo, LevelStep, BombCount, SignInDay, CurReviveCount, NextGenernalPoses,
                  GuideStep)
