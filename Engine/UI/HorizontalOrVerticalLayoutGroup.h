#pragma once
// HorizontalOrVerticalLayoutGroup: the shared algorithm of the row and column groups.
//
// Along the main axis children follow each other `spacing` apart (in reverse sibling order with
// reverseArrangement). On an axis whose size it controls (childControlWidth/Height) a child gets
// its layout sizes: the group's size between the children's total min and preferred sizes gives
// each child the same blend of its min and preferred; space beyond the preferred total goes to
// the flexible children in proportion to their flexible size, or, with no flexible child, the
// content is placed by childAlignment. childForceExpand makes every child at least flexibly 1.
// Where the size is not controlled, the child keeps its size and is aligned within the space it
// would get. Across the main axis each child fills the padded height (width), clamped between
// its min and, unless flexible, its preferred size. With childScaleWidth/Height the children's
// local scale counts in their size. Settings mark the layout dirty when they change.

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, "Engine.HorizontalOrVerticalLayoutGroup", LayoutGroup)
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float value) { SetProperty(m_spacing, value); }
    bool childForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_childForceExpandWidth, value); }
    bool childForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_childForceExpandHeight, value); }
    bool childControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_childControlWidth, value); }
    bool childControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_childControlHeight, value); }
    bool childScaleWidth() const { return m_childScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(m_childScaleWidth, value); }
    bool childScaleHeight() const { return m_childScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(m_childScaleHeight, value); }
    bool reverseArrangement() const { return m_reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(m_reverseArrangement, value); }

    /// Fields "spacing", "childForceExpandWidth", "childForceExpandHeight", "childControlWidth",
    /// "childControlHeight", "childScaleWidth", "childScaleHeight", "reverseArrangement".
    static void Reflect(Reflector<HorizontalOrVerticalLayoutGroup>& r);

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    /// Sets the layout input on `axis`; `isVertical` says which axis is the main one.
    void CalcAlongAxis(int axis, bool isVertical);
    /// Places and sizes the children on `axis`.
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float m_spacing = 0.0f;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
    float ScaleOf(const RectTransform& child, int axis) const;
};

}  // namespace Engine
