#pragma once
// SObj_DebugGrid_Hex: a hex test grid for trying the grid operations by hand; nothing reads it at
// run time. Its cell type is SObj_DebugGrid_Hex::Element. Main thread only.

#include <string>

#include "QvSystem/Puzzle/BaseElement_Hex.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid_Hex.h"

namespace QvPuzzle {

/// A cell of the hex test grid.
class SObj_DebugGrid_Hex_Element : public BaseElement_Hex {
public:
    using BaseElement_Hex::BaseElement_Hex;
    /// "(row,colume)".
    std::string Info() const { return ToLog2(); }
};

class SObj_DebugGrid_Hex : public _SObj_BaseGrid_Hex<SObj_DebugGrid_Hex_Element> {
    ENGINE_TYPE(SObj_DebugGrid_Hex, "QvPuzzle.SObj_DebugGrid_Hex", _SObj_BaseGrid_Hex<SObj_DebugGrid_Hex_Element>)
public:
    using Element = SObj_DebugGrid_Hex_Element;
};

}  // namespace QvPuzzle
