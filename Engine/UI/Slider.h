#pragma once
// Slider: a value between minValue and maxValue, set by dragging over the fill or handle area,
// by a press there, by moves (arrow keys) along its axis, or by code.
//
// The value is kept in range (and whole with wholeNumbers); the fill rect's anchors (or the fill
// Image's fillAmount when it is a Filled image) and the handle rect's anchors follow it along the
// axis of `direction`. A press or drag maps the pointer, in the local space of the handle's parent
// (the fill's parent when there is no handle), to a value; a press on the handle keeps the offset
// from the handle's centre so it does not jump. A move along its axis steps by 1 (wholeNumbers) or
// a tenth of the range, unless navigation leads elsewhere; other moves navigate. onValueChanged is
// raised with the new value whenever it changes, except through SetValueWithoutNotify.
// Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/EventList.h"
#include "Engine/UI/AxisSelectable.h"

namespace Engine {

class Camera;
class RectTransform;

class Slider : public AxisSelectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_TYPE(Slider, "Engine.Slider", AxisSelectable)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    EventList<float> onValueChanged;

    Direction direction() const { return m_direction; }
    void SetDirection(Direction value);
    float minValue() const { return m_minValue; }
    /// Changing the range or wholeNumbers re-clamps the value (raising onValueChanged if it moved).
    void SetMinValue(float value);
    float maxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);

    float value() const override;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value's place in the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    /// Fields "fillRect", "handleRect", "direction", "minValue", "maxValue", "wholeNumbers",
    /// "value", "onValueChanged"; bindable "SetValue", "SetNormalizedValue".
    static void Reflect(Reflector<Slider>& r);

protected:
    void OnEnable() override;

private:
    int axis() const override;
    bool reverseValue() const override;
    float stepSize() const override;
    float ClampValue(float value) const;
    void Set(float value, bool sendCallback) override;
    void UpdateVisuals();
    /// Sets the value from the pointer; nothing when the press area has no size along the axis.
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    RectTransform* clickRect() const;
    bool MayDrag(const PointerEventData& eventData) const;

    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    /// Where in the handle the press began, so a drag keeps the handle under the pointer.
    Vector2 m_offset;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
