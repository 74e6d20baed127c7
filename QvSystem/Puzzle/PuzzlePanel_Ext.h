#pragma once
// PuzzlePanel_Ext<TPanel, TLevel, TElement, TItem>: the item panel a game closes its panel family
// with. Each item is refreshed with its cell on a level load, and the items around an item follow
// the grid's own neighbour order (six on a hex grid).
//
//     class Board;
//     using BoardPanel = PuzzlePanel_Ext<Board, BoardLevel, BoardCell, BoardItem>;
//     class Board : public BoardPanel {
//         ENGINE_TYPE(Board, "Game.Board", BoardPanel)
//         static void Reflect(Engine::Reflector<Board>& r) { ReflectPanel(r); }
//     };
//
// Main thread only.

#include <algorithm>
#include <vector>

#include "QvSystem/Puzzle/PuzzlePanel4.h"

namespace QvPuzzle {

template <class TPanel, class TLevel, class TElement, class TItem>
class PuzzlePanel_Ext : public PuzzlePanel4<TPanel, TLevel, TElement, TItem> {
public:
    /// The items at the current level's neighbours of the item's cell, in the grid's neighbour
    /// order, leaving out positions without an item. Empty without a level, item or cell.
    std::vector<TItem*> FindAroundItems(const TItem* item);
    /// FindAroundItems(item) without the items listed in `repeatList` (nullptr: none left out).
    std::vector<TItem*> FindAroundItemsBut(const TItem* item, const std::vector<TItem*>* repeatList);

protected:
    /// item->Refresh(element).
    void OnItemInit(TItem* item, TElement* element) override { item->Refresh(element); }
};

template <class TPanel, class TLevel, class TElement, class TItem>
std::vector<TItem*> PuzzlePanel_Ext<TPanel, TLevel, TElement, TItem>::FindAroundItems(const TItem* item) {
    return FindAroundItemsBut(item, nullptr);
}

template <class TPanel, class TLevel, class TElement, class TItem>
std::vector<TItem*> PuzzlePanel_Ext<TPanel, TLevel, TElement, TItem>::FindAroundItemsBut(
    const TItem* item, const std::vector<TItem*>* repeatList) {
    std::vector<TItem*> found;
    TLevel* level = this->curLevel.Get();
    if (!level || !item || !item->curElement) return found;
    for (TElement* element : level->GetAround(item->curElement)) {
        TItem* around = this->GetItem(element);
        if (!around) continue;
        if (repeatList && std::find(repeatList->begin(), repeatList->end(), around) != repeatList->end()) continue;
        found.push_back(around);
    }
    return found;
}

}  // namespace QvPuzzle
