/*
 * Does the measuring and placing shared by rows and columns, one axis at a time. CalcAlongAxis
 * sums the children along the line, or takes the largest across it, and reports the totals;
 * SetChildrenAlongAxis reads those totals back to share out the actual size, so it must run later
 * for the same axis. Both use GetChildSizes and ScaleOf, so that measuring and placing agree.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Reflector.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::Reflect(Reflector<HorizontalOrVerticalLayoutGroup>& r) {
    using G = HorizontalOrVerticalLayoutGroup;
    r.Field("spacing", &G::m_spacing)
        .Field("childForceExpandWidth", &G::m_childForceExpandWidth)
        .Field("childForceExpandHeight", &G::m_childForceExpandHeight)
        .Field("childControlWidth", &G::m_childControlWidth)
        .Field("childControlHeight", &G::m_childControlHeight)
        .Field("childScaleWidth", &G::m_childScaleWidth)
        .Field("childScaleHeight", &G::m_childScaleHeight)
        .Field("reverseArrangement", &G::m_reverseArrangement);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis, bool controlSize,
                                                                                           bool forceExpand) const {
    ChildSizes sizes;
    if (controlSize) {
        sizes.min = LayoutUtility::GetMinSize(&child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(&child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(&child, axis);
    } else {
        // A child whose size is not controlled keeps its own, so min and preferred are equal and
        // leave no room to shrink.
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    // Raises a weight below 1 to 1 and leaves greater ones, so a controlled child asking for 2
    // still gets twice the share.
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    const bool useScale = axis == 0 ? m_childScaleWidth : m_childScaleHeight;
    return useScale ? child.localScale()[axis] : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
    const bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    // True when the axis runs across the line: for a row, axis 1 gives false != true; for a
    // column, axis 0 gives true != false.
    const bool alongOtherAxis = isVertical != (axis == 1);

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float scale = ScaleOf(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(sizes.min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible * scale, totalFlexible);
        } else {
            // Each child adds a spacing and one is taken off after the loop: widths 50 and 30,
            // spacing 10 and padding 20 give 20 + 60 + 40 - 10 = 110.
            totalMin += sizes.min * scale + m_spacing;
            totalPreferred += sizes.preferred * scale + m_spacing;
            totalFlexible += sizes.flexible * scale;
        }
    }
    // An empty list has added no spacing, so its total stays the padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = self->rect().size()[axis];
    const bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
    const bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    // A copy: placing a child may run notices that touch the list.
    const std::vector<RectTransform*> children = rectChildren();

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
            const float scale = ScaleOf(*child, axis);
            // Size 100 with padding 20 leaves 80, so min 30 and preferred 50 give 50, or 80 if the
            // child is flexible. A min of 90 stays 90 and runs over the padding. The inner max
            // keeps clamp's bounds in order.
            const float space = std::clamp(innerSize, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
            const float start = GetStartOffset(axis, space * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, space, scale);
            } else {
                // The child keeps its size and is moved inside its space: 40 wide in 80 at
                // alignment 0.5 shifts by 20.
                const float offsetInCell = (space - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With nothing to stretch, the whole block is shifted by the alignment; padding is taken
        // off because GetStartOffset is given the content size alone. Otherwise 100 spare over a
        // flexible total of 2 gives 50 per unit.
        if (GetTotalFlexibleSize(axis) == 0.0f) pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f) flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // The check avoids dividing by zero. At size 150, between min 100 and preferred 200, the
    // factor is 0.5, so a child with min 40 and preferred 80 gets 60.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

    const int count = static_cast<int>(children.size());
    for (int k = 0; k < count; ++k) {
        RectTransform* child = children[static_cast<std::size_t>(m_reverseArrangement ? count - 1 - k : k)];
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float scale = ScaleOf(*child, axis);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minMaxLerp + sizes.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled space, not the child's own size: 60 at scale 0.5 with spacing 10
        // moves on by 40.
        pos += childSize * scale + m_spacing;
    }
}

}  // namespace Engine
