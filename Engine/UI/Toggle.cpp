/*
 * Sends clicks, submits and SetIsOn calls down one path, Set, which writes the flag, lets an
 * active group overrule it, then updates the check mark and raises the event. The group calls Set
 * on its other members in turn, so one change can run through several toggles. A toggle joins its
 * group's list when enabled and leaves it when disabled. Update carries on the fade that
 * PlayEffect starts.
 */
#include "Engine/UI/Toggle.h"

#include <algorithm>

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine {

namespace {
constexpr float kFadeSeconds = 0.1f;
}

void Toggle::Reflect(Reflector<Toggle>& r) {
    r.Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::m_group)
        .Field("isOn", &Toggle::m_isOn)
        .Field("onValueChanged", &Toggle::onValueChanged);
    r.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool sendCallback) {
    const bool was = m_isOn;
    // Written before the group is asked, because AnyTogglesOn reads this flag too. Switching off
    // the only toggle that is on makes it false, so without allowSwitchOff the flag returns to
    // true, equals `was`, and neither effect nor event follows.
    m_isOn = value;
    ToggleGroup* g = m_group.Get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // The last toggle on in a group that does not allow switching off stays on.
        if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            m_isOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    // The group has switched the other toggles off by now, so their events come before this one.
    if (m_isOn == was) return;
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(m_isOn);
}

ToggleGroup* Toggle::group() const { return m_group.Get(); }

void Toggle::SetGroup(ToggleGroup* value) {
    ToggleGroup* old = m_group.Get();
    if (old == value) return;
    if (old) old->UnregisterToggle(this);
    m_group = value;
    // An inactive toggle only stores the group; OnEnable registers it later. Registration must
    // precede NotifyToggleOn, which refuses toggles that are not in the list.
    if (value && IsActive()) {
        value->RegisterToggle(this);
        if (m_isOn) value->NotifyToggleOn(this);
    }
    if (old) old->EnsureValidState();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.Get()) {
        g->RegisterToggle(this);
        if (m_isOn && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.Get()) {
        // Leaves first, so that EnsureValidState cannot pick this toggle. The flag and the group
        // reference stay for the next OnEnable.
        g->UnregisterToggle(this);
        g->EnsureValidState();
    }
    Selectable::OnDisable();
}

namespace {
void SetTintAlpha(Graphic& g, float alpha) {
    Color tint = g.tint();
    tint.a = alpha;
    g.SetTint(tint);
}
}  // namespace

void Toggle::PlayEffect(bool instant) {
    Graphic* check = graphic.Get();
    if (!check) return;
    m_checkTo = m_isOn ? 1.0f : 0.0f;
    m_checkFading = !instant;
    if (instant) {
        SetTintAlpha(*check, m_checkTo);
        return;
    }
    // Starts from the alpha now shown, so a fade reversed at 0.4 runs from 0.4 to 0 without a
    // jump.
    m_checkFrom = check->tint().a;
    m_checkElapsed = 0.0f;
}

void Toggle::Update() {
    Selectable::Update();
    if (!m_checkFading) return;
    Graphic* check = graphic.Get();
    if (!check) {
        m_checkFading = false;
        return;
    }
    // The clamp makes the last step land on the target: 0.08 + 0.05 becomes 0.1, a ratio of 1.
    m_checkElapsed = std::min(m_checkElapsed + Time::unscaledDeltaTime, kFadeSeconds);
    SetTintAlpha(*check, Mathf::Lerp(m_checkFrom, m_checkTo, m_checkElapsed / kFadeSeconds));
    if (m_checkElapsed >= kFadeSeconds) m_checkFading = false;
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace Engine
