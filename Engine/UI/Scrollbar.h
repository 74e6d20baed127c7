#pragma once
// Scrollbar: a handle that slides along a track; value 0..1 is the handle's place, size 0..1 the
// handle's share of the track (a scroll view sets both).
//
// The handle rect's anchors follow value and size along the axis of `direction` inside the
// handle's parent (the track). Dragging the handle moves it with the pointer (in the track's local
// space, keeping the point where it was grabbed); a press on the track outside the handle moves
// the value one page (size) toward the pointer. With numberOfSteps above 1 the value snaps to that
// many evenly spaced positions. Moves along its axis step by a tenth (or one step). onValueChanged
// is raised with the new value whenever it changes, except through SetValueWithoutNotify.
// Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/EventList.h"
#include "Engine/UI/AxisSelectable.h"

namespace Engine {

class RectTransform;

class Scrollbar : public AxisSelectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    ENGINE_TYPE(Scrollbar, "Engine.Scrollbar", AxisSelectable)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> handleRect;
    EventList<float> onValueChanged;

    Direction direction() const { return m_direction; }
    void SetDirection(Direction value);
    float value() const override;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return m_size; }
    /// Clamped to 0..1.
    void SetSize(float value);
    int numberOfSteps() const { return m_numberOfSteps; }
    /// 0 or 1: continuous; clamped to 0..11 like the inspector allows.
    void SetNumberOfSteps(int value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    /// Fields "handleRect", "direction", "value", "size", "numberOfSteps", "onValueChanged";
    /// bindable "SetValue", "SetSize".
    static void Reflect(Reflector<Scrollbar>& r);

protected:
    void OnEnable() override;

private:
    int axis() const override;
    bool reverseValue() const override;
    float stepSize() const override;
    float Snap(float value) const;
    void Set(float value, bool sendCallback) override;
    void UpdateVisuals();
    RectTransform* trackRect() const;
    bool MayDrag(const PointerEventData& eventData) const;
    /// Moves the handle so that its grabbed point follows the pointer.
    void UpdateDrag(const PointerEventData& eventData);

    Direction m_direction = Direction::LeftToRight;
    float m_value = 0.0f;
    float m_size = 0.2f;
    int m_numberOfSteps = 0;
    /// From the handle's minimum edge to the grabbed point along the axis, in track units.
    float m_grabOffset = 0.0f;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::Scrollbar::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
