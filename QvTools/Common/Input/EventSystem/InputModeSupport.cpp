/*
 * Switches interface navigation at run time by giving the input module a function to read its
 * direction from. The EnableNavigate calls pass Navigate a pointer to one of the reference
 * members; the module has a single source, so the latest call wins. The static calls reach the
 * module through StoredModule.
 */
#include "QvTools/Common/Input/EventSystem/InputModeSupport.h"

#include "Engine/Events/StandaloneInputModule.h"
#include "Engine/Input/InputAction.h"
#include "QvTools/Common/Platform/PlatformUtils.h"

namespace QvTool {

Engine::StandaloneInputModule* InputModeSupport::module() {
    // A failed search is repeated on the next call, so a module added later is still found.
    if (!mModule) mModule = sceneObject()->GetComponent<Engine::StandaloneInputModule>();
    return mModule.Get();
}

Engine::StandaloneInputModule* InputModeSupport::StoredModule() {
    return HasInstance() ? instance()->module() : nullptr;
}

// Takes a member pointer, so the instance is not touched until StoredModule has shown that there
// is one.
void InputModeSupport::Navigate(InputActionReference InputModeSupport::*reference) {
    Engine::StandaloneInputModule* target = StoredModule();
    if (!target) return;
    // A copy, which the lambda copies again: later edits to the member do not reach the module
    // until Navigate runs once more.
    const InputActionReference chosen = instance()->*reference;
    if (Engine::InputAction* action = chosen.action()) action->Enable();
    // Resolved on each read, so the module never holds an action that is gone.
    target->navigationSource = [chosen] {
        Engine::InputAction* action = chosen.action();
        return action ? action->ReadValue<Engine::Vector2>() : Engine::Vector2::zero();
    };
}

void InputModeSupport::EnableNavigateAll() { Navigate(&InputModeSupport::navigateAll); }
void InputModeSupport::EnableNavigateStick() { Navigate(&InputModeSupport::navigateStick); }
void InputModeSupport::EnableNavigateButton() { Navigate(&InputModeSupport::navigateButton); }

void InputModeSupport::DiableNavigate() {
    // The action chosen before stays enabled; the module just stops reading it.
    if (Engine::StandaloneInputModule* target = StoredModule()) target->navigationSource = nullptr;
}

void InputModeSupport::EnableDefautAction() {
    if (PlatformUtils::IsMobiles()) return;
    if (Engine::StandaloneInputModule* target = StoredModule()) target->SetEnabled(true);
}

void InputModeSupport::DisableDefaultAction() {
    if (PlatformUtils::IsMobiles()) return;
    if (Engine::StandaloneInputModule* target = StoredModule()) target->SetEnabled(false);
}

void InputModeSupport::Reflect(Engine::Reflector<InputModeSupport>& r) {
    r.Field("navigateAll", &InputModeSupport::navigateAll)
        .Field("navigateButton", &InputModeSupport::navigateButton)
        .Field("navigateStick", &InputModeSupport::navigateStick);
}

}  // namespace QvTool
