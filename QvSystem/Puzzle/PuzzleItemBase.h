#pragma once
// PuzzleItemBase<TElement>: the view of one grid cell on a puzzle panel. The panel hands each item
// its cell with Refresh (the cell may be none where the grid has no cell), and the item draws it in
// OnRefresh. Cells belong to their level asset, which keeps them in stable storage; an item keeps
// a plain pointer and is refreshed again whenever the panel loads a level. Main thread only.

#include "Engine/Core/Behaviour.h"

namespace QvPuzzle {

template <class TElement>
class PuzzleItemBase : public Engine::Behaviour {
public:
    /// The cell shown; nullptr before the first Refresh and for a position without a cell.
    TElement* curElement = nullptr;

    /// The cell's row and colume; 0 while no cell is shown.
    int Row() const { return curElement ? curElement->row : 0; }
    int Col() const { return curElement ? curElement->colume : 0; }

    /// Stores the cell, then OnRefresh(). A repeat call with the same cell refreshes again.
    virtual void Refresh(TElement* element) {
        curElement = element;
        OnRefresh();
    }

protected:
    virtual void OnRefresh() = 0;
};

}  // namespace QvPuzzle
