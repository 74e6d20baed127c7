/*
 * Sends clicks and submits through Press, which raises onClick; a submit also shows Pressed and
 * starts a routine that ends it.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"

namespace Engine {

void Button::Reflect(Reflector<Button>& r) { r.Field("onClick", &Button::onClick); }

bool Button::Press() {
    if (!IsActive() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    // A listener of onClick may have deactivated the button, so it is checked again before the
    // flash.
    if (!Press() || !IsActive()) return;
    DoStateTransition(SelectionState::Pressed, false);
    StartRoutine(FlashPressed(colors.fadeDuration));
}

Routine Button::FlashPressed(float seconds) {
    co_await WaitRealSeconds(seconds);
    // Works the state out afresh, since it may have changed during the wait.
    EvaluateAndTransition();
}

}  // namespace Engine
