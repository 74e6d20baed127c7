/*
 * Polls the registered action in Update instead of waiting for phases, so a stick held still keeps
 * firing.
 */
#include "QvTools/Common/Input/KeyAction/OnInputNavigateStick.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Input/InputAction.h"

namespace QvTool {

void OnInputNavigateStick::OnPerformed(const Context&) {}

void OnInputNavigateStick::Update() {
    if (!curAction) return;
    const Engine::Vector2 v = curAction->ReadValue<Engine::Vector2>();
    // Compares squared lengths, which avoids a square root; 1e-10 corresponds to a length of 1e-5.
    if (v.sqrMagnitude() >= 1e-10f) evnetOnNavigate.Invoke(v);
}

void OnInputNavigateStick::Reflect(Engine::Reflector<OnInputNavigateStick>& r) { r.Field("evnetOnNavigate", &OnInputNavigateStick::evnetOnNavigate); }

}  // namespace QvTool
