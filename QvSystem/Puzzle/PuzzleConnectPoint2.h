#pragma once
// PuzzleConnectPoint2<TPoint, TElement>: a lattice point linked to the cells of a group at its four
// corners and to its neighbour points. A point with all four corner cells lies inside the group,
// any other on its border. CreateDictPoints builds the lattice of a group (Dict owns the points and
// keeps them in creation order); OutElement names the two cells on either side of a step; an
// outline walk takes, from the last point, the first of its right, down, left and up neighbours
// that is new, on the border and whose step has exactly one side in the group. Main thread only.

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Debug.h"
#include "QvSystem/Puzzle/PuzzleConnectPoint.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid1.h"

namespace QvPuzzle {

template <class TPoint, class TElement>
class PuzzleConnectPoint2 : public PuzzleConnectPoint {
public:
    using Grid = _SObj_BaseGrid1<TElement>;

    /// The points of a lattice by id, owned, in creation order.
    struct Dict {
        std::vector<std::unique_ptr<TPoint>> order;
        std::unordered_map<int, TPoint*> byId;

        TPoint* Find(int id) const {
            auto it = byId.find(id);
            return it == byId.end() ? nullptr : it->second;
        }
        TPoint* Find(int row, int col) const { return Find(GetId(row, col)); }
        std::size_t size() const { return order.size(); }
    };

    Grid* Config = nullptr;
    TElement* leftUpEle = nullptr;
    TElement* rightUpEle = nullptr;
    TElement* leftDownEle = nullptr;
    TElement* rightDownEle = nullptr;
    TPoint* leftPoint = nullptr;
    TPoint* rightPoint = nullptr;
    TPoint* upPoint = nullptr;
    TPoint* downPoint = nullptr;

    virtual bool IsInsidePoint() const { return leftUpEle && rightUpEle && leftDownEle && rightDownEle; }
    virtual bool IsEdgePoint() const { return !IsInsidePoint(); }

    static Dict CreateDictPoints(Grid* obj, const std::vector<TElement*>& elements) {
        Dict map;
        for (TElement* cell : elements)
            if (cell) InitPointWithElement(map, cell);
        for (const auto& point : map.order) {
            point->Config = obj;
            InitPointWithPoint(map, point.get());
        }
        return map;
    }
    /// The point of that id, made and added when absent.
    static TPoint* GetPoint(Dict& map, int row, int col) {
        if (TPoint* found = map.Find(row, col)) return found;
        auto made = std::make_unique<TPoint>();
        made->Init(row, col);
        TPoint* point = made.get();
        map.byId[point->Id()] = point;
        map.order.push_back(std::move(made));
        return point;
    }
    static void InitPointWithElement(Dict& map, TElement* cell) {
        const int r = cell->row, c = cell->colume;
        GetPoint(map, r, c)->rightDownEle = cell;
        GetPoint(map, r + 1, c)->rightUpEle = cell;
        GetPoint(map, r, c + 1)->leftDownEle = cell;
        GetPoint(map, r + 1, c + 1)->leftUpEle = cell;
    }
    static void InitPointWithPoint(const Dict& map, TPoint* point) {
        point->rightPoint = map.Find(point->row, point->col + 1);
        point->leftPoint = map.Find(point->row, point->col - 1);
        point->upPoint = map.Find(point->row - 1, point->col);
        point->downPoint = map.Find(point->row + 1, point->col);
    }

    int CalcDistance(const PuzzleConnectPoint& other) const { return std::abs(row - other.row) + std::abs(col - other.col); }
    bool IsAdjacent(const PuzzleConnectPoint* other) const { return other && other != this && CalcDistance(*other) == 1; }

    /// The cells on either side of the step p1 -> p2: along a row, (r - 1, c) and (r, c); along a
    /// column, (r, c - 1) and (r, c), c or r being the smaller. A side outside the group is none.
    static void OutElement(const Grid* ctrl, const std::vector<TElement*>& list, const PuzzleConnectPoint* p1,
                           const PuzzleConnectPoint* p2, TElement*& e1, TElement*& e2) {
        e1 = e2 = nullptr;
        if (!ctrl || !p1 || !p2 || p1 == p2 || std::abs(p1->row - p2->row) + std::abs(p1->col - p2->col) != 1) return;
        if (p1->row == p2->row) {
            const int c = std::min(p1->col, p2->col);
            e1 = ctrl->GetElementSafe(p1->row - 1, c);
            e2 = ctrl->GetElementSafe(p1->row, c);
        } else {
            const int r = std::min(p1->row, p2->row);
            e1 = ctrl->GetElementSafe(r, p1->col - 1);
            e2 = ctrl->GetElementSafe(r, p1->col);
        }
        const auto inGroup = [&](TElement* e) { return e && std::find(list.begin(), list.end(), e) != list.end(); };
        if (!inGroup(e1)) e1 = nullptr;
        if (!inGroup(e2)) e2 = nullptr;
    }
    static bool IsBetweenTwoElements(const Grid* ctrl, const std::vector<TElement*>& elements, const PuzzleConnectPoint* p1,
                                     const PuzzleConnectPoint* p2) {
        TElement *e1 = nullptr, *e2 = nullptr;
        OutElement(ctrl, elements, p1, p2, e1, e2);
        return e1 && e2;
    }

    /// The next point of an outline walk from fromList's last point; nullptr when none fits.
    TPoint* GetNextEdgePoint(const Grid* ctrl, const std::vector<TElement*>& elements, const std::vector<TPoint*>& fromList) const {
        if (fromList.empty()) return nullptr;
        const TPoint* last = fromList.back();
        for (TPoint* candidate : {last->rightPoint, last->downPoint, last->leftPoint, last->upPoint}) {
            if (!candidate || std::find(fromList.begin(), fromList.end(), candidate) != fromList.end() ||
                !candidate->IsEdgePoint())
                continue;
            TElement *e1 = nullptr, *e2 = nullptr;
            OutElement(ctrl, elements, last, candidate, e1, e2);
            if ((e1 != nullptr) != (e2 != nullptr)) return candidate;
            if (candidate == last->downPoint) Engine::Debug::Log("down 两边元素不正确");
        }
        return nullptr;
    }

    /// The point's text, whether it is on the border and its four corner cells.
    std::string ToString2() const {
        const auto cell = [](const TElement* e) { return e ? e->ToLog2() : std::string("null"); };
        return ToString() + "(isEdge - " + (IsEdgePoint() ? "True" : "False") + ")" + "(leftUpEle " + cell(leftUpEle) +
               ")," + "(leftDownEle " + cell(leftDownEle) + ")," + "(rightUpEle " + cell(rightUpEle) + ")," +
               "(rightDownEle " + cell(rightDownEle) + ")";
    }
    /// The point's text and each neighbour's ToString2().
    std::string ToInfo() const {
        const auto near = [](const TPoint* p) { return p ? p->ToString2() : std::string("(null)"); };
        return ToString() + "\nleft_" + near(leftPoint) + "\nup_" + near(upPoint) + "\nright_" + near(rightPoint) +
               "\ndown_" + near(downPoint);
    }
};

}  // namespace QvPuzzle
