#pragma once
// AxisSelectable: the base of the widgets that hold a value along one axis (Slider, Scrollbar).
// A move along the widget's own axis steps its value, unless a neighbour the navigation names lies
// that way; in Automatic navigation the own axis never leads to another selectable. Moves across
// the axis hand the selection on as any Selectable does. Main thread only.

#include "Engine/UI/Selectable.h"

namespace Engine {

class AxisSelectable : public Selectable {
    ENGINE_TYPE(AxisSelectable, "Engine.AxisSelectable", Selectable)
public:
    void OnMove(AxisEventData& eventData) override;
    Selectable* FindSelectableOnLeft() override;
    Selectable* FindSelectableOnRight() override;
    Selectable* FindSelectableOnUp() override;
    Selectable* FindSelectableOnDown() override;

    virtual float value() const = 0;

protected:
    /// 0 horizontal, 1 vertical.
    virtual int axis() const = 0;
    /// True when the value grows against the axis (right to left, top to bottom).
    virtual bool reverseValue() const = 0;
    /// How far one move steps the value.
    virtual float stepSize() const = 0;
    virtual void Set(float value, bool sendCallback) = 0;
};

}  // namespace Engine
