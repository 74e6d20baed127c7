/*
 * Turns a move along the widget's own axis into a value step, and passes other moves to
 * Selectable. The Find overrides decide which happens: a null neighbour on the own axis lets
 * OnMove step the value.
 */
#include "Engine/UI/AxisSelectable.h"

#include "Engine/Events/AxisEventData.h"

namespace Engine {

void AxisSelectable::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    // Left and Down subtract the step, Right and Up add it. Reversed, with value 0.5 and step size
    // 0.1, Left gives 0.5 - (-0.1) = 0.6.
    const float step = reverseValue() ? -stepSize() : stepSize();
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            // Returning here skips Selectable::OnMove, so the same move does not also change the
            // selection.
            if (axis() == 0 && !FindSelectableOnLeft()) return Set(value() - step, true);
            break;
        case MoveDirection::Right:
            if (axis() == 0 && !FindSelectableOnRight()) return Set(value() + step, true);
            break;
        case MoveDirection::Down:
            if (axis() == 1 && !FindSelectableOnDown()) return Set(value() - step, true);
            break;
        case MoveDirection::Up:
            if (axis() == 1 && !FindSelectableOnUp()) return Set(value() + step, true);
            break;
        case MoveDirection::None: break;
    }
    Selectable::OnMove(eventData);
}

Selectable* AxisSelectable::FindSelectableOnLeft() {
    // In other modes the base lookup decides, so a neighbour found there takes precedence over
    // stepping.
    if (navigation.mode == Navigation::Mode::Automatic && axis() == 0) return nullptr;
    return Selectable::FindSelectableOnLeft();
}

Selectable* AxisSelectable::FindSelectableOnRight() {
    if (navigation.mode == Navigation::Mode::Automatic && axis() == 0) return nullptr;
    return Selectable::FindSelectableOnRight();
}

Selectable* AxisSelectable::FindSelectableOnUp() {
    if (navigation.mode == Navigation::Mode::Automatic && axis() == 1) return nullptr;
    return Selectable::FindSelectableOnUp();
}

Selectable* AxisSelectable::FindSelectableOnDown() {
    if (navigation.mode == Navigation::Mode::Automatic && axis() == 1) return nullptr;
    return Selectable::FindSelectableOnDown();
}

}  // namespace Engine
