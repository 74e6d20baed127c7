/*
 * Drives one board from drag to merge to spawn and back. A drag builds curMoveList; its release
 * plans a merge, played through one or two "OnMerge" states, after which CheckFlow places the
 * queued numbers and ClosingStep draws the next queue and counts the step. The rules classes
 * decide on cells, while this class turns the results into views, sounds and delays. isEffecting
 * marks the stretches in which the board is busy. Delayed game steps go through Guard, which ties
 * them to gameNumber, so work left over from an earlier game does nothing once OnLoadLevel has
 * raised that number.
 */
#include "Script/GamePlay/RuloCtrl.h"

#include <algorithm>
#include <type_traits>

#include "Engine/Core/Debug.h"
#include "Engine/UI/RectOffset.h"
#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Pool/DeactivePoolItem.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "QvTools/Tools/Extension/QvExtensionRectTransform.h"
#include "Script/GamePlay/IRevivePanel.h"
#include "Script/GamePlay/Rules/RuloBoardText.h"
#include "Script/GamePlay/Rules/RuloBombRules.h"
#include "Script/GamePlay/Rules/RuloMergeRules.h"
#include "Script/GamePlay/Rules/RuloPathRules.h"
#include "Script/GamePlay/Rules/RuloReviveRules.h"
#include "Script/GamePlay/Rules/RuloSpawnRules.h"

namespace Rulo {

namespace Launch = QvTool::QvExtension;

namespace {

std::string JoinLogs(const std::vector<RuloItem*>& items) {
    std::string text;
    for (const RuloItem* item : items) {
        if (!text.empty()) text += ",";
        if (item && item->curElement) text += item->curElement->ToLog();
    }
    return text;
}

/// Item `index` of a pool whose template may be absent (a board without tiles, rows or tokens).
template <class Pool>
auto* Take(Pool& pool, int index, bool setAct) {
    using Item = std::remove_pointer_t<decltype(pool.GetItemSafe(0))>;
    // An index below Count() is served by an existing item even without a template; growing the
    // pool needs item01. A negative index gives null.
    if (index < 0 || (index >= pool.Count() && !pool.item01)) return static_cast<Item*>(nullptr);
    return pool.GetItem(index, setAct);
}

bool Contains(const std::vector<RuloItem*>& list, const RuloItem* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// SECTION properties

void RuloCtrl::IsEndless(bool value) {
    mIsEndless = value;
    if (goScore) goScore->SetActive(value);
}

void RuloCtrl::CurScore(int value) {
    // The record is written before the event, so a listener that reads the score back finds the
    // new value.
    Data().LevelScore(value);
    onCurScoreChange.Invoke(value);
}

void RuloCtrl::HighestScore(int value) {
    Data().HighestScore(value);
    onHighestScoreChange.Invoke(value);
}

// SECTION helpers

std::function<void()> RuloCtrl::Guard(std::function<void()> fn) {
    // The game number is taken when the guard is made, not when it runs. A delay set up in game 4
    // does nothing once OnLoadLevel has moved on to game 5. The reference test comes first,
    // because `fn` often captures a raw `this`.
    return [self = Engine::Ref<RuloCtrl>(this), number = gameNumber, fn = std::move(fn)] {
        if (self && self->IsCurrentGame(number) && fn) fn();
    };
}

// Enters a graph state with `next` as its continuation. The continuation is guarded, so a state
// that ends after a reload cannot act on the new game.
void RuloCtrl::SetState(const char* state, std::function<void()> next) {
    QvTool::Fsm::DynamicCallbackExtension::SetState(fsmCtrl.Get(), state, Guard(std::move(next)));
}

// For states that no code here waits on. Without a graph it does nothing.
void RuloCtrl::SetPlainState(const char* state) {
    if (fsmCtrl) fsmCtrl->SetState(state);
}

bool RuloCtrl::HasFsmState(const char* state) const {
    QvTool::Fsm::QvFsm* host = fsmCtrl.Get();
    return host && host->GetFsm().HasState(state);
}

void RuloCtrl::LogCtrl(int level, const std::string& text, const Engine::Object* context) const {
    if (IsLog(level)) Engine::Debug::Log(text, context ? context : this);
}

RuloTile* RuloCtrl::TileOf(const RuloElement* cell) {
    if (!cell || !curLevel) return nullptr;
    // Row and column are checked one by one before they become an index. In the row by row
    // numbering of InitLevelCore, column 6 of a board 5 wide would be index 5, which is the first
    // tile of row 2.
    if (cell->row < 1 || cell->row > curLevel->row || cell->colume < 1 || cell->colume > curLevel->colume)
        return nullptr;
    return poolTile.GetItemSafe(GetIndex(cell->row, cell->colume));
}

std::vector<RuloElement*> RuloCtrl::CellsOf(const std::vector<RuloItem*>& items) const {
    std::vector<RuloElement*> cells;
    cells.reserve(items.size());
    for (const RuloItem* item : items)
        if (item && item->curElement) cells.push_back(item->curElement);
    return cells;
}

// Cells without a view are left out, so the result can be shorter than `cells` and its indexes
// need not match. CellsOf does the same in the other direction.
std::vector<RuloItem*> RuloCtrl::ItemsOf(const std::vector<RuloElement*>& cells) {
    std::vector<RuloItem*> items;
    items.reserve(cells.size());
    for (const RuloElement* cell : cells)
        if (RuloItem* item = ItemOf(cell)) items.push_back(item);
    return items;
}

RuloTarget* RuloCtrl::Token(int index) { return Take(poolTarget, index, true); }

void RuloCtrl::ShowTip(RuloItem* head) {
    if (tipScript) tipScript->Show(head);
}

void RuloCtrl::HideTip() {
    if (tipScript) tipScript->Hide();
}

// The number of the cell the drag started on, or 0 without a path. It depends on the front of
// curMoveList, so read it before taking items out of the list.
int RuloCtrl::StartNumber() const {
    if (curMoveList.empty() || !curMoveList.front()->curElement) return 0;
    return curMoveList.front()->curElement->Number();
}

// SECTION starting and loading

void RuloCtrl::BeginGame(const std::vector<Engine::Ref<SObj_RuloLevel>>& newLevels, std::function<void()> finish,
                         std::function<void()> failed, int startIndex, std::function<void(int)> onBeginLevel) {
    // Set before the panel starts the game, because OnLoadLevel and OnBeginContinue read it to
    // choose between restoring and resetting.
    isLoadGame = false;
    RuloPanel::BeginGame(newLevels, std::move(finish), startIndex, std::move(onBeginLevel));
    onFailed = std::move(failed);
    LogCtrl(1, "开始关卡模式，加载第" + std::to_string(startIndex) + "关");
}

void RuloCtrl::BeginEndless(SObj_RuloLevel* level, std::function<void()> failed) {
    LogCtrl(1, "重开无尽模式");
    isLoadGame = false;
    RuloPanel::BeginGame({Engine::Ref<SObj_RuloLevel>(level)}, nullptr, 0, nullptr);
    onFailed = std::move(failed);
}

void RuloCtrl::LoadEndless(SObj_RuloLevel* level, const std::string& boardText, std::function<void()> failed) {
    if (!level) return;
    // A text that fails its check was logged by the check; the player gets a fresh game.
    if (!RuloBoardText::Load(*level, boardText)) {
        BeginEndless(level, std::move(failed));
        return;
    }
    // The text has already been read into the level at this point. The flag makes OnLoadLevel pass
    // isLoad to ResetInfos and makes OnBeginContinue restore the queue instead of drawing a new
    // one.
    isLoadGame = true;
    RuloPanel::BeginGame({Engine::Ref<SObj_RuloLevel>(level)}, nullptr, 0, nullptr);
    onFailed = std::move(failed);
    LogCtrl(1, "load done " + level->name);
}

// This form decides between a loaded and a new board and enters the matching graph state; the form
// with the bool builds the views. An empty text, or one that does not load, takes the new game
// path.
void RuloCtrl::InitLevelCore(SObj_RuloLevel* level, const std::string& loadText) {
    if (!level) return;
    if (!loadText.empty() && RuloBoardText::Load(*level, loadText)) {
        LogCtrl(1, "加载关卡");
        SetPlainState("OnInitHasData");
        InitLevelCore(level, true);
        return;
    }
    SetPlainState("OnInitNoData");
    LogCtrl(1, "无关卡信息，新游戏");
    InitLevelCore(level, false);
}

// Fits the pooled views to the level. Rows, items and tiles are fetched by index, put under their
// parents again and redrawn, and whatever lies past the new size is hidden, so a smaller level can
// follow a larger one.
void RuloCtrl::InitLevelCore(SObj_RuloLevel* level, bool isLoad) {
    if (!level) return;
    itemPool.SetUseSource(false);
    curLevel = level;
    IsEndless(level->isEndless);
    // Integer division picks the middle: 5 rows give row 3, 4 rows give row 2. The rings of
    // FlipAll and DoJumpLoop are counted from this cell.
    centerElement = level->GetElementSafe((level->row + 1) / 2, (level->colume + 1) / 2);
    level->ResetInfos(isLoad);

    if (tCenterOffset) {
        Engine::Vector3 offset = tCenterOffset->localPosition();
        // Just one axis is replaced, x in left mode and y otherwise; the others keep their values.
        // A mapOffsetX of 0.5 with an IndentedLeft of 60 shifts the board by 30.
        const float shift = level->mapOffsetX * static_cast<float>(IndentedLeft);
        (isLeftMode ? offset.x : offset.y) = shift;
        tCenterOffset->SetLocalPosition(offset);
    }

    const int rows = level->row;
    const int columes = level->colume;
    for (int r = 1; r <= rows; ++r) {
        Engine::HorizontalLayoutGroup* itemRow = Take(poolItemLayoutGroup, r - 1, false);
        Engine::HorizontalLayoutGroup* tileRow = Take(poolTileLayoutGroup, r - 1, false);
        // The 0 matters as much as the indent: a pooled row may still carry the padding of another
        // level, so `place` writes the value for every row.
        const int indent = level->IsIndentedRow(r) ? IndentedLeft : 0;
        auto place = [&](Engine::HorizontalLayoutGroup* group, const Engine::Ref<Engine::LayoutGroup>& parent) {
            if (!group) return;
            if (parent) group->transform()->SetParent(parent->transform(), false);
            group->transform()->SetSiblingIndex(r - 1);
            group->transform()->SetLocalScale(Engine::Vector3::one());
            Engine::RectOffset padding = group->padding();
            (isLeftMode ? padding.left : padding.top) = indent;
            group->SetPadding(padding);
        };
        place(itemRow, layoutGroupItemParent);
        place(tileRow, layoutGroupTileParent);
        // Rows go active before their views are drawn: a view enabled later would forget the
        // animation it recorded.
        if (itemRow) QvTool::QvExtension::SetActive(itemRow, true);
        if (tileRow) QvTool::QvExtension::SetActive(tileRow, true);
        for (int c = 1; c <= columes; ++c) {
            // Items and tiles share one index, counted row by row from 0, which is how a cell
            // finds both of its views. Row 2, column 3 on a board 5 wide gives 1 * 5 + 2 = 7.
            const int index = (r - 1) * columes + (c - 1);
            RuloElement* cell = level->GetElementSafe(r, c);
            RuloItem* item = itemPool.GetItem(index, true);
            if (item) {
                OnItemInit(item, cell);
                if (itemRow) item->transform()->SetParent(itemRow->transform(), false);
                item->transform()->SetSiblingIndex(c - 1);
                item->transform()->SetLocalScale(Engine::Vector3::one());
            }
            RuloTile* tile = Take(poolTile, index, true);
            if (tile) {
                tile->Refresh(cell);
                if (tileRow) tile->transform()->SetParent(tileRow->transform(), false);
                tile->transform()->SetSiblingIndex(c - 1);
                tile->transform()->SetLocalScale(Engine::Vector3::one());
            }
            // Done last, when both views exist. On a board without tiles the item is given null,
            // which also replaces a tile set for an earlier level.
            if (item) item->SetTile(tile);
        }
    }
    poolItemLayoutGroup.HideAfter(rows);
    poolTileLayoutGroup.HideAfter(rows);
    itemPool.HideAfter(rows * columes);
    poolTile.HideAfter(rows * columes);

    // The rows are measured before the groups that hold them are refreshed, so the outer layout
    // works from current row sizes.
    for (int r = 0; r < rows; ++r)
        if (Engine::HorizontalLayoutGroup* group = poolItemLayoutGroup.GetItemSafe(r))
            QvTool::QvExtension::CalcWidth(group, false);
    if (layoutGroupTileParent) QvTool::QvExtension::RefershLayoutGroup(layoutGroupTileParent.Get());
    if (layoutGroupItemParent) QvTool::QvExtension::RefershLayoutGroup(layoutGroupItemParent.Get());
}

void RuloCtrl::OnLoadLevel() {
    // Must come before any Guard call below. It silences callbacks of the previous game, and a
    // guard made earlier in this method would carry the old number and be silenced as well.
    ++gameNumber;
    PlaySound("start", 1.0f);
    curMoveList.clear();
    CurMergeList.clear();
    bombCallback = nullptr;
    bombCallbackCell = nullptr;
    m_stepBoardText.clear();
    InitLevelCore(curLevel.Get(), isLoadGame);
    // Remembered before the reset below. After a lost game the board flips over first and the new
    // game begins at the end of the flip; otherwise it begins at once.
    const bool wasFailed = isFailed;
    isFailed = false;
    isEffecting = false;
    auto begin = Guard([this] { SetState("OnBegin", [this] { OnBeginContinue(); }); });
    if (wasFailed) FlipAll(begin, false);
    else begin();
}

void RuloCtrl::OnBeginContinue() {
    if (!curLevel) return;
    if (isLoadGame) {
        LoadNumbers();
    } else {
        curStep(0);
        CurScore(0);
        if (IsEndless()) onHighestScoreChange.Invoke(HighestScore());
        else SetPlainState("OnBegined");
        CurReviveCount(0);
        // Drops the save of the previous game, so leaving before the first step of this one does
        // not bring the old board back.
        Data().ClearLevelInfos(curLevel->name);
        nextNumbers = curLevel->GenernalNumbers();
        // Without flights the numbers land and the closing step runs inside this call, so the text
        // saved below already holds the first numbers.
        if (curLevel->genernalNumsOnStart) CheckFlow(false);
    }
    // The text of the board at rest. CurBoardText hands it out while effects are running.
    m_stepBoardText = RuloBoardText::Save(*curLevel);
}

// Clearing comes before reloading, because the tokens are found through the old nextNumbers and
// the markers through the old announced ids. The game number is still the old one here, so the
// guarded reload gets through and then raises it itself in OnLoadLevel.
void RuloCtrl::RestartCurLevel(bool callFsm) {
    isLoadGame = false;
    curStep(0);
    for (int i = 0; i < static_cast<int>(nextNumbers.size()); ++i)
        if (RuloTarget* token = poolTarget.GetItemSafe(i)) token->PlayAnim("default");
    ClearNextInfo();
    auto reload = [this] {
        DiableNextitemsAnims();
        OnLoadLevel();
    };
    if (callFsm) SetState("OnRestart", reload);
    else reload();
}

void RuloCtrl::ClearNextInfo() {
    // A reference into the record, so clear() empties the record itself. The markers go first,
    // since these ids are the way to find their tiles.
    std::vector<int>& ids = CurNextGenernalInfos();
    if (curLevel)
        for (int id : ids)
            if (RuloTile* tile = TileOf(curLevel->GetElementSafe(id))) tile->SetNextInfo(0);
    ids.clear();
}

void RuloCtrl::DiableNextitemsAnims() {
    if (!curLevel) return;
    for (const RuloElement* cell : curLevel->realElements)
        if (RuloItem* item = ItemOf(cell)) item->pauseOnce = true;
}

std::string RuloCtrl::CurBoardText() const {
    if (!curLevel) return {};
    // While effects run, the cells are between two steps: a merge may have emptied some while the
    // queued numbers have not landed yet. A save taken then gets the last text at rest, so loading
    // it returns to the board before the move.
    if (isEffecting && !m_stepBoardText.empty()) return m_stepBoardText;
    return RuloBoardText::Save(*curLevel);
}

void RuloCtrl::StoreBoardText() {
    if (curLevel && IsEndless()) Data().SetLevelInfo(curLevel->name, CurBoardText());
}

// SECTION moves

void RuloCtrl::OnBeginMove(RuloItem* item) {
    if (IsUseBomb || !item || !curLevel) return;
    // Items left in the path mean that an earlier drag was not closed. The new drag is refused
    // rather than mixed into the old path.
    if (!curMoveList.empty()) {
        LogCtrl(1, "未知错误，请检测代码是否所有时候都清空了列表");
        return;
    }
    // Added before the loop, so that the start item counts as part of the path and does not get
    // "otherWait".
    AddItem(item);
    for (const RuloElement* cell : curLevel->realElements) {
        RuloItem* other = ItemOf(cell);
        if (other && !Contains(curMoveList, other)) other->PlayAnimIsNot("otherWait", {"die", "default"});
    }
    if (onBeginMove) onBeginMove();
}

void RuloCtrl::AddItem(RuloItem* item) {
    if (!item) return;
    if (Contains(curMoveList, item)) {
        LogCtrl(1, "检测代码：添加了重复的元素");
        return;
    }
    // The start of a drag is silent; the sound belongs to each cell added after it.
    if (!curMoveList.empty()) PlaySound("bearEgg", 1.0f);
    curMoveList.push_back(item);
    item->PlayAnim("holdStart");
    // Counted after the push, so the new head is at n - 1 and the cell behind it at n - 2. The
    // head shows what HeadNumber gives for this length and the cell it came from drops to 1. On
    // the second cell of a drag, n is 2 and the start cell itself begins to show 1.
    const int n = static_cast<int>(curMoveList.size());
    if (n > 1) {
        item->SetToMoveNumber(RuloPathRules::HeadNumber(StartNumber(), n));
        curMoveList[n - 2]->SetToMoveNumber(1);
    }
    ShowTip(item);
}

void RuloCtrl::OnEnterItem(RuloItem* item) {
    if (IsUseBomb || !CanInput() || curMoveList.empty() || !item || !curLevel) return;
    switch (RuloPathRules::OnEnter(*curLevel, PathCells(), item->curElement)) {
    case RuloPathStep::Add: AddItem(item); break;
    // `item` is the cell the pointer went back to, so what leaves the path is the current head and
    // not `item`.
    case RuloPathStep::StepBack: RemoveItem(curMoveList.back()); break;
    case RuloPathStep::NotAround:
    case RuloPathStep::InPath: PlayDisableSound(); break;
    case RuloPathStep::Blocked:
        PlayDisableSound();
        LogCtrl(2, "超出状态或者对象非空", item);
        break;
    }
}

void RuloCtrl::RemoveItem(RuloItem* item) {
    const auto found = std::find(curMoveList.begin(), curMoveList.end(), item);
    if (found == curMoveList.end()) {
        LogCtrl(1, "检测代码：删除没有的元素");
        return;
    }
    PlaySound("recollectEgg", 1.0f);
    // Read before the erase: if the removed item were the first, StartNumber would afterwards look
    // at another cell, or return 0 for an empty path.
    const int startNumber = StartNumber();
    curMoveList.erase(found);
    item->SetToDefaultNumber();
    if (curMoveList.empty()) return;
    RuloItem* head = curMoveList.back();
    // This cell has shown 1 since the path moved on from it. Being the head again, it gets the
    // number for the shorter length.
    head->SetToMoveNumber(RuloPathRules::HeadNumber(startNumber, static_cast<int>(curMoveList.size())));
    ShowTip(head);
}

void RuloCtrl::OnEndMove(RuloItem* item) {
    if (IsUseBomb) return;
    switch (RuloPathRules::OnRelease(PathCells(), item ? item->curElement : nullptr)) {
    case RuloPathRelease::None: LogCtrl(2, "结束拖动，不需要做任何事"); break;
    case RuloPathRelease::Cancel:
        LogCtrl(2, item ? "取消操作，最终确定的对象不一致或者没有拖动选择其它对象" : "结束拖动了,重置所有？");
        ResetItems();
        break;
    // The path and the numbers shown on it stay as they are; in contrast to Cancel, nothing is
    // reset.
    case RuloPathRelease::Keep: LogCtrl(2, "放置失败，最终坐标不是空坐标"); break;
    case RuloPathRelease::Place:
        MatchItems();
        // Walks the board and not the path, because without a graph state the merge can already
        // have run through and emptied curMoveList. "holdStart" is in the list here because the
        // dragged cells are released too.
        if (curLevel)
            for (const RuloElement* cell : curLevel->realElements)
                if (RuloItem* view = ItemOf(cell)) view->PlayAnimIs("otherRelease", {"otherWait", "holdStart"});
        HideTip();
        LogCtrl(2, "结束拖动，放置");
        break;
    }
}

void RuloCtrl::ResetItems() {
    for (RuloItem* item : curMoveList) item->SetToDefaultNumber();
    // Has to run before the list is cleared, because it tells waiting cells from dragged ones by
    // looking in curMoveList.
    OtherRelease();
    curMoveList.clear();
    HideTip();
}

void RuloCtrl::OtherRelease() {
    if (!curLevel) return;
    for (const RuloElement* cell : curLevel->realElements) {
        RuloItem* view = ItemOf(cell);
        if (view && !Contains(curMoveList, view)) view->PlayAnimIs("otherRelease", {"otherWait"});
    }
}

void RuloCtrl::MatchItems() {
    CurMergeList.clear();
    if (!curLevel || curMoveList.size() < 2) return;
    // Planned before any number is written. The head takes its number a few lines below, and a
    // plan made after that would read a changed board.
    const RuloMergePlan plan = RuloMergeRules::PlanMerge(*curLevel, PathCells());
    RuloItem* head = curMoveList.back();
    if (plan.HeadTakesNumber()) {
        head->SetNumberToMark();
        LogCtrl(2, "新加了一个数量");
    }
    // From here CurBoardText answers with the text at rest, until the closing step lowers the flag
    // again.
    isEffecting = true;
    if (plan.MergesOnes()) {
        CurMergeList = ItemsOf(plan.group1);
        MergeItems(CurMergeList, 1);
        LogCtrl(1, "找到相同元素 1 共" + std::to_string(CurMergeList.size()) + "个 " + JoinLogs(CurMergeList));
    } else if (plan.StartTakesOne()) {
        if (RuloItem* start = ItemOf(plan.group1.front())) start->SetNumber(1);
    }
    // The two merges run one after the other, each with its own "OnMerge" state: first the ones,
    // then the group around the head. Both use CurMergeList, so the second group is filled in
    // after the first state has called back. `plan` is captured by value, since this method has
    // returned by then. When the head does not merge, the second state is skipped.
    SetState("OnMerge", [this, plan] {
        if (!plan.MergesHead()) {
            OnMergeDone();
            return;
        }
        CurMergeList = ItemsOf(plan.groupM);
        MergeItems(CurMergeList, plan.headNumber);
        LogCtrl(2, "找到相同元素 " + std::to_string(plan.headNumber) + " 共" + std::to_string(CurMergeList.size()) +
                       "个" + JoinLogs(CurMergeList));
        SetState("OnMerge", [this] { OnMergeDone(); });
    });
}

std::vector<RuloItem*> RuloCtrl::FindNearSame(const std::vector<RuloItem*>& source, int num) {
    // Without a level there is nothing to search, and the source comes back unchanged.
    if (!curLevel) return source;
    return ItemsOf(RuloMergeRules::FindNearSame(*curLevel, CellsOf(source), num));
}

void RuloCtrl::MergeItems(const std::vector<RuloItem*>& items, int num) {
    // Scores and merge counts are kept in endless mode alone. The same group score goes to the
    // game and to the running total: with a game score of 40 and a group worth 12, the game shows
    // 52 and the total grows by 12.
    if (IsEndless()) {
        const int count = static_cast<int>(items.size());
        const int score = RuloMergeRules::GroupScore(num, count);
        CurScore(CurScore() + score);
        Data().TotalScore(Data().TotalScore() + score);
        Data().AddLevelMergeInfo(num, count);
        Data().AddHisMergeInfo(num, count);
    }
    // Without a graph state to clear them, the pieces go at once.
    if (!HasFsmState("OnMerge"))
        for (RuloItem* item : items) item->DoTriggerAndEffect();
    LogCtrl(2, "合并元素");
}

// Both ways through MatchItems end here. The path is given up and the spawn turn follows after
// targetFlyDelay; being guarded, it does not start if the game is reloaded in between.
void RuloCtrl::OnMergeDone() {
    curMoveList.clear();
    Launch::LaunchAfterRealTime(this, targetFlyDelay, Guard([this] { CheckFlow(); }));
}

void RuloCtrl::ShowDieFx(RuloItem* item) {
    // Without a template there is no effect to show, and the pool is not asked for one.
    if (!item || !poolDieFx.item01) return;
    if (QvTool::DeactivePoolItem* fx = poolDieFx.GetNextItem(true))
        fx->transform()->SetPosition(item->transform()->position());
}

// SECTION spawn turn

void RuloCtrl::GenernalNumList() {
    genernalList = curLevel ? RuloSpawnRules::GenernalNumList(*curLevel) : std::vector<RuloElement*>{};
    LogCtrl(2, "找到" + std::to_string(genernalList.size()) + "个空对象");
}

// Plays one spawn turn. The whole plan is fixed at the start, even though with isFly the numbers
// land later. Number i sets off after i * genernalDisTime: at 0.2 seconds apart, three numbers
// start at 0, 0.2 and 0.4. Without isFly everything, including the closing step, happens before
// this returns.
void RuloCtrl::CheckFlow(bool isFly) {
    if (!curLevel) return;
    GenernalNumList();
    isEffecting = true;
    m_soundPick = -1;
    const RuloSpawnPlan plan = RuloSpawnRules::PlanSpawn(*curLevel, nextNumbers, CurNextGenernalInfos());
    // Both values outlive this call. targetIndex tells GetFailedTargets where to begin, and the
    // cells left over are what ClosingStep tests for room and draws the next announcements from.
    targetIndex = plan.targetIndex;
    genernalList = plan.freeCells;
    for (const RuloSpawnPlacement& placement : plan.placements) {
        if (!isFly) {
            // The number goes through the view when there is one, so that the picture changes with
            // it. A cell without a view is written directly, which keeps the board complete.
            if (RuloItem* view = ItemOf(placement.cell)) {
                view->SetNumber(placement.num);
                view->PlayAnim("bear");
            } else {
                placement.cell->Number(placement.num);
            }
            continue;
        }
        Launch::LaunchAfterGameTime(this, genernalDisTime * static_cast<float>(placement.index), Guard([this, placement] {
            RuloItem* view = ItemOf(placement.cell);
            const std::string sound = QvTool::QvExtension::GetRandom(flySoundNames, m_soundPick);
            LogCtrl(2, "生成新数：在" + placement.cell->ToLog() + "处生成" + std::to_string(placement.num) + " （" +
                           std::to_string(placement.cell->Number()) + "）");
            RuloTarget* token = Token(placement.index);
            if (token && view) {
                // The queue is the truth: a token not refreshed since the queue was set still lands it.
                token->lastNum = placement.num;
                // The flight goes on after this callback has returned, beyond the reach of its
                // guard. It therefore gets its own test of whether the game it started in is still
                // running.
                token->FlyToTarget(view, targetFlyTime, sound,
                                   [self = Engine::Ref<RuloCtrl>(this), number = gameNumber] {
                                       return self && self->IsCurrentGame(number);
                                   });
            } else if (view) {
                view->SetNumber(placement.num);
                view->PlayAnim("bear");
            } else {
                placement.cell->Number(placement.num);
            }
        }));
    }
    if (plan.Failed()) {
        // The loss waits for the moment the number without a cell would have set off: with
        // failedIndex 2 and 0.2 seconds between numbers, that is 0.4 seconds. The return below
        // skips the closing step, so the queue stays as it was.
        Launch::LaunchAfterGameTime(this, genernalDisTime * static_cast<float>(plan.failedIndex), Guard([this] {
            LogCtrl(1, "Failed! 没有足够的生成空间");
            OnFailed();
        }));
        return;
    }
    LogCtrl(2, "随机取得位置生成并开始下一回合");
    if (isFly) {
        // One interval longer than the last flight needs. With three numbers, 0.2 seconds apart
        // and 0.5 in the air, the last one sets off at 0.4 and lands at 0.9, and the closing step
        // comes at 1.1.
        const float closing = targetFlyTime + genernalDisTime * static_cast<float>(nextNumbers.size());
        Launch::LaunchAfterGameTime(this, closing, Guard([this] { ClosingStep(); }));
    } else {
        ClosingStep();
    }
}

// Ends a turn in which every number found a cell. The room test comes first, because the draw
// takes cells out of genernalList. Draw and refresh come before the save, so the stored board
// includes both.
void RuloCtrl::ClosingStep() {
    if (!CheckFlowWithFull()) {
        OnFailed();
        return;
    }
    GenernalNumbersAndNextTiles();
    RefreshRules();
    isEffecting = false;
    if (!IsEndless()) {
        bool failed = false;
        if (CheckFlowFinished(failed)) OnFinishLevel();
        else if (failed) OnFailed();
        else LogCtrl(1, "关卡未完成，等待操作");
    } else {
        m_stepBoardText = RuloBoardText::Save(*curLevel);
        Data().SetLevelInfo(curLevel->name, m_stepBoardText);
    }
    // Counted last. With curStep at 4, the refresh rules run for step 5, CheckFlowFinished still
    // tests with 4, and then the counter becomes 5.
    curStep(curStep() + 1);
}

// Returns true when there is room to go on and false when the board is full. It looks at the cells
// left over from the plan, so it is meaningful after CheckFlow has filled genernalList.
bool RuloCtrl::CheckFlowWithFull() {
    if (!genernalList.empty()) return true;
    LogCtrl(1, "游戏结束，位置已经生成满了");
    return false;
}

bool RuloCtrl::CheckFlowFinished(bool& failed) {
    // Cleared first, so that without a level the caller sees neither a finish nor a loss.
    failed = false;
    return curLevel && curLevel->CheckFinish(curStep(), failed);
}

void RuloCtrl::OnFinishLevel() {
    LogCtrl(1, "关卡完成，设置State");
    // ClosingStep has just lowered the flag; it goes up again because the board is not handed back
    // to the player here.
    isEffecting = true;
    SetState("OnFinishLevel", [this] { LogCtrl(1, "OnLevelFinished : 由Fsm进行流程连接"); });
}

void RuloCtrl::GenernalNumbersAndNextTiles() {
    if (!curLevel) return;
    const RuloNextDraw draw = RuloSpawnRules::DrawNext(*curLevel, genernalList);
    nextNumbers = draw.numbers;
    // Needs the ids of the old announcement to find the markers, so it has to run before the
    // record is overwritten below.
    ClearNextInfo();
    // The announced cells go into the record at once, so a save taken at this step carries them; only
    // the tokens and markers appear one after the other.
    CurNextGenernalInfos() = draw.announcedIds;
    for (int i = 0; i < static_cast<int>(nextNumbers.size()); ++i) {
        const int num = nextNumbers[i];
        // 0 stands for no announced cell. With three numbers and two announced ids, the third
        // number gets 0: its token is refreshed, but no tile is marked.
        const int id = i < static_cast<int>(draw.announcedIds.size()) ? draw.announcedIds[i] : 0;
        // Number and id are captured by value, so each delay shows what was drawn here even if the
        // queue changes later. The factor i + 1 makes the first token wait as well: a delay of 0.1
        // gives 0.1, 0.2 and 0.3.
        Launch::LaunchAfterRealTime(this, targetBearDelay * static_cast<float>(i + 1), Guard([this, i, num, id] {
            if (RuloTarget* token = Token(i)) token->Refresh(num);
            if (id == 0 || !curLevel) return;
            if (RuloTile* tile = TileOf(curLevel->GetElementSafe(id))) tile->SetNextInfo(num);
        }));
    }
    // Stored as the counterpart of the announced ids; LoadNumbers reads both back to rebuild the
    // queue.
    Data().LevelTargetInfo(nextNumbers);
}

// Restores the queue from the record instead of drawing one, so a resumed game goes on with the
// numbers and cells already announced. Nothing is written back. As in the draw, an id of 0 leaves
// the tiles alone.
void RuloCtrl::LoadNumbers() {
    nextNumbers = Data().LevelTargetInfo();
    const std::vector<int> ids = CurNextGenernalInfos();
    for (int i = 0; i < static_cast<int>(nextNumbers.size()); ++i) {
        const int num = nextNumbers[i];
        const int id = i < static_cast<int>(ids.size()) ? ids[i] : 0;
        Launch::LaunchAfterEndOfFrame(this, Guard([this, i, num, id] {
            if (RuloTarget* token = Token(i)) token->Refresh(num);
            if (id == 0 || !curLevel) return;
            if (RuloTile* tile = TileOf(curLevel->GetElementSafe(id))) tile->SetNextInfo(num);
        }));
    }
    onCurScoreChange.Invoke(CurScore());
    // OnFailed stores the lost board too, so a loaded one may be full. With no free cell left the
    // game counts as lost again after a second, and the player is not left on a finished board.
    Launch::LaunchAfterGameTime(this, 1.0f, Guard([this] {
        GenernalNumList();
        if (genernalList.empty()) OnFailed();
    }));
}

std::vector<RuloTarget*> RuloCtrl::GetFailedTargets() {
    std::vector<RuloTarget*> tokens;
    // Works while nextNumbers is still the queue that CheckFlow set targetIndex for. A turn lost
    // for lack of cells draws no new queue, so the two still match then. With three numbers and
    // targetIndex 1, tokens 1 and 2 are returned.
    for (int index : RuloSpawnRules::GetFailedTargets(targetIndex, static_cast<int>(nextNumbers.size())))
        if (RuloTarget* token = Token(index)) tokens.push_back(token);
    return tokens;
}

void RuloCtrl::RefreshRules() {
    if (!curLevel) return;
    // The step is counted at the end of ClosingStep, after this has run, so the rules are asked
    // for the step about to begin.
    const int step = curStep() + 1;
    for (RuloElement* cell : curLevel->RefreshRules(step)) {
        RuloItem* view = ItemOf(cell);
        if (view) view->RefreshState();
        LogCtrl(1,
                "刷新了一个" + std::string(Engine::EnumName(cell->State())) + " 在" + cell->ToLog() + ", 当前步数" +
                    std::to_string(step),
                view);
    }
}

// SECTION bombs

void RuloCtrl::SetUseBomb(bool isUse) {
    IsUseBomb = isUse;
    if (isUse) {
        // A drag in progress has to be dropped here. In bomb mode OnEndMove returns at once, so
        // the path would stay filled and OnBeginMove would refuse the next drag.
        if (IsMoveing()) ResetItems();
        // Busy until the graph has brought up bomb mode; the continuation then lowers the flag so
        // that a cell can be chosen.
        isEffecting = true;
        SetState("OnUseBomb", [this] {
            isEffecting = false;
            LogCtrl(1, "可以使用炸弹");
        });
    } else {
        isEffecting = false;
        SetState("OnUnuseBomb", [this] { LogCtrl(1, "使用炸弹相关已经隐藏"); });
    }
}

void RuloCtrl::OnClickItem(RuloItem* item) {
    if (!IsUseBomb || !item || !item->HasCell()) return;
    SetUseBomb(false);
    // Must follow SetUseBomb(false), which lowers this flag. The board stays busy from the choice
    // of the cell until the blast has run the continuation below.
    isEffecting = true;
    if (onUseBomb) onUseBomb();
    // The bomb is paid for in the continuation, at the blast and not at the click, so a game
    // reloaded in between costs none.
    CreateBomb(item, [this] {
        Data().BombCount(Data().BombCount() - 1);
        onNeedSave.Invoke();
        // Lowered before the check, because on an emptied map CheckEmptyMap starts a spawn turn
        // that raises the flag again. The other way round, that turn would run with the board
        // marked as free.
        isEffecting = false;
        CheckEmptyMap();
    });
}

void RuloCtrl::CreateBomb(RuloItem* item, std::function<void()> cb) {
    if (!item) return;
    // Stored before the drop starts, since without a graph the cell can turn into a bomb within
    // the call below. There is one slot, so a second bomb replaces a continuation still waiting.
    // Without an item `cb` is dropped uncalled.
    bombCallback = Guard(std::move(cb));
    bombCallbackCell = item->curElement;
    if (bombScript) bombScript->Genernal(item, nullptr);
    else item->SetState(RuloState::Bomb, 1);
}

void RuloCtrl::OnStateTrigger(RuloItem* item, RuloState state) {
    if (!item || !item->curElement) return;
    LogCtrl(1,
            "--状态" + std::string(Engine::EnumName(state)) + "被触发，参数" +
                std::to_string(item->curElement->StateParam()) + " 现在状态" +
                std::string(Engine::EnumName(item->curElement->State())),
            item);
    if (state == RuloState::Ice) {
        PlaySound("unlock", 1.0f);
    } else if (state == RuloState::Bomb) {
        PlaySound("explode", 1.0f);
        // The sound comes at once and the blast on the neighbours after bombAroundDelay. The view
        // is held by reference and tested, because it may be gone by then.
        Launch::LaunchAfterGameTime(this, bombAroundDelay, Guard([this, view = Engine::Ref<RuloItem>(item)] {
            if (view) OnBomb(view.Get());
        }));
    }
}

void RuloCtrl::OnBomb(RuloItem* item) {
    if (!item || !item->curElement || !curLevel) return;
    // The targets are collected before the first one is triggered, so changes made by one trigger
    // do not alter who else is hit.
    const std::vector<RuloElement*> targets = RuloBombRules::BlastTargets(*curLevel, item->curElement);
    for (RuloItem* view : ItemsOf(targets)) view->DoTriggerBomb();
    if (!targets.empty()) PlaySound("explode", 1.0f);
    // The continuation belongs to the blast of the cell the bomb was dropped on, not to a chain
    // blast still pending from an earlier bomb.
    if (bombCallback && item->curElement == bombCallbackCell) {
        // Taken out and cleared before the call. The continuation may lead to another CreateBomb,
        // and clearing afterwards would wipe out what that had just stored.
        std::function<void()> callback = std::move(bombCallback);
        bombCallback = nullptr;
        bombCallbackCell = nullptr;
        callback();
    }
    if (onBombExplode) onBombExplode();
}

// A bomb can clear the last numbers and leave nothing to drag, so a spawn turn is started to keep
// the game going.
void RuloCtrl::CheckEmptyMap() {
    if (curLevel && RuloBombRules::IsEmptyMap(*curLevel)) CheckFlow();
}

// SECTION failure and revive

void RuloCtrl::OnFailed() {
    isFailed = true;
    // The lost board is saved as it stands, so that reopening it leads back to the loss through
    // the check in LoadNumbers. isFailed also makes the next OnLoadLevel flip the board.
    if (curLevel && IsEndless()) {
        m_stepBoardText = RuloBoardText::Save(*curLevel);
        Data().SetLevelInfo(curLevel->name, m_stepBoardText);
    }
    if (CanRevive()) OnWaitFailed();
    else OnFailedDone();
}

// Needs a panel that implements IRevivePanel, a reward that can be shown and a revive left. With
// allowReviveCount 1 the first loss compares 0 < 1 and offers one; OnRevive raises the count, so
// the second loss does not.
bool RuloCtrl::CanRevive() const {
    return dynamic_cast<IRevivePanel*>(revivePanel.Get()) && canShowReward && canShowReward() &&
           CurReviveCount() < allowReviveCount;
}

void RuloCtrl::OnWaitFailed() {
    IRevivePanel* panel = dynamic_cast<IRevivePanel*>(revivePanel.Get());
    if (!panel) {
        OnFailedDone();
        return;
    }
    // Both answers are guarded, so a panel answered after the game was reloaded has no effect.
    panel->Init(Guard([this] { OnRevive(); }), Guard([this] { OnFailedDone(); }));
}

void RuloCtrl::OnFailedDone() {
    SetState("OnFailed", [this] {
        LogCtrl(1, "游戏失败");
        if (IsEndless()) {
            OnEndLessDone();
            DoJumpLoop(0);
        }
        // Called through a copy, because the callback may start a new game, which assigns onFailed
        // while the old function is still running.
        const std::function<void()> failed = onFailed;
        if (failed) failed();
    });
}

void RuloCtrl::OnEndLessDone() {
    // Copied into fields of their own, since the next fresh game sets CurScore back to 0.
    lastScore = CurScore();
    lastWasBest = Data().OnEndlessDone(lastScore);
    lastMergeInfo = Data().LevelMergeInfo();
    // The best-score displays follow a new best at once, not only at the next game's start.
    if (lastWasBest) onHighestScoreChange.Invoke(lastScore);
}

void RuloCtrl::OnRevive() {
    CurReviveCount(CurReviveCount() + 1);
    SetState("OnRevive", [this] {
        std::vector<Engine::Ref<RuloItem>> victims;
        // Kept as references and not as raw pointers, because they have to last through
        // destoryItemDelay and the staggered clearing after it.
        for (RuloItem* item : GetRandomNumItems(destoryItemsWithRevive)) victims.emplace_back(item);
        Launch::LaunchAfterGameTime(this, destoryItemDelay, Guard([this, victims] { ReviveClear(victims); }));
    });
}

// Clears the chosen items one by one and then drops the bomb. With three items 0.1 seconds apart
// they go at 0, 0.1 and 0.2, and the bomb follows at 0.3. Without any items the bomb comes with no
// extra delay.
void RuloCtrl::ReviveClear(const std::vector<Engine::Ref<RuloItem>>& victims) {
    for (std::size_t i = 0; i < victims.size(); ++i) {
        Launch::LaunchAfterGameTime(this, destoryItemDisTime * static_cast<float>(i), Guard([view = victims[i]] {
            if (view) view->OnMerge();
        }));
    }
    Launch::LaunchAfterGameTime(this, destoryItemDisTime * static_cast<float>(victims.size()),
                                Guard([this] { ReviveBomb(); }));
}

void RuloCtrl::ReviveBomb() {
    if (!curLevel) return;
    // Chosen after the items are gone, so the score reflects the board as it is now and not as it
    // was at the loss.
    const RuloBombTarget target = RuloReviveRules::FindBombTarget(*curLevel);
    auto revived = [this] {
        isFailed = false;
        isEffecting = true;
        // Runs the spawn turn again with the current queue. A turn lost for lack of cells did not
        // draw a new one, so those same numbers are tried again in the space that was cleared.
        Launch::LaunchAfterGameTime(this, 1.0f, Guard([this] { CheckFlow(); }));
    };
    RuloItem* view = ItemOf(target.cell);
    // With no cell to bomb, the game goes on without a blast; otherwise the same continuation
    // waits for it.
    if (!view) {
        revived();
        return;
    }
    LogCtrl(1, "最终选中的炸弹为 " + target.cell->ToLog() + " 周围有 " + std::to_string(target.score) + " 个元素");
    CreateBomb(view, revived);
}

std::vector<RuloItem*> RuloCtrl::GetRandomNumItems(int count) {
    if (!curLevel) return {};
    return ItemsOf(RuloReviveRules::GetRandomNumItems(*curLevel, count));
}

// SECTION waves

void RuloCtrl::FlipAll(std::function<void()> flipDone, bool callState) {
    if (!curLevel) return;
    isEffecting = true;
    if (!centerElement) centerElement = curLevel->GetElementSafe((curLevel->row + 1) / 2, (curLevel->colume + 1) / 2);
    if (!centerElement) return;
    FlipTiles({centerElement});
    int rings = 0;
    // Rings are asked for until one comes back empty, which ends the loop for any board size. Ring
    // r starts after r * flipDelay, and `rings` keeps the last one that had cells.
    for (int r = 1;; ++r) {
        std::vector<RuloElement*> ring = curLevel->GetCircleElements(centerElement, r);
        if (ring.empty()) break;
        rings = r;
        Launch::LaunchAfterGameTime(this, flipDelay * static_cast<float>(r),
                                    Guard([this, ring = std::move(ring)] { FlipTiles(ring); }));
    }
    // The start of the last ring plus its full turn. Three rings at a flipDelay of 0.1 and a
    // flipTime of 0.4 end at 0.7 seconds.
    Launch::LaunchAfterGameTime(this, flipDelay * static_cast<float>(rings) + flipTime,
                                Guard([this, flipDone = std::move(flipDone), callState] {
                                    if (callState) SetPlainState("OnFlipDone");
                                    if (flipDone) flipDone();
                                }));
    LogCtrl(2, "Filp Done " + std::to_string(rings + 1));
}

void RuloCtrl::FlipTiles(const std::vector<RuloElement*>& eles) {
    // Only the emptying belongs to a game; the turn itself always completes.
    auto atEdge = [self = Engine::Ref<RuloCtrl>(this), number = gameNumber](const std::vector<FlipView>& flipped) {
        if (!self || !self->IsCurrentGame(number)) return;
        for (const FlipView& f : flipped) {
            if (f.view) {
                // The change happens at 90 degrees, with the view seen edge on, so the number is
                // not seen to jump. Outside endless mode the cells keep their numbers.
                if (self->IsEndless()) f.view->SetNumber(0);
                f.view->PlayAnim("default");
            }
            if (f.tile) f.tile->SetNextInfo(0);
        }
    };
    auto eachBackStep = [](const std::vector<FlipView>& flipped) {
        for (const FlipView& f : flipped)
            if (f.view) f.view->SetToDefaultNumber();
    };
    TurnOver(eles, atEdge, eachBackStep);
}

// Turns the views in two halves, from 0 to 90 degrees and back to 0. `atEdge` runs once between
// them and `eachBackStep` on each update of the second half. The views are collected up front, so
// the same ones are turned all the way through.
void RuloCtrl::TurnOver(const std::vector<RuloElement*>& cells, FlipStep atEdge, FlipStep eachBackStep) {
    std::vector<FlipView> flipped;
    for (const RuloElement* cell : cells) flipped.push_back({Engine::Ref<RuloItem>(ItemOf(cell)), Engine::Ref<RuloTile>(TileOf(cell))});
    const float half = flipHalfTime();
    auto turn = [](const std::vector<FlipView>& list, float angle) {
        for (const FlipView& f : list) {
            if (f.view) f.view->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f, angle, 0.0f));
            if (f.tile) f.tile->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f, angle, 0.0f));
        }
    };
    // A half of 0 counts as finished, which avoids dividing by zero. With a half of 0.2, a time of
    // 0.05 gives 0.25, so the first half stands at 22.5 degrees and the second at 67.5.
    auto progress = [half](float t) { return half > 0.0f ? std::clamp(t / half, 0.0f, 1.0f) : 1.0f; };
    // The turn always completes, so no view is left on its edge.
    Launch::LaunchForGameTime(this, half, [self = Engine::Ref<RuloCtrl>(this), flipped, half, turn, progress,
                                           atEdge = std::move(atEdge), eachBackStep = std::move(eachBackStep)](float t) {
        turn(flipped, 90.0f * progress(t));
        if (t < half) return;
        if (atEdge) atEdge(flipped);
        Launch::LaunchForGameTime(self, half, [flipped, half, turn, progress, eachBackStep](float t2) {
            // The end is set to exactly 0 and not computed, so no rounding rest stays in the
            // rotation.
            turn(flipped, t2 >= half ? 0.0f : 90.0f * (1.0f - progress(t2)));
            if (eachBackStep) eachBackStep(flipped);
        });
    });
}

// Moves the jump outward ring by ring, beginning with the centre at index 0. Each "OnJump" state
// calls back, makes its ring jump and enters the state again for the next, so the graph sets the
// pace. The first empty ring, or a missing level or centre, ends the wave with "OnLoadCore".
void RuloCtrl::DoJumpLoop(int index) {
    SetState("OnJump", [this, index] {
        std::vector<RuloElement*> cells;
        if (curLevel && centerElement)
            cells = index == 0 ? std::vector<RuloElement*>{centerElement} : curLevel->GetCircleElements(centerElement, index);
        if (cells.empty()) {
            SetPlainState("OnLoadCore");
            return;
        }
        JumpItems(cells);
        DoJumpLoop(index + 1);
    });
}

void RuloCtrl::JumpItems(const std::vector<RuloElement*>& eles) {
    for (const RuloElement* cell : eles) {
        if (RuloItem* view = ItemOf(cell)) view->PlayAnimIsNotNoRecord("jump", {"die", "default"});
        if (RuloTile* tile = TileOf(cell)) tile->PlayAnim("jump");
    }
}

void RuloCtrl::Reflect(Engine::Reflector<RuloCtrl>& r) {
    ReflectPanel(r);
    // FlipAll is overloaded, so its entry below needs the cast to pick the form without
    // parameters.
    r.Field("poolTile", &RuloCtrl::poolTile)
        .Field("tCenterOffset", &RuloCtrl::tCenterOffset)
        .Field("layoutGroupTileParent", &RuloCtrl::layoutGroupTileParent)
        .Field("poolTileLayoutGroup", &RuloCtrl::poolTileLayoutGroup)
        .Field("layoutGroupItemParent", &RuloCtrl::layoutGroupItemParent)
        .Field("poolItemLayoutGroup", &RuloCtrl::poolItemLayoutGroup)
        .Field("isLeftMode", &RuloCtrl::isLeftMode)
        .Field("IndentedLeft", &RuloCtrl::IndentedLeft)
        .Field("poolTarget", &RuloCtrl::poolTarget)
        .Field("targetBearDelay", &RuloCtrl::targetBearDelay)
        .Field("targetFlyDelay", &RuloCtrl::targetFlyDelay)
        .Field("targetFlyTime", &RuloCtrl::targetFlyTime)
        .Field("tipScript", &RuloCtrl::tipScript)
        .Field("bombScript", &RuloCtrl::bombScript)
        .Field("bombAroundDelay", &RuloCtrl::bombAroundDelay)
        .Field("poolDieFx", &RuloCtrl::poolDieFx)
        .Field("goScore", &RuloCtrl::goScore)
        .Field("revivePanel", &RuloCtrl::revivePanel)
        .Field("allowReviveCount", &RuloCtrl::allowReviveCount)
        .Field("destoryItemsWithRevive", &RuloCtrl::destoryItemsWithRevive)
        .Field("destoryItemDelay", &RuloCtrl::destoryItemDelay)
        .Field("destoryItemDisTime", &RuloCtrl::destoryItemDisTime)
        .Field("fsmCtrl", &RuloCtrl::fsmCtrl)
        .Field("genernalDisTime", &RuloCtrl::genernalDisTime)
        .Field("flipTime", &RuloCtrl::flipTime)
        .Field("flipDelay", &RuloCtrl::flipDelay)
        .Method("FlipAll", static_cast<void (RuloCtrl::*)()>(&RuloCtrl::FlipAll))
        .Method("JumpMap", &RuloCtrl::JumpMap)
        .Method("ToggleUseBomb", &RuloCtrl::ToggleUseBomb)
        .Method("ToNextLevel", &RuloCtrl::ToNextLevel)
        .Method("RestartCurLevel", &RuloCtrl::RestartCurLevel);
    ReflectGuide(r);
}

}  // namespace Rulo
