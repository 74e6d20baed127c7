#pragma once
// InputModeSupport: chooses which action drives interface navigation. It sits on the event
// system's object, beside the StandaloneInputModule whose navigationSource it replaces with the
// value of navigateAll, navigateButton or navigateStick (the action is enabled when it is
// chosen), or with none.
//
// The static operations act only when an instance is stored (Singleton::HasInstance); they never
// look for or make one, and do nothing without a module. Main thread only.

#include "Engine/Core/Ref.h"
#include "QvTools/Common/Input/InputActionReference.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace Engine {
class StandaloneInputModule;
}

namespace QvTool {

class InputModeSupport : public Singleton<InputModeSupport> {
    ENGINE_TYPE(InputModeSupport, "QvTool.InputModeSupport", Singleton<InputModeSupport>)
public:
    InputActionReference navigateAll;
    InputActionReference navigateButton;
    InputActionReference navigateStick;

    /// The module on this object, found on first use; nullptr when there is none.
    Engine::StandaloneInputModule* module();

    static void EnableNavigateAll();
    static void EnableNavigateStick();
    static void EnableNavigateButton();
    /// No navigation at all.
    static void DiableNavigate();
    /// On a non-mobile platform, enables / disables the module itself.
    static void EnableDefautAction();
    static void DisableDefaultAction();

    /// Fields "navigateAll", "navigateButton", "navigateStick".
    static void Reflect(Engine::Reflector<InputModeSupport>& r);

private:
    /// The module of the stored instance; nullptr without one.
    static Engine::StandaloneInputModule* StoredModule();
    static void Navigate(InputActionReference InputModeSupport::*reference);

    Engine::Ref<Engine::StandaloneInputModule> mModule;
};

}  // namespace QvTool
