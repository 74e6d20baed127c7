#pragma once
// Toggle: a selectable with an on/off flag, flipped by a left click or a submit.
//
// The check `graphic` is shown while on, through the alpha of its tint (faded over 0.1 s of
// unscaled time with toggleTransition Fade, else at once; its own colour is left alone). In a ToggleGroup at most one toggle is on; turning one on turns the others off, and the
// last one on cannot be turned off unless the group allows switching off. onValueChanged is raised
// with the new flag whenever it changes, except through SetIsOnWithoutNotify. Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/EventList.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE(Toggle, "Engine.Toggle", Selectable)
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    /// The check mark shown while on.
    Ref<Graphic> graphic;
    EventList<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    /// Sets the flag (see the class comment for groups) and raises onValueChanged when it changed.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const;
    /// Leaves the current group and joins `value` (nullptr: none). Joining while on turns the
    /// group's other toggles off.
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    /// Fields "toggleTransition", "graphic", "group", "isOn", "onValueChanged"; bindable "SetIsOn".
    static void Reflect(Reflector<Toggle>& r);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);
    void InternalToggle();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    // The running fade of the check mark's alpha.
    float m_checkFrom = 0.0f;
    float m_checkTo = 0.0f;
    float m_checkElapsed = 0.0f;
    bool m_checkFading = false;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::Toggle::ToggleTransition, None, Fade)
