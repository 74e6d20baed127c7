/*
 * Turns pointer input and setter calls into a snapped value in 0..1 and places the handle by
 * writing value and size into its anchors. The pointer handlers first map the screen point to a
 * distance along the track, counted in the direction of growing values, so paging and dragging
 * need no case for reversed directions. Their results go through Set, which snaps, stores, redraws
 * and then notifies. OnBeginDrag has to come before OnDrag, because it stores the grab offset that
 * the drag subtracts.
 */
#include "Engine/UI/Scrollbar.h"

#include <algorithm>

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

void Scrollbar::Reflect(Reflector<Scrollbar>& r) {
    r.Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::m_direction)
        .Field("value", &Scrollbar::m_value)
        .Field("size", &Scrollbar::m_size)
        .Field("numberOfSteps", &Scrollbar::m_numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged);
    r.Method("SetValue", &Scrollbar::SetValue).Method("SetSize", &Scrollbar::SetSize);
}

// The result indexes Vector2 components: 0 is x, 1 is y.
int Scrollbar::axis() const {
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reverseValue() const {
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

// N positions have N - 1 gaps between them: 5 steps give 0.25.
float Scrollbar::stepSize() const { return m_numberOfSteps > 1 ? 1.0f / static_cast<float>(m_numberOfSteps - 1) : 0.1f; }

// With 5 steps, 0.6 * 4 = 2.4 rounds to 2, which gives 0.5. Clamping first keeps the rounded
// result inside 0..1.
float Scrollbar::Snap(float value) const {
    float v = Mathf::Clamp01(value);
    if (m_numberOfSteps > 1) {
        const float steps = static_cast<float>(m_numberOfSteps - 1);
        v = Mathf::Round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetDirection(Direction value) {
    if (m_direction == value) return;
    m_direction = value;
    UpdateVisuals();
}

float Scrollbar::value() const { return Snap(m_value); }

void Scrollbar::SetValue(float value) { Set(value, true); }

void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float value) {
    const float v = Mathf::Clamp01(value);
    if (v == m_size) return;
    m_size = v;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    const int v = std::clamp(value, 0, 11);
    if (v == m_numberOfSteps) return;
    m_numberOfSteps = v;
    // The new count must already be stored, since Snap reads it. Going to 3 steps, a value of 0.6
    // becomes 0.5 and listeners hear of it.
    Set(m_value, true);
    UpdateVisuals();
}

void Scrollbar::Set(float input, bool sendCallback) {
    const float v = Snap(input);
    // Compared after snapping, so a drag that stays within one step raises no event.
    if (v == m_value) return;
    m_value = v;
    UpdateVisuals();
    // Comes last, so a listener finds the value and the handle already updated.
    if (sendCallback) onValueChanged.Invoke(v);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // Reflection binds these fields directly, past the setters, so their ranges are restored here,
    // without raising onValueChanged.
    m_value = Snap(m_value);
    m_size = Mathf::Clamp01(m_size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int a = axis();
    // The handle's near edge covers only the part of the track that its size leaves free. Value
    // 0.5 with size 0.2 starts at 0.4 and ends at 0.6; value 1 starts at 0.8 and so ends exactly
    // at 1.
    const float start = value() * (1.0f - m_size);
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    if (reverseValue()) {
        // Mirrored: value 0.25 with size 0.2 has start 0.2, so the anchors run from 0.6 to 0.8.
        anchorMin[a] = 1.0f - start - m_size;
        anchorMax[a] = 1.0f - start;
    } else {
        anchorMin[a] = start;
        anchorMax[a] = start + m_size;
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

RectTransform* Scrollbar::trackRect() const {
    RectTransform* handle = handleRect.Get();
    return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

// Checked again on each drag event, so a scrollbar made non-interactable in mid-drag stops
// following.
bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

namespace {
/// The pointer's distance from the start of the track in the direction of growing values, and the
/// track's length; false when the point cannot be mapped.
bool TrackPosition(const RectTransform& track, const PointerEventData& eventData, int axis, bool reverse,
                   float& along, float& length) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, eventData.pressEventCamera(),
                                                                  local))
        return false;
    const Rect bounds = track.rect();
    length = bounds.size()[axis];
    // Local coordinates count from the pivot, hence the subtraction. On a 200 long track with min
    // -100, local 50 lies at 150, or at 50 when reversed.
    along = local[axis] - bounds.min()[axis];
    if (reverse) along = length - along;
    return length > 0.0f;
}
}  // namespace

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    RectTransform* track = trackRect();
    float along = 0.0f;
    float length = 0.0f;
    if (!track || !TrackPosition(*track, eventData, axis(), reverseValue(), along, length)) return;
    // A press on the track beside the handle pages toward the pointer.
    const float handleStart = value() * (1.0f - m_size) * length;
    // On a 200 long track, value 0.5 and size 0.2 put the handle at 80..120. A press at 150 pages
    // to 0.7; Set clamps a page that would pass either end.
    if (along < handleStart) Set(value() - m_size, true);
    else if (along > handleStart + m_size * length) Set(value() + m_size, true);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    RectTransform* track = trackRect();
    float along = 0.0f;
    float length = 0.0f;
    if (!track || !TrackPosition(*track, eventData, axis(), reverseValue(), along, length)) return;
    const float handleStart = value() * (1.0f - m_size) * length;
    const float handleLength = m_size * length;
    m_grabOffset = along - handleStart;
    // Grabbed beside the handle: it follows by its centre.
    if (m_grabOffset < 0.0f || m_grabOffset > handleLength) m_grabOffset = handleLength * 0.5f;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = trackRect();
    float along = 0.0f;
    float length = 0.0f;
    if (!track || !TrackPosition(*track, eventData, axis(), reverseValue(), along, length)) return;
    // The distance the handle's near edge can move. With length 200 and size 0.2 it is 160, so a
    // pointer at 130 grabbed 10 into the handle gives 120 / 160 = 0.75. A handle that fills the
    // track has no travel, and the return below avoids dividing by zero.
    const float travel = (1.0f - m_size) * length;
    if (travel <= 0.0f) return;
    Set((along - m_grabOffset) / travel, true);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace Engine
