#pragma once
// RuloCtrl: the board. It lays a level out on screen (row groups of cell views over row groups of
// tiles), starts a game fresh or from a saved board, and runs the game on it: the drag path and the
// merge of a placed move, the spawn turn that places the next numbers, the refresh rules, bombs and
// their chains, failure, revive and the flip and jump waves. Which cells merge, where numbers land,
// what a blast hits and where the revive bomb falls are RuloMergeRules, RuloSpawnRules,
// RuloBombRules and RuloReviveRules; the board adds the timing, the views and the sounds.
//
// Graph contract. A switch with continuation (DynamicCallbackExtension::SetState) continues when
// the state reaches its callback action, or at once without a host or without the state, so the
// board plays without graphs: "OnBegin", "OnRestart", "OnMerge", "OnUseBomb", "OnUnuseBomb",
// "OnFailed", "OnRevive", "OnFinishLevel", "OnJump". Plain switches: "OnInitNoData",
// "OnInitHasData", "OnBegined", "OnLoadCore", "OnFlipDone". A host whose graph lacks "OnMerge"
// clears each merged group at once, as without a host.
//
// Game number. Every level load raises gameNumber; every delayed call and continuation of a game
// captures it and does nothing once another game was loaded, so a restart in the middle of an
// effect never lets the old game's flights, blasts or closing step act on the new board.
//
// Saved board. The board never writes storage. In an endless game the board text is put into the
// save record (memory only) at every closing step and at a loss, so going back to the menu and
// playing again continues the same game; StoreBoardText is what a focus-loss save calls, and during
// a turn it stores the text taken at the last closing step, whose queue still matches the board.
//
// Pointers. One pointer drives a drag (dragPointerId); events of any other pointer are ignored
// while a path runs.
//
// Fields: the panel family's, then those listed in Reflect (RuloCtrl.cpp). Bindable: "FlipAll",
// "JumpMap", "ToggleUseBomb", "ToNextLevel", "RestartCurLevel". Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "QvSystem/Puzzle/PuzzlePanel_Ext.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Pool/BehaviourPool.h"
#include "QvTools/Pool/DeactivePool.h"
#include "Script/Data/PlayerData.h"
#include "Script/GamePlay/Data/RuloElement.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/GamePlay/RuloBomb.h"
#include "Script/GamePlay/RuloItem.h"
#include "Script/GamePlay/RuloTarget.h"
#include "Script/GamePlay/RuloTile.h"
#include "Script/GamePlay/RuloTip.h"

namespace Rulo {

class RuloCtrl;
using RuloPanel = QvPuzzle::PuzzlePanel_Ext<RuloCtrl, SObj_RuloLevel, RuloElement, RuloItem>;

class RuloCtrl : public RuloPanel {
    ENGINE_TYPE(RuloCtrl, "Rulo.RuloCtrl", RuloPanel)
public:
    class TilePool : public QvTool::BehaviourPool<RuloTile> {};
    class TargetPool : public QvTool::BehaviourPool<RuloTarget> {};
    /// Row groups: the template is never an item.
    class HorLGPool : public QvTool::BehaviourPool<Engine::HorizontalLayoutGroup> {
    public:
        bool UseSource() const override { return false; }
    };

    // SECTION editor fields
    TilePool poolTile;
    Engine::Ref<Engine::Transform> tCenterOffset;
    Engine::Ref<Engine::LayoutGroup> layoutGroupTileParent;
    HorLGPool poolTileLayoutGroup;
    Engine::Ref<Engine::LayoutGroup> layoutGroupItemParent;
    HorLGPool poolItemLayoutGroup;
    /// Rows are horizontal lines indented from the left (false: from the top).
    bool isLeftMode = true;
    /// Indent of an indented row in canvas units; also the unit of the level's mapOffsetX.
    int IndentedLeft = 112;
    TargetPool poolTarget;
    /// Real seconds between the appearances of the next-number tokens.
    float targetBearDelay = 0.1f;
    /// Real seconds between the end of a merge and the spawn turn.
    float targetFlyDelay = 0.2f;
    float targetFlyTime = 0.1f;
    Engine::Ref<RuloTip> tipScript;
    Engine::Ref<RuloBomb> bombScript;
    /// Game seconds between a bomb cell's trigger and its blast.
    float bombAroundDelay = 0.2f;
    QvTool::DeactivePool poolDieFx;
    /// Active exactly in endless games.
    Engine::Ref<Engine::SceneObject> goScore;
    /// A component implementing IRevivePanel; none: no revive.
    Engine::Ref<Engine::Behaviour> revivePanel;
    int allowReviveCount = 1;
    int destoryItemsWithRevive = 8;
    float destoryItemDelay = 0.1f;
    float destoryItemDisTime = 0.1f;
    Engine::Ref<QvTool::Fsm::QvFsm> fsmCtrl;
    /// Game seconds between two token flights of a spawn turn.
    float genernalDisTime = 0.2f;
    float flipTime = 0.2f;
    float flipDelay = 0.1f;

    // SECTION run-time state
    bool isFailed = false;
    std::function<void()> onFailed;
    bool IsGameing = false;
    bool IsUseBomb = false;
    bool isEffecting = false;
    std::vector<RuloItem*> curMoveList;
    std::vector<int> nextNumbers;
    RuloElement* centerElement = nullptr;
    bool mIsEndless = true;
    bool isLoadGame = false;
    std::function<void()> onBeginMove;
    std::function<void()> onUseBomb;
    std::function<void()> onBombExplode;
    std::vector<RuloItem*> CurMergeList;
    std::vector<RuloElement*> genernalList;
    int targetIndex = 0;
    std::function<void()> bombCallback;
    /// The cell whose blast runs bombCallback: the cell the power-up bomb was dropped on.
    RuloElement* bombCallbackCell = nullptr;
    /// Rises at every level load; see the header comment.
    int gameNumber = 0;
    /// The pointer that drives the running drag.
    int dragPointerId = 0;
    /// The end of the last endless game: whether its score was a new best, its score and its
    /// cleared pieces per number (the record's own map is emptied when the menu forgets the game).
    bool lastWasBest = false;
    int lastScore = 0;
    PlayerData::MergeMap lastMergeInfo;

    static inline const std::vector<std::string> flySoundNames{"hintLocate01", "hintLocate02", "hintLocate03",
                                                               "hintLocate04"};
    static inline Engine::Event<int> onHighestScoreChange;
    static inline Engine::Event<int> onCurScoreChange;
    /// Raised where the game asks for a save of the record (the app root listens).
    static inline Engine::Event<> onNeedSave;
    /// Whether a rewarded video can be shown now; set by the advertising glue. Unset: no video.
    static inline std::function<bool()> canShowReward;

    /// The board is never a popup: it must not take the popup stack's close button.
    RuloCtrl() { isPopupPanel = false; }

    // SECTION properties
    bool CanInput() const { return IsGameing && !doFinished && !isFailed && !isEffecting; }
    bool IsMoveing() const { return !curMoveList.empty(); }
    bool IsEndless() const { return mIsEndless; }
    void IsEndless(bool value);
    static PlayerData& Data() { return PlayerData::instance(); }
    static int CurScore() { return Data().LevelScore(); }
    static void CurScore(int value);
    static int HighestScore() { return Data().HighestScore(); }
    static void HighestScore(int value);
    static int curStep() { return Data().LevelStep(); }
    static void curStep(int value) { Data().LevelStep(value); }
    static int CurReviveCount() { return Data().CurReviveCount(); }
    static void CurReviveCount(int value) { Data().CurReviveCount(value); }
    static std::vector<int>& CurNextGenernalInfos() { return Data().NextGenernalPoses(); }
    float flipHalfTime() const { return flipTime * 0.5f; }
    /// The delayed work of game `number` may still act.
    bool IsCurrentGame(int number) const { return number == gameNumber; }

    // SECTION starting and loading
    void BeginGame(const std::vector<Engine::Ref<SObj_RuloLevel>>& newLevels, std::function<void()> finish,
                   std::function<void()> failed, int startIndex, std::function<void(int)> onBeginLevel);
    void BeginEndless(SObj_RuloLevel* level, std::function<void()> failed);
    /// A board text that fails its check starts a fresh game instead.
    void LoadEndless(SObj_RuloLevel* level, const std::string& boardText, std::function<void()> failed);
    /// The board behind the menu: the saved board when `loadText` reads, else the design.
    void InitLevelCore(SObj_RuloLevel* level, const std::string& loadText);
    void InitLevelCore(SObj_RuloLevel* level, bool isLoadGame);
    void RestartCurLevel(bool callFsm);
    void ClearNextInfo();
    void DiableNextitemsAnims();
    /// The board's text now, or during a turn the text taken at the last closing step.
    std::string CurBoardText() const;
    /// In an endless game: CurBoardText() into the save record under the level's name.
    void StoreBoardText();

    // SECTION moves
    void OnBeginMove(RuloItem* item);
    void AddItem(RuloItem* item);
    void OnEnterItem(RuloItem* item);
    void RemoveItem(RuloItem* item);
    void OnEndMove(RuloItem* item);
    void ResetItems();
    void OtherRelease();
    void MatchItems();
    std::vector<RuloItem*> FindNearSame(const std::vector<RuloItem*>& source, int num);
    void MergeItems(const std::vector<RuloItem*>& items, int num);
    void OnMergeDone();
    void ShowDieFx(RuloItem* item);

    // SECTION spawn turn
    void CheckFlow() { CheckFlow(true); }
    void CheckFlow(bool isFly);
    void GenernalNumList();
    bool CheckFlowWithFull();
    bool CheckFlowFinished(bool& failed);
    void OnFinishLevel();
    void GenernalNumbersAndNextTiles();
    void LoadNumbers();
    std::vector<RuloTarget*> GetFailedTargets();
    void RefreshRules();

    // SECTION bombs
    void SetUseBomb(bool isUse);
    void ToggleUseBomb() { SetUseBomb(!IsUseBomb); }
    void OnClickItem(RuloItem* item);
    void CreateBomb(RuloItem* item, std::function<void()> cb);
    void OnStateTrigger(RuloItem* item, RuloState state);
    void OnBomb(RuloItem* item);
    void CheckEmptyMap();

    // SECTION failure and revive
    void OnFailed();
    bool CanRevive() const;
    void OnWaitFailed();
    void OnFailedDone();
    /// Stores (and announces) a new best and keeps the game's result in lastWasBest, lastScore and
    /// lastMergeInfo.
    void OnEndLessDone();
    void OnRevive();
    std::vector<RuloItem*> GetRandomNumItems(int count);

    // SECTION waves
    void FlipAll() { FlipAll(nullptr, true); }
    void FlipAll(std::function<void()> flipDone, bool callState);
    void FlipTiles(const std::vector<RuloElement*>& eles);
    void JumpMap() { DoJumpLoop(0); }
    void DoJumpLoop(int index);
    void JumpItems(const std::vector<RuloElement*>& eles);

    // SECTION tutorial (RuloCtrlGuide.cpp); the tutorial board's graph calls these by name.
    /// The end of a tutorial level, once per level load: the tutorial advances its step, then the
    /// graph's "OnGuideStepDone" leads to the next level, or "OnGuideDone" after the last.
    void OnGuideStepFinish();
    /// A spawn turn without flight.
    void GuideCheckFlow() { CheckFlow(false); }
    /// The tiles of ring 3 around (4, 4) emerge one after the other, `timeDis` game seconds apart.
    void GuideShowOutside(float timeDis);
    void GuideHideOutside();
    /// The flip wave from (4, 4) outwards; isEffecting stays set until the next spawn turn.
    void GuideFlipAll();
    void GuideFlipTiles(const std::vector<RuloElement*>& cells) { GuideFlip(cells, false); }
    /// GuideFlipTiles, the tiles also playing "show" at the half turn.
    void GuideFlipTilesWithDone(const std::vector<RuloElement*>& cells) { GuideFlip(cells, true); }
    /// "OnGuideFailed", then the level restarts without the graph.
    void OnGuideStepFailed();
    /// The tutorial's bindable methods, listed by Reflect.
    static void ReflectGuide(Engine::Reflector<RuloCtrl>& r);

    void ToNextLevel() override { RuloPanel::ToNextLevel(); }

    static void Reflect(Engine::Reflector<RuloCtrl>& r);

protected:
    void OnLoadLevel() override;
    /// The board does none of the panel's start-time set-up (window hooks, help, buttons).
    void Start() override {}

private:
    /// A delayed call of the running game: dropped when the board is gone or another game loaded.
    std::function<void()> Guard(std::function<void()> fn);
    void SetState(const char* state, std::function<void()> next);
    void SetPlainState(const char* state);
    bool HasFsmState(const char* state) const;
    void OnBeginContinue();
    void ClosingStep();
    void LogCtrl(int level, const std::string& text, const Engine::Object* context = nullptr) const;
    RuloItem* ItemOf(const RuloElement* cell) { return GetItem(cell); }
    RuloTile* TileOf(const RuloElement* cell);
    std::vector<RuloElement*> CellsOf(const std::vector<RuloItem*>& items) const;
    std::vector<RuloItem*> ItemsOf(const std::vector<RuloElement*>& cells);
    std::vector<RuloElement*> PathCells() const { return CellsOf(curMoveList); }
    /// Token `index` of the tray (made when needed); nullptr without a token template.
    RuloTarget* Token(int index);
    void ShowTip(RuloItem* head);
    void HideTip();
    int StartNumber() const;
    void ReviveClear(const std::vector<Engine::Ref<RuloItem>>& victims);
    void ReviveBomb();

    struct FlipView {
        Engine::Ref<RuloItem> view;
        Engine::Ref<RuloTile> tile;
    };
    using FlipStep = std::function<void(const std::vector<FlipView>&)>;
    /// Turns the cells' views and tiles edge-on over half the flip time, calls `atEdge` there, and turns
    /// them back over the other half, calling `eachBackStep` at each step of it (either may be empty).
    void TurnOver(const std::vector<RuloElement*>& cells, FlipStep atEdge, FlipStep eachBackStep);
    void GuideFlip(const std::vector<RuloElement*>& cells, bool showTiles);
    void GuideNextLevel();
    /// The game number whose level end the tutorial has already taken.
    int m_guideFinishedGame = -1;
    std::string m_stepBoardText;
    int m_soundPick = -1;
};

}  // namespace Rulo
