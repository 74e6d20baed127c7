/*
 * Compares a two-dimensional reading with minCheck in each direction and fires at most one event,
 * using isResponse as a latch between phases.
 */
#include "QvTools/Common/Input/KeyAction/OnClickNavigateStick.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void OnClickNavigateStick::OnPerformed(const Context& context) {
    if (!isContinuous && isResponse) return;
    const Engine::Vector2 v = context.ReadValue<Engine::Vector2>();
    // Set before the tests and taken back by the last branch, so a weak push does not use up the
    // latch: with minCheck 0.5, (0.3, 0.2) fires nothing and a later (0.6, 0.2) still fires
    // eventOnRight.
    isResponse = true;
    if (v.x > minCheck) eventOnRight.Invoke();
    else if (v.x < -minCheck) eventOnLeft.Invoke();
    else if (v.y > minCheck) eventOnUp.Invoke();
    else if (v.y < -minCheck) eventOnDown.Invoke();
    else isResponse = false;
}

void OnClickNavigateStick::Reflect(Engine::Reflector<OnClickNavigateStick>& r) { r.Field("eventOnLeft", &OnClickNavigateStick::eventOnLeft).Field("eventOnRight", &OnClickNavigateStick::eventOnRight).Field("eventOnUp", &OnClickNavigateStick::eventOnUp).Field("eventOnDown", &OnClickNavigateStick::eventOnDown).Field("minCheck", &OnClickNavigateStick::minCheck).Field("isContinuous", &OnClickNavigateStick::isContinuous); }

}  // namespace QvTool
