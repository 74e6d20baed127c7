#pragma once
// LayoutUtility: the layout sizes of a rectangle, read from its layout elements.
//
// Every active, enabled ILayoutElement on the rect's object is asked; the one with the highest
// layoutPriority that gives a value (>= 0) wins, and among equal priorities the largest value.
// Defaults when none gives one: 0 for min, preferred and flexible. A preferred size is never below
// the min size. Axis 0 is horizontal, 1 vertical. A null rect reads 0. Main thread only.

#include <functional>

namespace Engine {

class ILayoutElement;
class RectTransform;

struct LayoutUtility {
    using Property = std::function<float(const ILayoutElement&)>;

    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);

    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);

    /// The winning value of `property` (see above), or `defaultValue`; `source`, when given, is set
    /// to the element it came from (nullptr for the default).
    static float GetLayoutProperty(const RectTransform* rect, const Property& property, float defaultValue,
                                   ILayoutElement** source = nullptr);
};

}  // namespace Engine
