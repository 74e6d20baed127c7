#pragma once
// SObj_DebugGrid: a square test grid for trying the shape and outline operations by hand, with
// numbered cells, a list of lattice points and a line. Nothing reads it at run time. Its cell and
// point types are SObj_DebugGrid::Element and SObj_DebugGrid::Point. Main thread only.

#include <string>
#include <vector>

#include "QvSystem/Puzzle/PuzzleConnectLine.h"
#include "QvSystem/Puzzle/PuzzleConnectPoint2.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid1.h"

namespace QvPuzzle {

/// A cell of the square test grid.
class SObj_DebugGrid_Element : public BaseElement {
public:
    int number = 0;
    bool isEmpty = false;

    using BaseElement::BaseElement;
    /// The number, a line break and "(row,colume)".
    std::string Info() const { return std::to_string(number) + "\n" + ToLog2(); }

    static void Reflect(Engine::Reflector<SObj_DebugGrid_Element>& r);
};

/// A lattice point of the square test grid.
class SObj_DebugGrid_Point : public PuzzleConnectPoint2<SObj_DebugGrid_Point, SObj_DebugGrid_Element> {};

class SObj_DebugGrid : public _SObj_BaseGrid1<SObj_DebugGrid_Element> {
    ENGINE_TYPE(SObj_DebugGrid, "QvPuzzle.SObj_DebugGrid", _SObj_BaseGrid1<SObj_DebugGrid_Element>)
public:
    using Element = SObj_DebugGrid_Element;
    using Point = SObj_DebugGrid_Point;

    std::vector<Point*> points;
    PuzzleConnectLine<Point, Element> line;
};

}  // namespace QvPuzzle
