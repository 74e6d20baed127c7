#pragma once
// ScrollRect: a scroll view. Dragging inside it moves its content (a RectTransform, normally a
// child of the viewport) on the enabled axes; the view keeps the content inside the viewport by
// its movement type, lets it run on after a release (inertia) and scrolls with the wheel.
//
// Coordinates: the pointer is read in the viewport's local space (the view's own rect when there
// is no viewport) and moves the content's anchoredPosition by the same amount, so the content's
// parent should not be scaled against the viewport. Bounds are the content's corners in viewport
// space; a content smaller than the viewport on an axis counts as viewport-sized there, placed by
// its pivot.
//
// Movement types: Unrestricted never pulls back; Elastic lets a drag pull past the edge with a
// rubber-band resistance and, when released (or moved from outside), springs back by a smooth
// damp of `elasticity` seconds; Clamped stops at the edge. Inertia: after a release the content
// keeps the drag's velocity, decaying as velocity *= decelerationRate^dt (unscaled seconds), until
// under 1 unit per second. The wheel moves it by scrollDelta * scrollSensitivity (wheel up shows
// what is above). All motion runs in LateUpdate on unscaled time.
//
// normalizedPosition is (0, 0) at the bottom-left, (1, 1) at the top-right; it leaves 0..1 while
// the content is pulled past an edge. onValueChanged is raised only from LateUpdate, once per frame
// at most, when the content position or the bounds changed since the last LateUpdate — never inside
// a call that moves the content, so a listener may move it again. Scrollbars are bound both ways:
// the view sets their value and size each change, their onValueChanged sets the position.
// Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_TYPE(ScrollRect, "Engine.ScrollRect", UIBehaviour)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic spring takes to bring the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    EventList<Vector2> onValueChanged;

    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(const Vector2& value) { m_velocity = value; }
    /// Stops inertia and the elastic spring's speed (the spring itself still pulls back).
    void StopMovement() { m_velocity = Vector2::zero(); }

    /// See the class comment; 0 (or 1 when the content sits past the minimum edge) on an axis where
    /// the content is no larger than the viewport.
    Vector2 normalizedPosition() const;
    /// Moves the content to the position; stops the velocity on the axes that moved.
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    Scrollbar* horizontalScrollbar() const;
    /// Binds the scrollbar (nullptr: none) in place of the current one.
    void SetHorizontalScrollbar(Scrollbar* value);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* value);

    /// The viewport, or the view's own rect when none is set.
    RectTransform* viewRect() const;
    /// The content's bounds and the viewport's, in viewport space, as of the last update.
    Rect contentBounds() const { return m_contentBounds; }
    Rect viewBounds() const { return m_viewBounds; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    /// Fields "content", "viewport", "horizontal", "vertical", "movementType", "elasticity",
    /// "inertia", "decelerationRate", "scrollSensitivity", "horizontalScrollbar",
    /// "verticalScrollbar", "onValueChanged"; bindable "StopMovement",
    /// "SetHorizontalNormalizedPosition", "SetVerticalNormalizedPosition".
    static void Reflect(Reflector<ScrollRect>& r);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void UpdateBounds();
    /// The viewport's rect and the content's bounds in viewport space, as they are now.
    void ComputeBounds(Rect& view, Rect& contentArea) const;
    /// What must be added to the content position (moved by `delta`) to bring it inside the
    /// viewport, on the axes the movement type restricts.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    void UpdateScrollbars(const Vector2& offset);
    void BindScrollbars();
    void UnbindScrollbars();
    bool PointerInView(const PointerEventData& eventData, Vector2& local) const;
    void RememberState();

    Ref<Scrollbar> m_horizontalScrollbar;
    Ref<Scrollbar> m_verticalScrollbar;
    // The scrollbars whose onValueChanged this view listens to, and the listener tokens.
    Ref<Scrollbar> m_boundHorizontal;
    Ref<Scrollbar> m_boundVertical;
    EventToken m_horizontalToken = 0;
    EventToken m_verticalToken = 0;

    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    Rect m_viewBounds;
    Rect m_contentBounds;
    // What the last LateUpdate saw, to raise onValueChanged only on a change.
    bool m_hasPrevious = false;
    Vector2 m_prevPosition;
    Rect m_prevViewBounds;
    Rect m_prevContentBounds;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::ScrollRect::MovementType, Unrestricted, Elastic, Clamped)
