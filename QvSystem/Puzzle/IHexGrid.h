#pragma once
// IHexGrid: what views and tools ask of a hex grid without knowing its cell type.

namespace QvPuzzle {

class IHexGrid {
public:
    virtual ~IHexGrid() = default;
    /// True when `row` is drawn half a cell towards the higher columns (any row, also <= 0).
    virtual bool IsIndentedRow(int row) const = 0;
};

}  // namespace QvPuzzle
