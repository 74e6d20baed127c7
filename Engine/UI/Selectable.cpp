/*
 * Derives a widget's visual state from a few flags, shows it as a tint or sprite on the target
 * graphic, and finds the neighbour that a directional move should select. The pointer and
 * selection handlers change a flag and call EvaluateAndTransition, which computes the state by
 * priority and passes it to DoStateTransition. A tint fade started there is carried on by Update.
 * Enabled instances share one static list that FindSelectable searches, so a subclass that
 * overrides OnEnable or OnDisable must still call the base version to keep the list right.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>

#include "Engine/Core/Reflector.h"
#include "Engine/Events/AxisEventData.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
// Holds plain pointers without owning them; OnDisable has to take an instance out before it is
// destroyed.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

/// The centre of a selectable's rect in world space (its position without a RectTransform).
Vector3 WorldCenter(const Selectable& s) {
    if (const RectTransform* rt = s.rectTransform()) return rt->TransformPoint(Vector3(rt->rect().center()));
    return s.transform()->position();
}
}  // namespace

void Navigation::Reflect(Reflector<Navigation>& r) {
    r.Field("mode", &Navigation::mode)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);
}

void SpriteState::Reflect(Reflector<SpriteState>& r) {
    r.Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::Reflect(Reflector<Selectable>& r) {
    r.Field("navigation", &Selectable::navigation)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("interactable", &Selectable::m_interactable);
    r.Method("Select", &Selectable::Select).Method("SetInteractable", &Selectable::SetInteractable);
}

const std::vector<Selectable*>& Selectable::allSelectablesArray() { return Registry(); }

// Leaves m_registered untouched in living instances, so one that is still enabled would not add
// itself again until it has been disabled.
void Selectable::Reset() { Registry().clear(); }

void Selectable::SetInteractable(bool value) {
    if (m_interactable == value) return;
    m_interactable = value;
    // The flag is stored before the selection is dropped, so a state computed during the
    // deselection is already Disabled. While a selection change is running, the nested change is
    // skipped.
    if (!value && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == sceneObject() &&
        !EventSystem::current()->alreadySelecting())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    EvaluateAndTransition(true);
}

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::IsInteractable(transform()); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

void Selectable::Awake() {
    // A graphic that was assigned beforehand is kept.
    if (targetGraphic.IsEmpty())
        if (Graphic* own = GetComponent<Graphic>()) targetGraphic = own;
}

void Selectable::OnEnable() {
    if (!m_registered) {
        Registry().push_back(this);
        m_registered = true;
    }
    EventSystem* system = EventSystem::current();
    // The object may have become selected while this component was disabled, so the flag is read
    // afresh instead of waiting for OnSelect.
    m_hasSelection = system && system->currentSelectedGameObject() == sceneObject();
    // Primes the comparison in Update, which would otherwise take the first frame for a
    // CanvasGroup change.
    m_groupsAllowed = IsInteractable();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    if (m_registered) {
        auto& all = Registry();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
        m_registered = false;
    }
    // Pointer and selection flags must not carry over to the next enable, where a stale press
    // would show as Pressed.
    m_pointerInside = m_pointerDown = m_hasSelection = false;
    // Set directly, because EvaluateAndTransition does nothing on an inactive widget.
    m_state = SelectionState::Normal;
    // Back to the plain look: a disabled widget shows no state.
    if (transition == Transition::ColorTint) ShowTint(Color::white(), true);
    if (transition == Transition::SpriteSwap)
        if (Image* target = image()) target->SetOverrideSprite(nullptr);
}

void Selectable::Update() {
    // CanvasGroups send no notice; a change of theirs is picked up here.
    const bool allowed = IsInteractable();
    // SetInteractable does not update m_groupsAllowed, so its change also arrives here one frame
    // later. The state then equals m_state and the non-instant call ends without effect.
    if (allowed != m_groupsAllowed) {
        m_groupsAllowed = allowed;
        EvaluateAndTransition(false);
    }
    // Runs after the check above, so a fade begun in this frame already takes its first step.
    AdvanceTint();
}

// The order of the tests is the priority. A press stays Pressed when the pointer slides off, until
// the button is released, and a selected widget shows no highlight under the pointer.
Selectable::SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActive()) return;
    const SelectionState state = ComputeState();
    // An instant call goes through even when the state is unchanged; OnEnable relies on this to
    // apply the look of Normal, which m_state already holds.
    if (state == m_state && !instant) return;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    m_state = state;
    if (!IsActive()) return;
    Color tint;
    // Stays null for Normal and for a state without a sprite, which clears the override and brings
    // back the image's own sprite.
    Sprite* sprite = nullptr;
    switch (state) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            sprite = spriteState.highlightedSprite.Get();
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            sprite = spriteState.pressedSprite.Get();
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            sprite = spriteState.selectedSprite.Get();
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            sprite = spriteState.disabledSprite.Get();
            break;
    }
    switch (transition) {
        case Transition::ColorTint: ShowTint(tint * colors.colorMultiplier, instant); break;
        case Transition::SpriteSwap:
            if (Image* target = image()) target->SetOverrideSprite(sprite);
            break;
        case Transition::Animation:
        case Transition::None: break;
    }
}

void Selectable::ShowTint(const Color& tint, bool instant) {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    m_tintTo = tint;
    if (instant || colors.fadeDuration <= 0.0f) {
        // Zero duration means that no fade is running, so this also cancels one in progress.
        m_tintDuration = 0.0f;
        graphic->SetTint(tint);
        return;
    }
    // Starts from the tint on screen, not from the previous state's colour, so interrupting a fade
    // causes no jump.
    m_tintFrom = graphic->tint();
    m_tintElapsed = 0.0f;
    m_tintDuration = colors.fadeDuration;
}

void Selectable::AdvanceTint() {
    if (m_tintDuration <= 0.0f) return;
    Graphic* graphic = targetGraphic.Get();
    // The graphic went away in mid-fade; the fade is dropped.
    if (!graphic) {
        m_tintDuration = 0.0f;
        return;
    }
    // Capped so that the last step lands exactly on the target: 0.08 elapsed plus a 0.05 frame in
    // a 0.1 fade gives 0.1, a ratio of 1. Unscaled time keeps fades running while the game's time
    // scale is zero.
    m_tintElapsed = std::min(m_tintElapsed + Time::unscaledDeltaTime, m_tintDuration);
    graphic->SetTint(Color::Lerp(m_tintFrom, m_tintTo, m_tintElapsed / m_tintDuration));
    if (m_tintElapsed >= m_tintDuration) m_tintDuration = 0.0f;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(sceneObject());
}

Selectable* Selectable::FindSelectable(Vector3 worldDirection) {
    const Vector3 dir = worldDirection.normalized();
    if (dir == Vector3::zero()) return nullptr;
    // Start from the point of the own rect's edge that faces the direction.
    Vector3 origin = transform()->position();
    if (const RectTransform* rt = rectTransform()) {
        const Rect r = rt->rect();
        Vector3 local = rt->InverseTransformDirection(dir);
        const float reach = std::max(std::abs(local.x), std::abs(local.y));
        Vector2 edge = r.center();
        // Dividing by the larger component stretches the direction until it touches the rect's
        // border. For (0.6, 0.8) on a 100 by 40 rect, (0.75, 1) times (50, 20) gives (37.5, 20), a
        // point on the top edge.
        if (reach > 0.0f) edge += Vector2::Scale(Vector2(local.x, local.y) / reach, r.size() * 0.5f);
        origin = rt->TransformPoint(Vector3(edge));
    }
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : Registry()) {
        if (other == this || !other->IsInteractable() || other->navigation.mode == Navigation::Mode::None) continue;
        const Vector3 toward = WorldCenter(*other) - origin;
        const float ahead = Vector3::Dot(dir, toward);
        // Drops what lies behind or exactly sideways, and also a centre equal to the origin, which
        // would make the division below 0 / 0.
        if (ahead <= 0.0f) continue;
        // Favour what is straight ahead and near: the projection over the squared distance.
        const float score = ahead / toward.sqrMagnitude();
        // A centre 100 straight ahead scores 100 / 10000 = 0.01; one equally far but 60 ahead and
        // 80 aside scores 0.006. On a tie the one enabled earlier wins, as the comparison is
        // strict.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

Selectable* Selectable::FindSelectableOnLeft() {
    // Explicit mode does not fall back to a search: an empty link means no neighbour on that side.
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    // The direction is turned by the widget's own rotation, so left follows a rotated widget and
    // not the world axis.
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform()->rotation() * Vector3::left());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform()->rotation() * Vector3::right());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform()->rotation() * Vector3::up());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform()->rotation() * Vector3::down());
    return nullptr;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // Without a usable target the selection stays where it is.
    if (!target || !target->IsActive()) return;
    EventSystem* system = eventData.eventSystem() ? eventData.eventSystem() : EventSystem::current();
    if (system) system->SetSelectedGameObject(target->sceneObject(), &eventData);
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
        case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
        case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
        case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
        case MoveDirection::None: break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    EventSystem* system = eventData.eventSystem() ? eventData.eventSystem() : EventSystem::current();
    // A widget in mode None, or one that is not interactable, takes no selection, yet the press is
    // still recorded below; ComputeState ranks Disabled above it.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None && system && !system->alreadySelecting())
        system->SetSelectedGameObject(sceneObject(), &eventData);
    m_pointerDown = true;
    EvaluateAndTransition();
}

// Does not ask for interactability, so a widget disabled while held does not keep a stale press.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while a higher state hides it, so the highlight can appear as soon as that
    // state ends.
    m_pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    EvaluateAndTransition();
}

// Reacts to the event system's notice and does not change the selection itself; Select is the call
// that requests it.
void Selectable::OnSelect(BaseEventData&) {
    m_hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_hasSelection = false;
    EvaluateAndTransition();
}

}  // namespace Engine
