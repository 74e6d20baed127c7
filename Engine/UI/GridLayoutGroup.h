#pragma once
// GridLayoutGroup: lays its children out in cells of one size.
//
// Cells fill lines along startAxis from startCorner, `spacing` apart; the block of used cells is
// placed in the padded area by childAlignment. The line length comes from the constraint: a fixed
// column or row count, or (Flexible) as many cells as fit in the rect's width (height for a
// vertical start axis). Children are anchored to the top-left corner and sized to cellSize; their
// own layout sizes are not asked. Reported sizes: min and preferred width from the column count
// (Flexible: 1 column min, ceil(sqrt(n)) preferred), height from the rows those columns need;
// flexible -1 (none). Settings mark the layout dirty when they change; constraintCount is at
// least 1. Main thread only.

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, "Engine.GridLayoutGroup", LayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner value) { SetProperty(m_startCorner, value); }
    Axis startAxis() const { return m_startAxis; }
    void SetStartAxis(Axis value) { SetProperty(m_startAxis, value); }
    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(const Vector2& value) { SetProperty(m_cellSize, value); }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(const Vector2& value) { SetProperty(m_spacing, value); }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint value) { SetProperty(m_constraint, value); }
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// Fields "startCorner", "startAxis", "cellSize", "spacing", "constraint", "constraintCount".
    static void Reflect(Reflector<GridLayoutGroup>& r);

protected:
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;

private:
    /// The constraint count, at least 1 also when data set it lower.
    int Count() const { return m_constraintCount < 1 ? 1 : m_constraintCount; }
    /// How many cells fit along `axis` in the padded rect.
    int CellsThatFit(int axis) const;
    void SetCellsAlongAxis(int axis);
};

}  // namespace Engine
