/*
 * Collects the children a layout group arranges and gives derived groups the arithmetic to place
 * them. CalculateLayoutInputHorizontal() has to run before rectChildren() is used, since it alone
 * gathers the children; sizes stored through SetLayoutInputForAxis() are kept per axis, 0 for
 * horizontal and 1 for vertical. Positions are measured from the left or top edge and end in
 * SetInsetAndSizeFromParentEdge().
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>

#include "Engine/Core/Reflector.h"
#include "Engine/UI/ILayoutIgnorer.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

bool IgnoresLayout(const RectTransform& rect) {
    for (ILayoutIgnorer* ignorer : rect.GetComponents<ILayoutIgnorer>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(ignorer);
        // A disabled behaviour has no say, while an ignorer that is not a Behaviour is always
        // asked. One agreeing ignorer is enough.
        if ((!behaviour || behaviour->isActiveAndEnabled()) && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::Reflect(Reflector<LayoutGroup>& r) {
    r.Field("padding", &LayoutGroup::m_padding).Field("childAlignment", &LayoutGroup::m_childAlignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildrenRefs.clear();
    m_rectChildren.clear();
    const RectTransform* self = rectTransform();
    if (!self) return;
    for (int i = 0; i < self->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self->GetChild(i));
        if (!child || !child->sceneObject()->activeInHierarchy() || IgnoresLayout(*child)) continue;
        // Both lists hold the same children in the same order: the Refs reveal a child that has
        // died, the raw pointers are what callers receive.
        m_rectChildrenRefs.emplace_back(child);
        m_rectChildren.push_back(child);
    }
}

// Children can be destroyed after they were gathered, so dead ones are removed and the pointer
// list is rebuilt before it is returned. Children added since then appear only after the next
// gathering.
const std::vector<RectTransform*>& LayoutGroup::rectChildren() {
    const bool anyDead = std::any_of(m_rectChildrenRefs.begin(), m_rectChildrenRefs.end(),
                                     [](const Ref<RectTransform>& r) { return !r; });
    if (anyDead) {
        std::erase_if(m_rectChildrenRefs, [](const Ref<RectTransform>& r) { return !r; });
        m_rectChildren.clear();
        for (const Ref<RectTransform>& r : m_rectChildrenRefs) m_rectChildren.push_back(r.Get());
    }
    return m_rectChildren;
}

void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::OnRectTransformDimensionsChange() {
    if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

// An enabled group on the direct parent makes this one nested; groups further up are not
// considered.
bool LayoutGroup::isRootLayoutGroup() const {
    const Transform* parent = transform()->parent();
    if (!parent) return true;
    for (ILayoutGroup* group : parent->GetComponents<ILayoutGroup>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(group);
        if (!behaviour || behaviour->isActiveAndEnabled()) return false;
    }
    return true;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(m_childAlignment);
    // Reads the alignment as a cell of a three-by-three grid: value 5 gives column 2, so 1.0
    // horizontally, and row 1, so 0.5 vertically.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const RectTransform* self = rectTransform();
    const float available = self ? self->rect().size()[axis] : 0.0f;
    const float surplus = available - required;
    // With 200 available, 100 required, total padding 20 of which 10 is on the left, and alignment
    // 0.5, the surplus is 80 and the offset 10 + 40 = 50. A negative surplus moves the start back
    // unless the alignment is 0.
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_totalMinSize[axis] = totalMin;
    m_totalPreferredSize[axis] = totalPreferred;
    m_totalFlexibleSize[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    SetChildAlongAxisWithScale(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    // The edge inset places the unscaled rect; shift it so the scaled rect starts at `pos`.
    const float pivot = rect->pivot()[axis];
    const float share = axis == 0 ? pivot : 1.0f - pivot;
    // Scaling grows the rect around its pivot: with size 100, pivot 0.5, scale 2 and `pos` 10 the
    // inset is 60, the pivot lies at 110 and the 200 wide result starts at 10. Vertically the
    // share is 1 - pivot because the inset is taken from the top.
    const float inset = pos + size * share * (scaleFactor - 1.0f);
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, inset, size);
}

}  // namespace Engine
