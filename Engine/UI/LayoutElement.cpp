/*
 * Exposes the hand-set layout sizes to reflection and asks LayoutRebuilder for a new layout pass
 * when they change or the element is disabled.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/Core/Reflector.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::Reflect(Reflector<LayoutElement>& r) {
    r.Field("ignoreLayout", &LayoutElement::m_ignoreLayout)
        .Field("minWidth", &LayoutElement::m_minWidth)
        .Field("minHeight", &LayoutElement::m_minHeight)
        .Field("preferredWidth", &LayoutElement::m_preferredWidth)
        .Field("preferredHeight", &LayoutElement::m_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_flexibleHeight)
        .Field("layoutPriority", &LayoutElement::m_layoutPriority);
}

// Skips the IsActive() test in SetDirty(), so the request does not depend on the component still
// being active.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutElement::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace Engine
