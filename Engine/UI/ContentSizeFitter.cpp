/*
 * Turns a fit mode per axis into a size for the object's own rect. A changed setting only marks
 * the layout for rebuild; the rect itself is resized in FitAlongAxis, reached through the two
 * SetLayout overrides.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Core/Reflector.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Reflect(Reflector<ContentSizeFitter>& r) {
    r.Field("horizontalFit", &ContentSizeFitter::m_horizontalFit).Field("verticalFit", &ContentSizeFitter::m_verticalFit);
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (value == m_horizontalFit) return;
    m_horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (value == m_verticalFit) return;
    m_verticalFit = value;
    SetDirty();
}

// Marks the layout directly instead of through SetDirty, whose IsActive test could drop the
// request while the component is being switched off.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    const FitMode fit = axis == 0 ? m_horizontalFit : m_verticalFit;
    RectTransform* rect = rectTransform();
    // An axis left unconstrained keeps whatever size it has.
    if (fit == FitMode::Unconstrained || !rect) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
