/*
 * Keeps a number, its place in a range and the anchors of two rects in step. Pointer input passes
 * MayDrag and goes to UpdateDrag, which turns the position along one axis into a fraction for
 * SetNormalizedValue; that path, the other setters and range changes meet in Set, which clamps,
 * stores, redraws and then notifies. UpdateVisuals works from the stored fields, so it has to run
 * after a change to the value, the range or the direction. Reflect exposes the fields directly,
 * past the setters, and OnEnable brings such values into line without raising the event.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

void Slider::Reflect(Reflector<Slider>& r) {
    r.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::m_direction)
        .Field("minValue", &Slider::m_minValue)
        .Field("maxValue", &Slider::m_maxValue)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("onValueChanged", &Slider::onValueChanged);
    r.Method("SetValue", &Slider::SetValue).Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

// The result indexes Vector2 components: 0 is x, 1 is y.
int Slider::axis() const {
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }

float Slider::stepSize() const { return m_wholeNumbers ? 1.0f : (m_maxValue - m_minValue) * 0.1f; }

float Slider::ClampValue(float value) const {
    float v = Mathf::Clamp(value, m_minValue, m_maxValue);
    if (m_wholeNumbers) v = Mathf::Round(v);
    return v;
}

void Slider::SetDirection(Direction value) {
    if (m_direction == value) return;
    m_direction = value;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    if (m_minValue == value) return;
    // The bound is stored first because Set clamps the current value against it.
    m_minValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (m_maxValue == value) return;
    m_maxValue = value;
    Set(m_value, true);
    // Set returns early when the value did not move, yet its fraction of the range did: 5 is 0.5
    // of 0..10 but 0.25 of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (m_wholeNumbers == value) return;
    m_wholeNumbers = value;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::value() const { return m_wholeNumbers ? Mathf::Round(m_value) : m_value; }

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(m_minValue, m_maxValue, value)); }

// Both the comparison and the event use the clamped value, so pushing past an end that is already
// reached raises nothing. The field is stored and drawn before the event, so a listener reads the
// new value, and one that sets the same value again stops at the comparison.
void Slider::Set(float input, bool sendCallback) {
    const float v = ClampValue(input);
    if (v == m_value) return;
    m_value = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_value, false);
    // Needed even after Set, which redraws only when clamping changed the value.
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Image* fillImage = fill->sceneObject()->GetComponent<Image>();
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // A Filled image shows the fraction by its fill amount, so its rect keeps the full 0..1
        // anchors. Otherwise the rect itself is cut: at n = 0.25 the anchors span 0..0.25, or
        // 0.75..1 when reversed.
        if (fillImage && fillImage->type() == Image::Type::Filled) {
            fillImage->SetFillAmount(n);
        } else if (reverseValue()) {
            anchorMin[a] = 1.0f - n;
        } else {
            anchorMax[a] = n;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // Equal anchors on the slider's axis pin the handle to one point; on the other axis it
        // still spans its parent.
        anchorMin[a] = anchorMax[a] = reverseValue() ? 1.0f - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

RectTransform* Slider::clickRect() const {
    // With a handle set, the fill is not consulted, even if the handle's parent is no
    // RectTransform and the cast gives nullptr.
    if (RectTransform* handle = handleRect.Get()) return dynamic_cast<RectTransform*>(handle->parent());
    if (RectTransform* fill = fillRect.Get()) return dynamic_cast<RectTransform*>(fill->parent());
    return nullptr;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* area = clickRect();
    if (!area) return;
    const Rect bounds = area->rect();
    const int a = axis();
    const float length = bounds.size()[a];
    if (length <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera, local)) return;
    local -= bounds.position();
    // Subtracting the grab offset maps the handle's centre instead of the pointer: 110 along a
    // length of 200 with an offset of 10 gives 0.5. Clamp01 lets the pointer leave the area while
    // the value stays at the end.
    const float t = Mathf::Clamp01((local - m_offset)[a] / length);
    SetNormalizedValue(reverseValue() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, or the offset of an earlier handle grab would shift a press
    // on the bare area.
    m_offset = Vector2::zero();
    RectTransform* handle = handleRect.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, eventData.enterEventCamera())) {
        // Grabbing the handle off-centre must not make it jump.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, eventData.pressEventCamera(), local))
            m_offset = local - handle->rect().center();
    } else {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace Engine
