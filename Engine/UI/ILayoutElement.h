#pragma once
// ILayoutElement: a component that reports the size it wants to the layout system.
//
// The layout rebuild calls CalculateLayoutInputHorizontal before reading the widths and
// CalculateLayoutInputVertical (after the horizontal sizes were set) before reading the heights.
// A negative value means "not given": LayoutUtility then takes the element of the next priority
// (or the default: 0 for min and preferred, 0 for flexible). Among elements on one object the
// highest layoutPriority wins. Main thread only.

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;

    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

}  // namespace Engine
