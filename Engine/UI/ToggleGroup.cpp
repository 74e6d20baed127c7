/*
 * Holds the member list in joining order and enforces the rule on it by calling back into each
 * Toggle. NotifyToggleOn reacts to one toggle turning on, while EnsureValidState repairs the whole
 * group after members or its own state change. Both work on the copy toggles() returns, so a
 * callback that joins or leaves does not disturb the loop.
 */
#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/UI/Toggle.h"

namespace Engine {

void ToggleGroup::Reflect(Reflector<ToggleGroup>& r) {
    r.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    r.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Repeated registration is ignored, so a toggle keeps its first place in the order.
    if (!toggle || std::find(m_toggles.begin(), m_toggles.end(), toggle) != m_toggles.end()) return;
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out empty references, which toggles() merely skips.
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (!toggle || std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end()) {
        Debug::LogError("ToggleGroup: toggle '" + (toggle ? toggle->name() : std::string("null")) +
                            "' is not part of group '" + name() + "'",
                        this);
        return;
    }
    for (Toggle* other : toggles()) {
        if (other == toggle) continue;
        // The toggle that was turned on already has its flag set, so AnyTogglesOn is true inside
        // this Set and `other` is not switched back on.
        other->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, because Set would otherwise turn the last toggle back on. Afterwards
    // none stays on, even with allowSwitchOff false, until a toggle is set or EnsureValidState
    // runs.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!isActiveAndEnabled()) return;
    const std::vector<Toggle*> members = toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !members.empty()) {
        for (Toggle* t : members)
            if (t->isActiveAndEnabled()) {
                t->SetIsOn(true);
                break;
            }
    }
    // Read after the step above, so it includes a toggle just turned on. The loop starts at 1:
    // on[0] stays on, which lets the later ones go off.
    const std::vector<Toggle*> on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace Engine
