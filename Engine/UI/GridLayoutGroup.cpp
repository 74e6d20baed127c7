/*
 * Derives column and row counts from the constraint, reports the sizes these need, then places
 * equal cells. The horizontal steps come first, since a flexible row count reads the width the
 * rect has by then. SetLayoutVertical places both x and y, once width and height are known. A
 * child's cell follows from its index in rectChildren().
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/Core/Reflector.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// Avoids n + by - 1, which would overflow when CellsThatFit gives INT_MAX: 7 by 3 is 2 + 1 = 3,
// and 7 by INT_MAX is 0 + 1 = 1.
int CeilDiv(int n, int by) { return n / by + (n % by > 0 ? 1 : 0); }

}  // namespace

void GridLayoutGroup::Reflect(Reflector<GridLayoutGroup>& r) {
    r.Field("startCorner", &GridLayoutGroup::m_startCorner)
        .Field("startAxis", &GridLayoutGroup::m_startAxis)
        .Field("cellSize", &GridLayoutGroup::m_cellSize)
        .Field("spacing", &GridLayoutGroup::m_spacing)
        .Field("constraint", &GridLayoutGroup::m_constraint)
        .Field("constraintCount", &GridLayoutGroup::m_constraintCount);
}

void GridLayoutGroup::SetConstraintCount(int value) { SetProperty(m_constraintCount, std::max(1, value)); }

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float pitch = m_cellSize[axis] + m_spacing[axis];
    // Cells that do not advance have no limit, and the division below needs a positive pitch.
    if (pitch <= 0.0f) return INT_MAX;
    const RectTransform* self = rectTransform();
    const float size = self ? self->rect().size()[axis] : 0.0f;
    const float padding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    // One spacing is added because n cells have n - 1 gaps: width 340, padding 20, cells of 100
    // and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that
    // fits exactly.
    return std::max(1, static_cast<int>(std::floor((size - padding + m_spacing[axis] + 0.001f) / pitch)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = Count();
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(Count()) - 0.001f));
    } else {
        // Aims at a square block: 5 children give ceil(2.24) = 3 columns, so with cells of 100,
        // spacing 10 and padding 20 the preferred width is 20 + 330 - 10 = 340 and the minimum
        // 120.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float padding = static_cast<float>(m_padding.horizontal());
    const float pitch = m_cellSize.x + m_spacing.x;
    SetLayoutInputForAxis(padding + pitch * static_cast<float>(minColumns) - m_spacing.x,
                          padding + pitch * static_cast<float>(preferredColumns) - m_spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (m_constraint == Constraint::FixedColumnCount)
        rows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(Count()) - 0.001f));
    else if (m_constraint == Constraint::FixedRowCount)
        rows = Count();
    else
        rows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(CellsThatFit(0))));
    const float space = static_cast<float>(m_padding.vertical()) + (m_cellSize.y + m_spacing.y) * static_cast<float>(rows) - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*> children = rectChildren();
    if (axis == 0) {
        // Only anchors and size here: the places need the height, which is set after this pass.
        for (RectTransform* child : children) {
            // With both anchors on one point, sizeDelta is the child's size itself.
            child->SetAnchorMin(Vector2(0.0f, 1.0f));
            child->SetAnchorMax(Vector2(0.0f, 1.0f));
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    // Also keeps the clamps below valid: with no children their upper bound would be under 1.
    if (n == 0) return;

    int cellsX = 1;
    int cellsY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellsX = Count();
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellsY = Count();
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = CellsThatFit(0);
        cellsY = CellsThatFit(1);
    }

    // Corner's order holds two choices: % 2 is 1 for the right side and / 2 is 1 for the lower, so
    // LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    int perLine = 0;
    int actualX = 0;
    int actualY = 0;
    if (m_startAxis == Axis::Horizontal) {
        perLine = cellsX;
        // Limits the block to cells in use, so empty ones do not affect alignment: 5 children in
        // lines of 3 use 3 columns and at most 2 rows.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perLine));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perLine));
    }

    const Vector2 required(static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
                           static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));

    for (int i = 0; i < n; ++i) {
        int x = m_startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = m_startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block: from UpperRight with 3 columns, child 3 has x 0 and moves
        // to 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x), m_cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y), m_cellSize.y);
    }
}

}  // namespace Engine
