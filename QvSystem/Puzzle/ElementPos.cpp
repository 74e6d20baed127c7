/*
 * Does shape arithmetic on lists of positions and matches two shapes under turns and mirrors.
 * Every operation keeps the order of the list, so an index in a turned shape still means the same
 * cell of the caller's list; the index maps depend on this. CompareEqual normalises both shapes,
 * CompareShape picks the orientations worth trying from the box sizes, and CompareNormalize tests
 * one orientation.
 */
#include "QvSystem/Puzzle/ElementPos.h"

#include <algorithm>

namespace QvPuzzle {

namespace {
// The mapping may give rows or columns of 0 or less; the final Normalize shifts them back to start
// at 1.
template <class F>
ElementPos::List MapNormalized(const ElementPos::List& list, F&& map) {
    ElementPos::List out;
    out.reserve(list.size());
    for (const ElementPos& p : list) out.push_back(map(p));
    return ElementPos::Normalize(out);
}
}  // namespace

std::string ElementPos::ToString() const { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

void ElementPos::CalcOffser(const List& list, int& offRow, int& offCol) {
    offRow = offCol = 0;
    if (list.empty()) return;
    int minRow = list.front().row, minCol = list.front().col;
    for (const ElementPos& p : list) {
        minRow = std::min(minRow, p.row);
        minCol = std::min(minCol, p.col);
    }
    offRow = 1 - minRow;
    offCol = 1 - minCol;
}

ElementPos::List ElementPos::Normalize(const List& list) {
    int offRow = 0, offCol = 0;
    CalcOffser(list, offRow, offCol);
    List out = list;
    for (ElementPos& p : out) p = p.Move(offRow, offCol);
    return out;
}

ElementPos::List ElementPos::Normalize(const List& list, int& width, int& height) {
    List out = Normalize(list);
    // Normalised positions are at least 1, so a size of 0 by 0 occurs only for an empty list.
    width = height = 0;
    for (const ElementPos& p : out) {
        width = std::max(width, p.row);
        height = std::max(height, p.col);
    }
    return out;
}

// The minima are taken as given and not checked against the list.
ElementPos::List& ElementPos::Normalize(List& l, int minRow, int minCol) {
    if (minRow == 1 && minCol == 1) return l;
    for (ElementPos& p : l) p = p.Move(1 - minRow, 1 - minCol);
    return l;
}

// The shape (1,1) (1,2) (2,1) maps to (1,1) (2,1) (1,0); the smallest column is 0, so all move one
// column up to (1,2) (2,2) (1,1).
ElementPos::List ElementPos::NormalizeRotate90(const List& list) {
    return MapNormalized(list, [](const ElementPos& p) { return ElementPos(p.col, 2 - p.row); });
}

ElementPos::List ElementPos::NormalizeRotate180(const List& list) {
    return MapNormalized(list, [](const ElementPos& p) { return ElementPos(2 - p.row, 2 - p.col); });
}

ElementPos::List ElementPos::NormalizeFlipX(const List& list) {
    return MapNormalized(list, [](const ElementPos& p) { return ElementPos(p.row, 2 - p.col); });
}

ElementPos::List ElementPos::NormalizeFlipY(const List& list) {
    return MapNormalized(list, [](const ElementPos& p) { return ElementPos(2 - p.row, p.col); });
}

std::optional<std::vector<ElementPos::Map>> ElementPos::CompareEqual(const List& l1, const List& l2) {
    if (l1.size() != l2.size()) return std::nullopt;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const List n1 = Normalize(l1, w1, h1);
    const List n2 = Normalize(l2, w2, h2);
    return CompareShape(n1, n2, w1, w2, h1, h2);
}

// Both lists must already be normalised, because l1 is compared unturned and l2 is never shifted.
// A symmetric shape gives several maps: a full 2 by 2 block matches itself in all eight
// orientations.
std::vector<ElementPos::Map> ElementPos::CompareShape(const List& l1, const List& l2, int w1, int w2, int h1, int h2) {
    std::vector<Map> maps;
    const auto test = [&](const List& shape) {
        if (auto map = CompareNormalize(shape, l2)) maps.push_back(std::move(*map));
    };
    // In a square box all eight orientations can fit. The mirror starts from the last turn, which
    // is harmless: any mirrored form and its three further quarter turns cover all four mirrored
    // ones.
    if (w1 == w2 && w2 == h1 && h1 == h2) {
        List turn = l1;
        for (int i = 0; i < 4; ++i) {
            if (i > 0) turn = NormalizeRotate90(turn);
            test(turn);
        }
        List mirror = NormalizeFlipX(turn);
        for (int i = 0; i < 4; ++i) {
            if (i > 0) mirror = NormalizeRotate90(mirror);
            test(mirror);
        }
        return maps;
    }
    List shape;
    // Boxes of the same size go straight to the four tests; a transposed box is turned first.
    if (w1 == w2 && h1 == h2) shape = l1;
    else if (w2 == h1 && w1 == h2) shape = NormalizeRotate90(l1);
    else return maps;
    // With unequal sides a further quarter turn would change the box, leaving four candidates.
    // Mirroring the half turn in columns equals mirroring the shape in rows, and turning that by
    // 180 degrees gives the mirror in columns.
    const List half = NormalizeRotate180(shape);
    const List mirror = NormalizeFlipX(half);
    test(shape);
    test(half);
    test(mirror);
    test(NormalizeRotate180(mirror));
    return maps;
}

std::optional<ElementPos::Map> ElementPos::CompareNormalize(const List& l1, const List& l2) {
    if (l1.size() != l2.size()) return std::nullopt;
    Map map;
    map.reserve(l1.size());
    for (const ElementPos& p : l1) {
        const auto at = std::find(l2.begin(), l2.end(), p);
        if (at == l2.end()) return std::nullopt;
        const int index = static_cast<int>(at - l2.begin());
        // std::find returns the first match, so a position repeated in l1 gets the same index
        // twice and fails, even if l2 repeats it too. With equal lengths, a map that passes is
        // therefore one to one.
        if (std::find(map.begin(), map.end(), index) != map.end()) return std::nullopt;
        map.push_back(index);
    }
    return map;
}

}  // namespace QvPuzzle
