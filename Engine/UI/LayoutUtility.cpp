/*
 * Each size query ends in GetLayoutProperty, which asks the live layout elements of one object and
 * picks a winner; the other functions choose which value to ask for. Nothing is cached here, so an
 * answer is only as fresh as what the elements report at that moment.
 */
#include "Engine/UI/LayoutUtility.h"

#include <algorithm>

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}

// The minimum and the preferred width may come from different elements. With a minimum of 50 from
// one and a preferred width of 30 from another, the result is 50.
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    return std::max(GetMinWidth(rect),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}

float LayoutUtility::GetMinHeight(const RectTransform* rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetMinHeight(rect),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

// For example, 40 at priority 0, then 20 and 30 at priority 1, then -1 at priority 2 gives 30: 20
// replaces 40 by priority, 30 beats 20 by size, and -1 is no answer.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect, const Property& property, float defaultValue,
                                       ILayoutElement** source) {
    if (source) *source = nullptr;
    if (!rect) return 0.0f;
    float best = defaultValue;
    // The lowest int, written as a subtraction because 2147483648 does not fit in an int literal.
    int bestPriority = -2147483647 - 1;
    bool found = false;
    for (ILayoutElement* element : rect->GetComponents<ILayoutElement>()) {
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(element); behaviour && !behaviour->isActiveAndEnabled())
            continue;
        const float value = property(*element);
        // Tested before the priority, so an element without a value never hides a lower one that
        // has one.
        if (value < 0.0f) continue;
        const int priority = element->layoutPriority();
        if (found && priority < bestPriority) continue;
        // `found` lets the first value in even when it is below `defaultValue`. On a full tie the
        // earlier element stays the source.
        if (!found || priority > bestPriority || value > best) {
            best = value;
            bestPriority = priority;
            found = true;
            if (source) *source = element;
        }
    }
    return best;
}

}  // namespace Engine
