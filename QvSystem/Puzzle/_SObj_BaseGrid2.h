#pragma once
// _SObj_BaseGrid2<TElement, TPanel>: a grid level that also names the panel template that plays it
// (field "prbPanel", a reference to the panel component of a template).

#include "Engine/Core/Ref.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid1.h"

namespace QvPuzzle {

template <class TElement, class TPanel>
class _SObj_BaseGrid2 : public _SObj_BaseGrid1<TElement> {
public:
    Engine::Ref<TPanel> prbPanel;

    /// Fields "elements", "prbPanel".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        _SObj_BaseGrid1<TElement>::Reflect(r);
        r.Field("prbPanel", &_SObj_BaseGrid2::prbPanel);
    }
};

}  // namespace QvPuzzle
