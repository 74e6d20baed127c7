#pragma once
// LayoutGroup: the base of the components that lay out their children's rectangles.
//
// A group is a layout element (its sizes are what its children need) and a layout group
// controller. Subclasses implement the four passes; the base offers what they share:
//   - rectChildren(): the children that take part (RectTransforms active in the hierarchy, not
//     ignored by an active ILayoutIgnorer), in sibling order, gathered again by the base's
//     CalculateLayoutInputHorizontal, which a subclass's override calls first;
//   - GetStartOffset: where content of a given size starts on an axis, after padding and
//     alignment;
//   - SetChildAlongAxis...: anchors a child to the left (axis 0) or top (axis 1) edge, at a pixel
//     inset, optionally sized, optionally through the child's scale;
//   - SetLayoutInputForAxis: stores the sizes the group reports as a layout element;
//   - SetProperty: stores a setting and marks the layout for rebuilding when it changed.
// Axis 0 is horizontal, 1 vertical. The group marks its layout dirty when enabled or disabled,
// when its children change and, as a root group, when its own rect changes. Main thread only.

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectOffset.h"
#include "Engine/UI/TextAnchor.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    ENGINE_TYPE(LayoutGroup, "Engine.LayoutGroup", UIBehaviour)
public:
    const RectOffset& padding() const { return m_padding; }
    void SetPadding(const RectOffset& value) { SetProperty(m_padding, value); }
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor value) { SetProperty(m_childAlignment, value); }

    /// Gathers rectChildren(); subclasses call it first.
    void CalculateLayoutInputHorizontal() override;

    float minWidth() const override { return m_totalMinSize.x; }
    float preferredWidth() const override { return m_totalPreferredSize.x; }
    float flexibleWidth() const override { return m_totalFlexibleSize.x; }
    float minHeight() const override { return m_totalMinSize.y; }
    float preferredHeight() const override { return m_totalPreferredSize.y; }
    float flexibleHeight() const override { return m_totalFlexibleSize.y; }
    int layoutPriority() const override { return 0; }

    /// The children laid out, as of the last horizontal input pass (destroyed ones left out).
    const std::vector<RectTransform*>& rectChildren();

    /// Marks this group's layout root for rebuilding (nothing while inactive).
    void SetDirty();

    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    /// Fields "padding", "childAlignment".
    static void Reflect(Reflector<LayoutGroup>& r);

protected:
    LayoutGroup() = default;

    void OnEnable() override;
    void OnDisable() override;

    float GetTotalMinSize(int axis) const { return m_totalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexibleSize[axis]; }
    /// 0, 0.5 or 1: where childAlignment puts content on the axis (left to right, top to bottom).
    float GetAlignmentOnAxis(int axis) const;
    /// The inset from the left (axis 0) or top (axis 1) edge at which content
    /// `requiredSpaceWithoutPadding` long starts, per padding and childAlignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    /// Places `rect` `pos` from the left or top edge, keeping its size on the axis.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    /// The same, where `scaleFactor` is the child's scale on the axis, so that the scaled child
    /// takes the space.
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

    /// True when no parent has an enabled layout group.
    bool isRootLayoutGroup() const;

    template <class T>
    void SetProperty(T& current, const T& value) {
        if (current == value) return;
        current = value;
        SetDirty();
    }

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;

private:
    std::vector<Ref<RectTransform>> m_rectChildrenRefs;
    std::vector<RectTransform*> m_rectChildren;
    Vector2 m_totalMinSize;
    Vector2 m_totalPreferredSize;
    Vector2 m_totalFlexibleSize;
};

}  // namespace Engine
