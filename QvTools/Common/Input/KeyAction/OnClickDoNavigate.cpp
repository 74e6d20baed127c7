/*
 * Maps a two-dimensional reading to at most one of four events by exact comparison. A diagonal of
 * (0.7, 0.7) fires nothing, while (1, -1) fires eventOnRight and not eventOnDown, because x is
 * tested first.
 */
#include "QvTools/Common/Input/KeyAction/OnClickDoNavigate.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void OnClickDoNavigate::OnPerformed(const Context& context) {
    const Engine::Vector2 v = context.ReadValue<Engine::Vector2>();
    if (v.x == 1.0f) eventOnRight.Invoke();
    else if (v.x == -1.0f) eventOnLeft.Invoke();
    else if (v.y == 1.0f) eventOnUp.Invoke();
    else if (v.y == -1.0f) eventOnDown.Invoke();
}

void OnClickDoNavigate::Reflect(Engine::Reflector<OnClickDoNavigate>& r) { r.Field("eventOnLeft", &OnClickDoNavigate::eventOnLeft).Field("eventOnRight", &OnClickDoNavigate::eventOnRight).Field("eventOnUp", &OnClickDoNavigate::eventOnUp).Field("eventOnDown", &OnClickDoNavigate::eventOnDown); }

}  // namespace QvTool
