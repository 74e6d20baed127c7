#pragma once
// SObj_BaseGrid: the base of every grid level asset: a rectangle of `row` x `colume` cells addressed
// by 1-based row and colume. The cell list and its queries come with _SObj_BaseGrid1<T>; this class
// holds the counts, the coordinate maths and the level-text reader shared by every cell type.
//
// Levels are data assets, "<path>.asset.json" under Resources/, with fields "row", "colume" (both
// 4 by default; the editor offers 1 to 20) and those of the derived classes, for a hex level:
//     {"type": "<level class>", "row": 2, "colume": 3, "indentFirstRow": true,
//      "elements": [{"row": 1, "colume": 1, <the cell's own fields>}, ...]}
// The transforms below do nothing in this class; E_Save is an editor hook that stays empty. Main
// thread only.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"

namespace QvPuzzle {

class SObj_BaseGrid : public Engine::Asset {
    ENGINE_TYPE(SObj_BaseGrid, "QvPuzzle.SObj_BaseGrid", Engine::Asset)
public:
    int row = 4;
    int colume = 4;

    SObj_BaseGrid() = default;

    int SumCount() const { return row * colume; }
    int Count() const { return row * colume; }
    /// The number of cells: row x colume here, the stored cells in the cell-list classes.
    virtual int EleCount() const { return row * colume; }

    /// Mirrors the rows (flipRow) and/or the columns (flipCol) in place.
    virtual void FlipMap(bool flipRow, bool flipCol);
    /// Quarter turn: cell (r, c) of an R-row grid goes to (c, R - r + 1); the counts swap.
    virtual void RotateClockwise();
    /// Quarter turn: cell (r, c) of a C-column grid goes to (C - c + 1, r); the counts swap.
    virtual void RotateAntiClockwise();
    /// Half turn.
    virtual void RotateReverse();
    virtual void E_Save();
    /// Editor repair: every position holds a cell and no cell lies past the counts.
    virtual void CheckList();

    static int GetId(int row, int col) { return row * 100 + col; }
    int GetFlipRow(int r) const { return row - r + 1; }
    int GetFlipColume(int c) const { return colume - c + 1; }
    /// The coordinates of (r, c) after a quarter turn, with the counts taken before the turn
    /// (afterRotateGrid false) or after they were swapped (true).
    void ClacRotateRowCol(bool clockwise, int& r, int& c, bool afterRotateGrid) const;
    /// Mathematical parity: -3 is odd, 0 is even.
    static bool IsOddNumberRow(int row) { return row % 2 != 0; }

    /// Fields "row", "colume".
    static void Reflect(Engine::Reflector<SObj_BaseGrid>& r);

protected:
    struct TextEntry {
        int id = 0;
        std::string content;
    };
    /// Splits a whole level text into its entries. On a malformed piece (the empty text included)
    /// logs one error naming the piece and the text, and returns false with `entries` cleared.
    bool ParseLevelText(std::string_view text, std::vector<TextEntry>& entries) const;
    /// Logs the line for an entry whose id no cell has.
    static void LogUnknownId(int id, std::string_view text);
};

}  // namespace QvPuzzle
