#pragma once
// PuzzlePanel4<TPanel, TLevel, TElement, TItem>: a level panel that shows one item view per grid
// position. TLevel is a grid of TElement cells (_SObj_BaseGrid1<TElement>, 1-based row and colume),
// TItem a PuzzleItemBase<TElement>.
//
// Item (row, colume) is pool item (row - 1) x colume count + (colume - 1). A level load hides every
// item, then takes (and shows) the item of each position of the level and hands it the cell there
// through OnItemInit (nullptr where the grid holds no cell); items beyond the level stay hidden
// spares. Main thread only.

#include <string>

#include "Engine/UI/GridLayoutGroup.h"
#include "QvSystem/Puzzle/PuzzlePanel2.h"
#include "QvTools/Pool/BehaviourPool.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvPuzzle {

template <class TPanel, class TLevel, class TElement, class TItem>
class PuzzlePanel4 : public PuzzlePanel2<TPanel, TLevel> {
public:
    /// The item views; the template comes from scene data.
    class ItemPool : public QvTool::BehaviourPool<TItem> {};

    ItemPool itemPool;

    /// The pool index of (row, col): col + colume count x (row - 1) - 1; -1 without a level.
    int GetIndex(int row, int col) const;
    /// The item shown for (row, col); nullptr outside the current level (or without one) and when
    /// the pool does not hold that index.
    TItem* GetItem(int row, int col);
    /// GetItem(element's row, element's colume); nullptr for nullptr.
    TItem* GetItem(const TElement* element) { return element ? GetItem(element->row, element->colume) : nullptr; }

    using PuzzlePanelBase::SetGridLayout;
    /// Sets `grid` to the current level's colume count; logs "Grid is null!" for nullptr. Nothing
    /// more without a level.
    void SetGridLayout(Engine::GridLayoutGroup* grid);
    /// The level's Deserialization(text): false (no cell changed) for a malformed text or nullptr.
    bool ParseLevel(TLevel* level, const std::string& LevelInfos) { return level && level->Deserialization(LevelInfos); }

    /// Selects the pool's centre item, or the item nearest to the pointer (see PuzzlePanelBase).
    TItem* DoCenterSelection() { return PuzzlePanelBase::DoCenterSelection(itemPool); }
    TItem* DoRecentSelection() { return PuzzlePanelBase::DoRecentSelection(itemPool); }
    /// DoRecentSelection().
    virtual void DoDefaultSelection() { DoRecentSelection(); }

    /// PuzzlePanel2's fields, then "itemPool".
    template <class S>
    static void ReflectPanel(Engine::Reflector<S>& r) {
        PuzzlePanel2<TPanel, TLevel>::ReflectPanel(r);
        r.Field("itemPool", &PuzzlePanel4::itemPool);
    }

protected:
    void OnLoadLevel() override;
    /// Shows `element` (nullptr where the grid has no cell) on `item`.
    virtual void OnItemInit(TItem* item, TElement* element) = 0;
};

template <class TPanel, class TLevel, class TElement, class TItem>
int PuzzlePanel4<TPanel, TLevel, TElement, TItem>::GetIndex(int row, int col) const {
    if (!this->curLevel) return -1;
    return col + this->curLevel->colume * (row - 1) - 1;
}

template <class TPanel, class TLevel, class TElement, class TItem>
TItem* PuzzlePanel4<TPanel, TLevel, TElement, TItem>::GetItem(int row, int col) {
    TLevel* level = this->curLevel.Get();
    // Checked per axis: (r, colume + 1) would otherwise give the item of (r + 1, 1).
    if (!level || row < 1 || row > level->row || col < 1 || col > level->colume) return nullptr;
    return itemPool.GetItemSafe(GetIndex(row, col));
}

template <class TPanel, class TLevel, class TElement, class TItem>
void PuzzlePanel4<TPanel, TLevel, TElement, TItem>::SetGridLayout(Engine::GridLayoutGroup* grid) {
    if (grid && !this->curLevel) return;
    PuzzlePanelBase::SetGridLayout(grid, grid ? this->curLevel->colume : 0);
}

template <class TPanel, class TLevel, class TElement, class TItem>
void PuzzlePanel4<TPanel, TLevel, TElement, TItem>::OnLoadLevel() {
    itemPool.HideAll();
    TLevel* level = this->curLevel.Get();
    if (!level) return;
    const int columes = level->colume;
    for (int row = 1; row <= level->row; ++row) {
        for (int col = 1; col <= columes; ++col) {
            TItem* item = itemPool.GetItem((row - 1) * columes + (col - 1), true);
            if (item) OnItemInit(item, level->GetElementSafe(row, col));
        }
    }
    if (PuzzlePanelBase::IsGamepad() && this->moveCursorOnGamePadLoad) {
        QvTool::QvExtension::LaunchAfterFrames(this, 2, [self = Engine::Ref<PuzzlePanel4>(this)] {
            if (self) self->DoDefaultSelection();
        });
    }
}

}  // namespace QvPuzzle
