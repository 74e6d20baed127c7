#pragma once
// _SObj_BaseGrid_Hex<T>: a grid level of hex cells. Rows alternate between plain and indented; an
// indented row is drawn half a cell towards the higher columns, so its cell (r, c) touches columns c
// and c + 1 of the rows above and below, while a plain row's cell touches c - 1 and c.
// `indentFirstRow` ("indentFirstRow" in the asset, false by default) indents rows 1, 3, 5 ...; when
// false rows 2, 4, 6 ... are indented. Parity is mathematical for every row, so rows <= 0 (which
// ring queries pass through near the top edge) keep alternating.
//
// Flips and quarter turns are the square-grid ones: on a hex grid they give a self-consistent board,
// not a mirror of the authored shape. A derived level that overrides IsIndentedRow(int) hides
// IsIndentedRow(const T*) in its own scope. Main thread only.

#include <vector>

#include "QvSystem/Puzzle/IHexGrid.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid1.h"

namespace QvPuzzle {

template <class T>
class _SObj_BaseGrid_Hex : public _SObj_BaseGrid1<T>, public IHexGrid {
public:
    bool indentFirstRow = false;

    bool IsIndentedRow(int row) const override { return SObj_BaseGrid::IsOddNumberRow(row) == indentFirstRow; }
    /// The cell's row; false for null.
    bool IsIndentedRow(const T* ele) const { return ele && IsIndentedRow(ele->row); }

    /// The existing cells at hex distance 1: (-1,0), (+1,0), (0,+1), (0,-1), then (-1,+1), (+1,+1)
    /// when the cell's row is indented, else (-1,-1), (+1,-1); GetAroundElements gives the same list.
    AroundElements<T> GetAround(const T* ele) const override {
        AroundElements<T> list = _SObj_BaseGrid1<T>::GetAround(ele);
        if (!ele) return list;
        const int side = IsIndentedRow(ele->row) ? 1 : -1;
        for (int dr : {-1, 1})
            if (T* found = this->GetElement(ele, dr, side)) list.push_back(found);
        return list;
    }

    /// The existing cells at hex distance exactly `radius` from `ele`, each once: radius 0 gives the
    /// cell itself, radius 1 GetAroundElements, a larger radius 6 x radius cells on a grid that holds
    /// them all, in a fixed order (the four axis cells first, then the rows R -/+ radius outwards, then
    /// the sides). Empty for null, a negative radius, or a ring wholly outside the grid.
    std::vector<T*> GetCircleElements(const T* ele, int radius) const {
        std::vector<T*> list;
        if (!ele || radius < 0) return list;
        if (radius == 1) return this->GetAroundElements(ele);
        list.reserve(static_cast<std::size_t>(radius == 0 ? 1 : 6 * radius));
        const int R = ele->row;
        const int C = ele->colume;
        auto add = [&](int r, int c) {
            T* found = this->GetElementSafe(r, c);
            if (found && std::find(list.begin(), list.end(), found) == list.end()) list.push_back(found);
        };
        add(R, C + radius);
        add(R, C - radius);
        add(R - radius, C);
        add(R + radius, C);
        const bool e = IsIndentedRow(R);
        const bool d = IsIndentedRow(R - radius);
        int C2 = C;
        if (d != e) {
            C2 = d ? C - 1 : C + 1;
            add(R - radius, C2);
            add(R + radius, C2);
        }
        if (radius < 2) return list;
        for (int i = 1; i <= radius / 2; ++i) {
            const int lo = std::min(C2, C) - i;
            const int hi = std::max(C2, C) + i;
            add(R - radius, lo);
            add(R - radius, hi);
            add(R + radius, lo);
            add(R + radius, hi);
        }
        const int ei = e ? 1 : 0;
        for (int j = 1; j <= radius - 1; ++j) {
            const int left = C - radius + ei + (ei ? (j - 1) / 2 : j / 2);
            const int right = C + radius - (1 - ei) - (ei ? j / 2 : (j - 1) / 2);
            add(R - j, left);
            add(R + j, left);
            add(R + j, right);
            add(R - j, right);
        }
        return list;
    }

    /// Fields "elements", "indentFirstRow".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        _SObj_BaseGrid1<T>::Reflect(r);
        r.Field("indentFirstRow", &_SObj_BaseGrid_Hex::indentFirstRow);
    }
};

}  // namespace QvPuzzle
