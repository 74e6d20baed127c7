#pragma once
// PuzzleConnectLine<TPoint, TElement>: an open or closed chain of lattice points (the points are
// owned by their lattice, PuzzleConnectPoint2::Dict). A line is closed when its first and last
// points differ and are adjacent. It gives the outline walked around a cell group, the even-odd
// inside test of a point (the row as y, the column as x; a point on the boundary follows the
// crossing rule), the lattice points and cells it encloses, and the split of an outline by inner
// lines. A split line whose ends are not on the line splits nothing (a log line); one that fits no
// part of an outline is skipped with a warning. Main thread only.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "QvSystem/Puzzle/PuzzleConnectPoint2.h"

namespace QvPuzzle {

template <class TPoint, class TElement>
class PuzzleConnectLine {
public:
    using Grid = _SObj_BaseGrid1<TElement>;
    using Dict = typename PuzzleConnectPoint2<TPoint, TElement>::Dict;

    std::vector<TPoint*> points;

    PuzzleConnectLine() = default;
    explicit PuzzleConnectLine(std::vector<TPoint*> list) : points(std::move(list)) {}

    TPoint* operator[](int index) const { return points.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(points.size()); }
    bool IsLegal() const { return !points.empty(); }
    void AddRange(const std::vector<TPoint*>& more) { points.insert(points.end(), more.begin(), more.end()); }
    std::vector<TPoint*> GetRange(int start, int count) const {
        return {points.begin() + start, points.begin() + start + count};
    }
    TPoint* GetLast() const { return points.empty() ? nullptr : points.back(); }
    bool Contains(const TPoint* point) const { return IndexOf(point) >= 0; }
    /// p1 is on the line and p2 is its next or previous point.
    bool Contains(const TPoint* p1, const TPoint* p2) const {
        const int i = IndexOf(p1);
        return i >= 0 && (GetNextPoint(i) == p2 || GetPrevousPoint(i) == p2);
    }
    int IndexOf(const TPoint* point) const {
        const auto at = std::find(points.begin(), points.end(), point);
        return at == points.end() ? -1 : static_cast<int>(at - points.begin());
    }
    bool IsClosed() const {
        return points.size() >= 2 && points.front() != points.back() && points.front()->IsAdjacent(points.back());
    }
    /// The following point; after the last, the first on a closed line, else nullptr.
    TPoint* GetNextPoint(int index) const {
        if (index + 1 < Count()) return points[static_cast<std::size_t>(index + 1)];
        return IsClosed() ? points.front() : nullptr;
    }
    /// The preceding point; before the first, the last on a closed line, else nullptr.
    TPoint* GetPrevousPoint(int index) const {
        if (index > 0) return points[static_cast<std::size_t>(index - 1)];
        return IsClosed() ? points.back() : nullptr;
    }
    /// "[p,p,...]".
    std::string ToString() const {
        std::string text = "[";
        for (std::size_t i = 0; i < points.size(); ++i)
            text += (i ? "," : "") + (points[i] ? points[i]->ToString() : std::string("null"));
        return text + "]";
    }
    static constexpr bool IsLog = false;

    /// The outline walked from the first border point of `all` (in creation order); an empty line
    /// when there is none. The walk is greedy: an outline through a point twice ends early.
    static PuzzleConnectLine GetOutline(const Grid* ctrl, const std::vector<TElement*>& elements, const Dict& all) {
        PuzzleConnectLine line;
        TPoint* first = nullptr;
        for (const auto& p : all.order)
            if (p->IsEdgePoint()) {
                first = p.get();
                break;
            }
        if (!first) return line;
        line.points.push_back(first);
        while (TPoint* next = first->GetNextEdgePoint(ctrl, elements, line.points)) line.points.push_back(next);
        return line;
    }
    /// None, after the error "Points count is 0!!", for no points.
    static std::optional<PuzzleConnectLine> GetLine(const std::vector<TPoint*>& list) {
        if (list.empty()) {
            Engine::Debug::LogError("Points count is 0!!");
            return std::nullopt;
        }
        return PuzzleConnectLine(list);
    }

    /// The points of `all` strictly inside the bounding box, not on the line and inside it, row by row.
    std::vector<TPoint*> FindInsidePoints(const Dict& all) const {
        std::vector<TPoint*> inside;
        if (points.empty()) return inside;
        int minRow = points.front()->row, maxRow = minRow, minCol = points.front()->col, maxCol = minCol;
        for (const TPoint* p : points) {
            minRow = std::min(minRow, p->row);
            maxRow = std::max(maxRow, p->row);
            minCol = std::min(minCol, p->col);
            maxCol = std::max(maxCol, p->col);
        }
        for (int r = minRow + 1; r <= maxRow - 1; ++r)
            for (int c = minCol + 1; c <= maxCol - 1; ++c) {
                TPoint* p = all.Find(r, c);
                if (p && !Contains(p) && PNPoly(*p, points)) inside.push_back(p);
            }
        return inside;
    }
    /// The cells of `sourceElements` whose four corners are all on or inside the line.
    std::vector<TElement*> GetAllElements(const Grid* ctrl, const Dict& all, const std::vector<TElement*>& sourceElements) const {
        std::vector<TPoint*> set = FindInsidePoints(all);
        set.insert(set.end(), points.begin(), points.end());
        const auto has = [&](const TPoint* p) { return p && std::find(set.begin(), set.end(), p) != set.end(); };
        std::vector<TElement*> cells;
        for (const TPoint* p : set) {
            if (!has(p->rightPoint) || !has(p->downPoint) || !has(p->rightPoint->downPoint)) continue;
            TElement* cell = ctrl ? ctrl->GetElementSafe(p->row, p->col) : nullptr;
            if (cell && std::find(sourceElements.begin(), sourceElements.end(), cell) != sourceElements.end() &&
                std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
        return cells;
    }

    /// Splits `parentLine` by `split`, whose ends lie on it: l1 runs round one side with split in
    /// place of the parent's stretch between the ends, l2 is split back to front followed by that
    /// stretch. An end off the parent line gives two empty lines and a log line.
    static void SplitLines(const PuzzleConnectLine& parentLine, const PuzzleConnectLine& split, PuzzleConnectLine& l1,
                           PuzzleConnectLine& l2) {
        l1 = {};
        l2 = {};
        if (split.points.empty()) return;
        std::vector<TPoint*> cut = split.points;
        int a = parentLine.IndexOf(cut.front());
        int b = parentLine.IndexOf(cut.back());
        if (a < 0 || b < 0) {
            Engine::Debug::Log("SplitLines - the split line " + split.ToString() + " does not end on " + parentLine.ToString());
            return;
        }
        if (b < a) {
            std::reverse(cut.begin(), cut.end());
            std::swap(a, b);
        }
        const auto& p = parentLine.points;
        l1.points.assign(p.begin(), p.begin() + a);
        l1.AddRange(cut);
        l1.points.insert(l1.points.end(), p.begin() + b + 1, p.end());
        l2.points.assign(cut.rbegin(), cut.rend());
        l2.points.insert(l2.points.end(), p.begin() + a + 1, p.begin() + b);
    }
    /// The outline split by each line in turn (see the class note).
    static std::vector<PuzzleConnectLine> SplitLines(const PuzzleConnectLine& outline, const std::vector<PuzzleConnectLine>& lines,
                                                     const Dict& dictAllPoint) {
        std::vector<PuzzleConnectLine> parts;
        if (lines.empty()) {
            parts.push_back(outline);
            return parts;
        }
        PuzzleConnectLine l1, l2;
        SplitLines(outline, lines.front(), l1, l2);
        parts.push_back(l1);
        parts.push_back(l2);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const PuzzleConnectLine& line = lines[i];
            if (line.points.empty()) continue;
            bool done = false;
            for (std::size_t k = 0; k < parts.size() && !done; ++k) {
                const PuzzleConnectLine& part = parts[k];
                if (!part.Contains(line.points.front()) || !part.Contains(line.points.back())) continue;
                std::vector<TPoint*> held = part.FindInsidePoints(dictAllPoint);
                held.insert(held.end(), part.points.begin(), part.points.end());
                const bool holds = std::all_of(line.points.begin(), line.points.end(), [&](const TPoint* p) {
                    return std::find(held.begin(), held.end(), p) != held.end();
                });
                if (!holds) continue;
                const PuzzleConnectLine cut = part;
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(k));
                SplitLines(cut, line, l1, l2);
                parts.push_back(l1);
                parts.push_back(l2);
                done = true;
            }
            if (!done) Engine::Debug::LogWarning("SplitLines - the line " + line.ToString() + " fits no part; skipped");
        }
        return parts;
    }

    /// The even-odd crossing test of `test` against the polygon `list` (column as x, row as y).
    static bool PNPoly(const PuzzleConnectPoint& test, const std::vector<TPoint*>& list) {
        bool inside = false;
        const float x = static_cast<float>(test.col), y = static_cast<float>(test.row);
        const std::size_t n = list.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const float ci = static_cast<float>(list[i]->col), ri = static_cast<float>(list[i]->row);
            const float cj = static_cast<float>(list[j]->col), rj = static_cast<float>(list[j]->row);
            // The first test keeps equal columns away from the division.
            if ((x < cj) != (x < ci) && y < (x - ci) * (rj - ri) / (cj - ci) + ri) inside = !inside;
        }
        return inside;
    }
    static bool PNPoly(const PuzzleConnectPoint& p, const PuzzleConnectLine& line) { return PNPoly(p, line.points); }
};

}  // namespace QvPuzzle
