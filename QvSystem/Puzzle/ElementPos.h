#pragma once
// ElementPos: a cell position as a plain value (1-based row and col, Id = row x 100 + col), and the
// shape operations on lists of positions: moving a shape to row 1 and column 1, quarter and half
// turns and mirrors (each ends normalised), and matching two shapes under the turns and mirrors.
// The cell-list forms read each cell's row and colume and give positions.
//
// Normalize(list, width, height) gives width = the largest row and height = the largest column of
// the result (the other way round from _SObj_BaseGrid1::CalcWidthAndHeight); the matching uses
// them symmetrically. Matching (CompareEqual) lists of different lengths gives none; otherwise a
// list of index maps, one per orientation of the first shape that covers the second (empty when
// none does). Plain logic, any thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QvSystem/Puzzle/BaseElement.h"

namespace QvPuzzle {

struct ElementPos {
    int row = 0;
    int col = 0;

    ElementPos() = default;
    ElementPos(int r, int c) : row(r), col(c) {}
    explicit ElementPos(const BaseElement& ele) : row(ele.row), col(ele.colume) {}

    static ElementPos Zero() { return {0, 0}; }
    static ElementPos One() { return {1, 1}; }

    int Id() const { return row * 100 + col; }
    bool operator==(const ElementPos&) const = default;

    ElementPos Move(int r, int c) const { return {row + r, col + c}; }
    ElementPos MoveRow(int r) const { return {row + r, col}; }
    ElementPos MoveCol(int c) const { return {row, col + c}; }
    /// "(row,col)".
    std::string ToString() const;

    using List = std::vector<ElementPos>;
    using Map = std::vector<int>;

    /// offRow = 1 - the smallest row, offCol = 1 - the smallest col (0 and 0 for an empty list).
    static void CalcOffser(const List& list, int& offRow, int& offCol);
    static List Normalize(const List& list);
    static List Normalize(const List& list, int& width, int& height);
    /// Shifts `l` in place by (1 - minRow, 1 - minCol) and returns it.
    static List& Normalize(List& l, int minRow, int minCol);
    /// (r, c) -> (c, 2 - r), normalised.
    static List NormalizeRotate90(const List& list);
    /// (r, c) -> (2 - r, 2 - c), normalised.
    static List NormalizeRotate180(const List& list);
    /// (r, c) -> (r, 2 - c), normalised.
    static List NormalizeFlipX(const List& list);
    /// (r, c) -> (2 - r, c), normalised.
    static List NormalizeFlipY(const List& list);
    static std::optional<std::vector<Map>> CompareEqual(const List& l1, const List& l2);
    static std::vector<Map> CompareShape(const List& l1, const List& l2, int w1, int w2, int h1, int h2);
    /// For each position of l1, its first index in l2; none for different lengths, a missing
    /// position or an index taken twice.
    static std::optional<Map> CompareNormalize(const List& l1, const List& l2);

    template <class T>
    static List ToPositions(const std::vector<T*>& cells) {
        List list;
        list.reserve(cells.size());
        for (const T* cell : cells)
            if (cell) list.emplace_back(cell->row, cell->colume);
        return list;
    }
    template <class T>
    static void CalcOffser(const std::vector<T*>& cells, int& offRow, int& offCol) { CalcOffser(ToPositions(cells), offRow, offCol); }
    template <class T>
    static List Normalize(const std::vector<T*>& cells) { return Normalize(ToPositions(cells)); }
    template <class T>
    static List Normalize(const std::vector<T*>& cells, int& width, int& height) {
        return Normalize(ToPositions(cells), width, height);
    }
    template <class T>
    static List NormalizeRotate90(const std::vector<T*>& cells) { return NormalizeRotate90(ToPositions(cells)); }
    template <class T>
    static List NormalizeRotate180(const std::vector<T*>& cells) { return NormalizeRotate180(ToPositions(cells)); }
    template <class T>
    static List NormalizeFlipX(const std::vector<T*>& cells) { return NormalizeFlipX(ToPositions(cells)); }
    template <class T>
    static List NormalizeFlipY(const std::vector<T*>& cells) { return NormalizeFlipY(ToPositions(cells)); }
    template <class T>
    static std::optional<std::vector<Map>> CompareEqual(const std::vector<T*>& l1, const std::vector<T*>& l2) {
        return CompareEqual(ToPositions(l1), ToPositions(l2));
    }
};

}  // namespace QvPuzzle

template <>
struct std::hash<QvPuzzle::ElementPos> {
    std::size_t operator()(const QvPuzzle::ElementPos& p) const noexcept { return std::hash<int>()(p.Id()); }
};
