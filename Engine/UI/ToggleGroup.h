#pragma once
// ToggleGroup: keeps at most one of its toggles on.
//
// Toggles join through Toggle::SetGroup (or their "group" field when enabled); one that joins
// while on turns the others off. EnsureValidState runs when the group is enabled or starts and
// when a toggle leaves (SetGroup elsewhere, or disabled): with allowSwitchOff false and none on,
// the first enabled toggle is turned on; when more than one is on, all but the first are turned
// off. Main thread only.

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
    ENGINE_TYPE(ToggleGroup, "Engine.ToggleGroup", UIBehaviour)
public:
    bool allowSwitchOff = false;

    /// Turns every other toggle of the group off (raising their onValueChanged when `sendCallback`).
    /// A toggle of another group is refused with an error line.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Keeps the rule of the class comment after a change.
    void EnsureValidState();

    bool AnyTogglesOn() const;
    /// The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    /// Turns all toggles off, even with allowSwitchOff false.
    void SetAllTogglesOff(bool sendCallback = true);
    /// The live members, in the order they joined.
    std::vector<Toggle*> toggles() const;

    /// Field "allowSwitchOff"; bindable "SetAllTogglesOff".
    static void Reflect(Reflector<ToggleGroup>& r);

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace Engine
