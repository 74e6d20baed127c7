/*
 * Moves a content rectangle inside a view from drags, wheel steps, scrollbars and its own
 * velocity. The handlers and setters change the content's anchoredPosition, while LateUpdate runs
 * the spring and inertia, measures the drag's velocity and reports changes to scrollbars and
 * listeners. They share the cached view and content bounds, which hold for the content position at
 * the last UpdateBounds; code that moves the content must refresh them before CalculateOffset is
 * asked again. Listeners are attached to scrollbars while the view is enabled.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Scrollbar.h"

namespace Engine {

namespace {
/// How far a drag past the edge by `overStretching` shows: less and less as it grows, never more
/// than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view would divide by zero below. With a view of 200, a pull of 100 shows as about
    // 43: 100 * 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200 = 43.1.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

float NormalizedAxis(const Rect& view, const Rect& content, int axis) {
    const float contentSize = content.size()[axis];
    const float viewSize = view.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
    // The share of the hidden length lying before the view's minimum edge: a view at 0..100 over
    // content at -50..250 gives 50 / 200 = 0.25.
    return (view.min()[axis] - content.min()[axis]) / (contentSize - viewSize);
}

bool IsLeft(const PointerEventData& eventData) { return eventData.button == PointerEventData::InputButton::Left; }
}  // namespace

// The scrollbar fields are written directly, not through the setters, so a bar set this way is
// listened to once BindScrollbars next runs.
void ScrollRect::Reflect(Reflector<ScrollRect>& r) {
    r.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::m_horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::m_verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
    r.Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

void ScrollRect::ComputeBounds(Rect& view, Rect& contentArea) const {
    RectTransform* viewRt = viewRect();
    RectTransform* contentRt = content.Get();
    view = viewRt ? viewRt->rect() : Rect();
    if (!viewRt || !contentRt) {
        contentArea = Rect();
        return;
    }
    Vector3 corners[4];
    contentRt->GetWorldCorners(corners);
    // Starting from infinities lets the first corner set both ends. Taking the extremes of all
    // four corners gives an upright box in view space even when the content is turned.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity);
    Vector2 hi(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& corner : corners) {
        const Vector3 p = viewRt->InverseTransformPoint(corner);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    // A content smaller than the view fills it, placed by its pivot, so it cannot be scrolled.
    const Vector2 pivot = contentRt->pivot();
    for (int a = 0; a < 2; ++a) {
        // Example: a view 100 high, content 60 high and pivot.y = 1 leave an excess of 40, all
        // added below, so the top edge stays put.
        const float excess = view.size()[a] - (hi[a] - lo[a]);
        if (excess > 0.0f) {
            lo[a] -= excess * pivot[a];
            hi[a] += excess * (1.0f - pivot[a]);
        }
    }
    contentArea = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void ScrollRect::UpdateBounds() { ComputeBounds(m_viewBounds, m_contentBounds); }

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 lo = m_contentBounds.min() + delta;
    const Vector2 hi = m_contentBounds.max() + delta;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        // A disabled axis keeps offset 0, so it is never pulled back to an edge.
        if (!axes[a]) continue;
        // A gap at the minimum edge gives a negative offset, one at the maximum edge a positive
        // one: content at 10..210 in a view at 0..100 needs -10. ComputeBounds makes the content
        // at least as large as the view, so closing one gap does not open the other.
        if (lo[a] > m_viewBounds.min()[a]) offset[a] = m_viewBounds.min()[a] - lo[a];
        else if (hi[a] < m_viewBounds.max()[a]) offset[a] = m_viewBounds.max()[a] - hi[a];
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // Disabled axes keep their present coordinate, whatever the caller worked out for them.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view;
    Rect contentArea;
    ComputeBounds(view, contentArea);
    return {NormalizedAxis(view, contentArea, 0), NormalizedAxis(view, contentArea, 1)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    // The content or view may have moved since the bounds were cached, and the distance below is
    // measured from them.
    UpdateBounds();
    const float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    // The inverse of NormalizedAxis: with the view at 0..100 and content 300 long, hidden is 200
    // and a value of 0.25 puts the content's minimum edge at -50.
    const float targetMin = m_viewBounds.min()[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float moved = targetMin - m_contentBounds.min()[axis];
    // Sub-pixel requests are noise from scrollbars echoing the view's own position.
    if (std::abs(moved) <= 0.01f) return;
    position[axis] += moved;
    c->SetAnchoredPosition(position);
    // Otherwise inertia would carry the content on from the position just asked for.
    m_velocity[axis] = 0.0f;
    UpdateBounds();
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return m_horizontalScrollbar.Get(); }

Scrollbar* ScrollRect::verticalScrollbar() const { return m_verticalScrollbar.Get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* value) {
    // Detach before the reference changes, then attach both bars again, since unbinding drops
    // both. While inactive nothing is bound; OnEnable does it.
    UnbindScrollbars();
    m_horizontalScrollbar = value;
    if (IsActive()) BindScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* value) {
    UnbindScrollbars();
    m_verticalScrollbar = value;
    if (IsActive()) BindScrollbars();
}

// Call only with nothing bound: a second call would overwrite the tokens, and the earlier
// listeners could no longer be removed.
void ScrollRect::BindScrollbars() {
    if (Scrollbar* h = m_horizontalScrollbar.Get()) {
        m_boundHorizontal = h;
        m_horizontalToken = h->onValueChanged.AddListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
    }
    if (Scrollbar* v = m_verticalScrollbar.Get()) {
        m_boundVertical = v;
        m_verticalToken = v->onValueChanged.AddListener(this, &ScrollRect::SetVerticalNormalizedPosition);
    }
}

void ScrollRect::UnbindScrollbars() {
    // Uses the bars that were actually bound, because the configured references may have changed
    // since then.
    if (Scrollbar* h = m_boundHorizontal.Get()) h->onValueChanged.RemoveListener(m_horizontalToken);
    if (Scrollbar* v = m_boundVertical.Get()) v->onValueChanged.RemoveListener(m_verticalToken);
    m_boundHorizontal.Reset();
    m_boundVertical.Reset();
    m_horizontalToken = m_verticalToken = 0;
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    Scrollbar* bars[2] = {m_horizontalScrollbar.Get(), m_verticalScrollbar.Get()};
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars[a];
        if (!bar) continue;
        const float contentSize = m_contentBounds.size()[a];
        // The handle shows the visible share and shrinks while the content is pulled past an edge:
        // view 100 and content 400 give 0.25, or 0.2 when pulled 20 too far.
        bar->SetSize(contentSize > 0.0f ? (m_viewBounds.size()[a] - std::abs(offset[a])) / contentSize : 1.0f);
        // Without notifying, since the bar's onValueChanged leads back to SetNormalizedAxis, which
        // would move the content and stop its velocity.
        bar->SetValueWithoutNotify(NormalizedAxis(m_viewBounds, m_contentBounds, a));
    }
}

// True when the pointer's ray meets the view's plane, even outside the view's rect, so a drag can
// go on beyond the edges.
bool ScrollRect::PointerInView(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = viewRect();
    return view &&
           RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Stops content still gliding from an earlier release before a new drag begins.
    if (IsLeft(eventData)) m_velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsLeft(eventData) || !IsActive() || !content) return;
    UpdateBounds();
    Vector2 local;
    if (!PointerInView(eventData, local)) return;
    m_pointerStartLocal = local;
    m_contentStartPosition = content->anchoredPosition();
    // Set last, so a begin that failed above leaves OnDrag with nothing to do.
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || !IsLeft(eventData) || !IsActive() || !content) return;
    Vector2 local;
    if (!PointerInView(eventData, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the edge correction and
    // rubber band do not add up over events.
    Vector2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    // Where the drag would take it, brought back to the edge, then let out again elastically.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset points back to the edge, so subtracting its damped form lets the content out
        // again: an offset of -100 in a view 200 wide leaves it about 43 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_viewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (IsLeft(eventData)) m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up (positive y) shows what is above: the content moves down.
    delta.y *= -1.0f;
    // With one axis enabled the larger component drives it, so a sideways wheel can still scroll a
    // vertical view.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // OnDrag places the content from the drag's starting point, so a wheel step made now would be
    // lost at the next drag event.
    if (m_dragging) return;
    const Vector2 current = content->anchoredPosition();
    Vector2 position = current + delta * scrollSensitivity;
    // Only Clamped is corrected here; an Elastic view may step past the edge and is sprung back in
    // LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    BindScrollbars();
    // Takes the present state as the baseline, so the first LateUpdate reports only what changed
    // since enabling.
    RememberState();
}

void ScrollRect::OnDisable() {
    UnbindScrollbars();
    // A drag or glide cut short by disabling does not resume when the view is enabled again.
    m_dragging = false;
    m_velocity = Vector2::zero();
}

void ScrollRect::RememberState() {
    UpdateBounds();
    m_prevPosition = content ? content->anchoredPosition() : Vector2::zero();
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A drag owns the position, so spring and inertia wait for its end. At rest inside the edges
    // there is nothing to do.
    if (dt > 0.0f && !m_dragging && (!(offset == Vector2::zero()) || !(m_velocity == Vector2::zero()))) {
        const Vector2 current = c->anchoredPosition();
        Vector2 position = current;
        const bool axes[2] = {horizontal, vertical};
        for (int a = 0; a < 2; ++a) {
            if (!axes[a]) {
                m_velocity[a] = 0.0f;
            } else if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = m_velocity[a];
                // The spring goes before inertia and starts from the current velocity, so a glide
                // that crosses an edge runs into it without a jump. SmoothDamp updates speed,
                // which is kept for the next frame.
                position[a] = Mathf::SmoothDamp(current[a], current[a] + offset[a], speed, elasticity, Mathf::Infinity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                m_velocity[a] = speed;
            } else if (inertia) {
                // Raising to the power dt makes the decay independent of frame rate: at 0.135, a
                // velocity of 1000 is 135 after one second however many frames that took.
                m_velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(m_velocity[a]) < 1.0f) m_velocity[a] = 0.0f;
                position[a] += m_velocity[a] * dt;
            } else {
                m_velocity[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The bounds still describe `current`, so the planned step is passed as the delta and
            // the move is cut back before it is applied.
            offset = CalculateOffset(position - current);
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dt > 0.0f && m_dragging && inertia) {
        const Vector2 dragVelocity = (c->anchoredPosition() - m_prevPosition) / dt;
        // Blends towards this frame's speed, a fifth of the way at dt = 0.02, so one jerky frame
        // does not decide the release velocity, and holding the pointer still lets it fade.
        m_velocity = Vector2::Lerp(m_velocity, dragVelocity, dt * 10.0f);
    }
    if (!(c->anchoredPosition() == m_prevPosition) || !(m_viewBounds == m_prevViewBounds) ||
        !(m_contentBounds == m_prevContentBounds)) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // Runs after the listeners, so a move made by one of them becomes part of the baseline and
        // does not raise the event again next frame.
        RememberState();
    }
}

}  // namespace Engine
