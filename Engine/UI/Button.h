#pragma once
// Button: a selectable that raises onClick when clicked with the left button or submitted.
//
// Nothing happens while it is not active or not interactable (see Selectable). A submit (Return
// on the selected button) also shows the Pressed state for colors.fadeDuration seconds of
// unscaled time. Main thread only.

#include "Engine/Core/EventList.h"
#include "Engine/Time/Routine.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE(Button, "Engine.Button", Selectable)
public:
    EventList<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    /// Field "onClick".
    static void Reflect(Reflector<Button>& r);

private:
    /// Raises onClick when active and interactable; false when it did not.
    bool Press();
    /// Shows Pressed for `seconds` of unscaled time, then the state the flags give. Owned by the
    /// button, so it ends with it.
    Routine FlashPressed(float seconds);
};

}  // namespace Engine
