#pragma once
// PuzzlePanel2<TPanel, TLevel>: a puzzle panel that plays a list of grid levels (TLevel a level
// asset) with an optional lamp row (one lamp per level) and an optional level-pass graph.
//
//     panel->BeginGame(levels, [] { /* the set is done */ }, startIndex, [](int next) { ... });
//     ... a level is solved ...
//     panel->ToNextLevel();   // the level-pass effect, then the next level; after the last, DoFinished
//
// Every level load sets curLevel, clears doFinished, runs OnLoadLevel() and RefreshPreNextState().
// LoadLevel(int) clamps its index to the list; with no levels it logs an error and loads nothing.
// A concrete panel lists the fields of the family in its Reflect with ReflectPanel(r).
// Main thread only.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "QvSystem/Puzzle/PuzzlePanel1.h"
#include "QvTools/Common/Effect/SignalLightCtrl.h"
#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvPuzzle {

template <class TPanel, class TLevel>
class PuzzlePanel2 : public PuzzlePanel1<TPanel> {
public:
    /// The level being played; none before the first load.
    Engine::Ref<TLevel> curLevel;
    std::vector<Engine::Ref<TLevel>> levels;
    /// One progress lamp per level; may be absent.
    Engine::Ref<QvTool::SignalLightCtrl> levelSL;
    /// The level-pass effect: its state "Begin" leads to a callback action that loads the next level.
    Engine::Ref<QvTool::Fsm::QvFsm> fsmLevelPass;
    bool moveCursorOnGamePadLoad = true;

    /// The position of curLevel in levels; -1 when it is not there (or there is none).
    int CurLevelIndex() const;
    int GetCurLevelIndex() const override { return CurLevelIndex(); }
    /// LoadLevel(CurLevelIndex() + 1) and - 1, clamped.
    void OnNextLevel() override { LoadLevel(CurLevelIndex() + 1); }
    void OnPreLevel() override { LoadLevel(CurLevelIndex() - 1); }

    /// With a lamp row, one lamp per level; stores `finished` and the list (onLevelDone keeps what
    /// it held); an empty list logs the error "并没有加载任务关卡" and loads nothing, otherwise the
    /// first level is loaded.
    virtual void BeginGame(const std::vector<Engine::Ref<TLevel>>& newLevels, std::function<void()> finished);
    /// Stores `finished`, `levelDone` and the list; an empty list loads nothing (no log). Otherwise
    /// loads the level at the clamped start index and, with a lamp row, sets one lamp per level and
    /// lights the lamps before that index.
    virtual void BeginGame(const std::vector<Engine::Ref<TLevel>>& newLevels, std::function<void()> finished,
                           int startIndex, std::function<void(int)> levelDone);
    /// Loads `level` (which need not be in the list).
    void LoadLevel(TLevel* level);
    /// Loads the level at the index clamped to the list and lights the lamps before it; with no
    /// levels logs an error and does nothing.
    void LoadLevel(int levelIndex);
    /// Nothing without a current level. Before the last level: the level-pass graph goes to "Begin"
    /// with LevelPassWithFlow(next level) as its continuation (run at once without a graph or
    /// state), then LevelPass(). On the last level: LevelsFinish(). Either way the current level's
    /// lamp is lit.
    virtual void ToNextLevel();
    /// onLevelDone(the index of the level about to load), then loads `nextLevel`.
    virtual void LevelPassWithFlow(TLevel* nextLevel);
    virtual void LevelPass() {}
    /// DoFinished(), then onLevelDone(level count).
    virtual void LevelsFinish();
    /// The recorded progress a game keeps; 0 here.
    virtual int GetRecodeLevelIndex() { return 0; }
    /// The previous button shows past the first level; the next button when the current level is
    /// not the recorded one and is not the last. Logs the state line each time.
    virtual void RefreshPreNextState();

    /// Lists the fields from this class on ("levels", "levelSL", "fsmLevelPass",
    /// "moveCursorOnGamePadLoad"); the concrete panel's Reflect calls it.
    template <class S>
    static void ReflectPanel(Engine::Reflector<S>& r) {
        r.Field("levels", &PuzzlePanel2::levels)
            .Field("levelSL", &PuzzlePanel2::levelSL)
            .Field("fsmLevelPass", &PuzzlePanel2::fsmLevelPass)
            .Field("moveCursorOnGamePadLoad", &PuzzlePanel2::moveCursorOnGamePadLoad);
    }

protected:
    /// Fills the panel from curLevel.
    virtual void OnLoadLevel() = 0;

private:
    int LevelCount() const { return static_cast<int>(levels.size()); }
    int Clamp(int index) const { return std::clamp(index, 0, LevelCount() - 1); }
};

template <class TPanel, class TLevel>
int PuzzlePanel2<TPanel, TLevel>::CurLevelIndex() const {
    if (!curLevel) return -1;
    const auto found = std::find(levels.begin(), levels.end(), curLevel);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

template <class TPanel, class TLevel>
void PuzzlePanel2<TPanel, TLevel>::BeginGame(const std::vector<Engine::Ref<TLevel>>& newLevels,
                                             std::function<void()> finished) {
    if (levelSL) levelSL->InitCount(static_cast<int>(newLevels.size()));
    this->onComplete = std::move(finished);
    levels = newLevels;
    if (levels.empty()) {
        Engine::Debug::LogError("并没有加载任务关卡", this->sceneObject());
        return;
    }
    LoadLevel(levels.front().Get());
}

template <class TPanel, class TLevel>
void PuzzlePanel2<TPanel, TLevel>::BeginGame(const std::vector<Engine::Ref<TLevel>>& newLevels,
                                             std::function<void()> finished, int startIndex,
                                             std::function<void(int)> levelDone) {
    this->onComplete = std::move(finished);
    this->onLevelDone = std::move(levelDone);
    levels = newLevels;
    if (levels.empty()) return;
    const int index = Clamp(startIndex);
    LoadLevel(levels[index].Get());
    if (levelSL) {
        levelSL->InitCount(LevelCount());
        levelSL->LightOnCount(index);
    }
}

template <class TPanel, class TLevel>
void PuzzlePanel2<TPanel, TLevel>::LoadLevel(TLevel* level) {
    curLevel = level;
    this->doFinished = false;
    OnLoadLevel();
    RefreshPreNextState();
}

template <class TPanel, class TLevel>
void PuzzlePanel2<TPanel, TLevel>::LoadLevel(int levelIndex) {
    if (levels.empty()) {
        Engine::Debug::LogError(this->sceneObject()->name + " - LoadLevel(" + std::to_string(levelIndex) +
                                    "): 并没有加载任务关卡",
                                this->sceneObject());
        return;
    }
    const int index = Clamp(levelIndex);
    LoadLevel(levels[index].Get());
    if (levelSL) levelSL->LightOnCount(index);
}

template <class TPanel, class TLevel>
void PuzzlePanel2<TPanel, TLevel>::ToNextLevel() {
    if (!curLevel) return;
    const int index = CurLevelIndex();
    // A current level outside the list counts as -1, so the list's first level comes next.
    if (index + 1 < LevelCount()) {
        Engine::Ref<TLevel> next = levels[index + 1];
        QvTool::Fsm::DynamicCallbackExtension::SetState(
            fsmLevelPass.Get(), "Begin", [self = Engine::Ref<PuzzlePanel2>(this), next] {
                if (self) self->LevelPassWithFlow(next.Get());
            });
        LevelPass();
    } else {
        LevelsFinish();
    }
    if (levelSL) levelSL->LightOn(index);
}

template <class TPanel, class TLevel>
void PuzzlePanel2<TPanel, TLevel>::LevelPassWithFlow(TLevel* nextLevel) {
    if (this->onLevelDone) this->onLevelDone(CurLevelIndex() + 1);
    LoadLevel(nextLevel);
}

template <class TPanel, class TLevel>
void PuzzlePanel2<TPanel, TLevel>::LevelsFinish() {
    this->DoFinished();
    if (this->onLevelDone) this->onLevelDone(LevelCount());
}

template <class TPanel, class TLevel>
void PuzzlePanel2<TPanel, TLevel>::RefreshPreNextState() {
    const int index = CurLevelIndex();
    if (this->goPreLevel) QvTool::QvExtension::SetActiveSafe(this->goPreLevel.Get(), index > 0);
    if (!this->goNextLevel) return;
    const int recorded = GetRecodeLevelIndex();
    Engine::Debug::Log("设置下一关按钮状态 当前关： " + std::to_string(index) + " 历史关" + std::to_string(recorded) +
                       " 关卡总数： " + std::to_string(LevelCount()));
    QvTool::QvExtension::SetActiveSafe(this->goNextLevel.Get(), index != recorded && index < LevelCount() - 1);
}

}  // namespace QvPuzzle
