/*
 * Derives one side of the rect from the other, or both from the parent rect, using the ratio of
 * width to height. Setters and hooks only mark the layout dirty; the sizes are written in the
 * horizontal and vertical layout calls. Both parent modes do all their work, height included, in
 * the horizontal one.
 */
#include "Engine/UI/AspectRatioFitter.h"

#include "Engine/Core/Reflector.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void AspectRatioFitter::Reflect(Reflector<AspectRatioFitter>& r) {
    r.Field("aspectMode", &AspectRatioFitter::m_aspectMode).Field("aspectRatio", &AspectRatioFitter::m_aspectRatio);
}

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    if (value == m_aspectMode) return;
    m_aspectMode = value;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    if (value == m_aspectRatio) return;
    m_aspectRatio = value;
    SetDirty();
}

void AspectRatioFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void AspectRatioFitter::SetLayoutHorizontal() {
    RectTransform* rect = rectTransform();
    // Also keeps the divisions below from meeting a zero ratio.
    if (!rect || m_aspectRatio <= 0.0f) return;
    if (m_aspectMode == AspectMode::HeightControlsWidth) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * m_aspectRatio);
    } else if (m_aspectMode == AspectMode::FitInParent || m_aspectMode == AspectMode::EnvelopeParent) {
        const Vector2 parentSize = rect->parentRect().size();
        Vector2 size = parentSize;
        // Wider parent than the ratio: FitInParent keeps the height, EnvelopeParent the width.
        const bool parentWider = parentSize.y * m_aspectRatio < parentSize.x;
        // For a 200 x 100 parent and ratio 1 the parent is wider: FitInParent gives 100 x 100,
        // EnvelopeParent 200 x 200.
        if (parentWider == (m_aspectMode == AspectMode::FitInParent)) size.x = parentSize.y * m_aspectRatio;
        else size.y = parentSize.x / m_aspectRatio;
        rect->SetAnchorMin(Vector2::zero());
        rect->SetAnchorMax(Vector2::one());
        rect->SetAnchoredPosition(Vector2::zero());
        // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
        // size: (-100, 0) for the fitted case above.
        rect->SetSizeDelta(size - parentSize);
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    RectTransform* rect = rectTransform();
    if (!rect || m_aspectRatio <= 0.0f) return;
    if (m_aspectMode == AspectMode::WidthControlsHeight)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / m_aspectRatio);
}

}  // namespace Engine
