#pragma once
// PuzzlePointBase<TPoint, TElement>: the view of one lattice point; Refresh stores the point and
// calls OnRefresh. Main thread only.

#include "Engine/Core/Behaviour.h"

namespace QvPuzzle {

template <class TPoint, class TElement>
class PuzzlePointBase : public Engine::Behaviour {
public:
    TPoint* curPoint = nullptr;

    virtual void Refresh(TPoint* point) {
        curPoint = point;
        OnRefresh();
    }
    virtual void OnRefresh() = 0;
};

}  // namespace QvPuzzle
