#pragma once
// OnClickKeyBase: the base of the key-action handlers. Several handlers may be bound to one action
// (a back key on a screen and on the popup above it); exactly one reacts: the one registered last
// whose object is still active. A handler registers 0.3 s of real time after it is enabled, so a
// press that opened a popup does not reach the popup's own handler; it leaves the list when it is
// disabled, and a dispatch that finds its object inactive drops it and asks the next one down.
//
// A handler registers only while input is ready (InputDeviceManager::DefaultInputAction set), its
// object is active, the component is enabled and it is not in the list already, so a handler
// disabled or enabled twice during its 0.3 s never ends up in the list without an enabled
// component behind it. With allowRepeat false a handler reacts to each phase once per
// registration and swallows the later ones. The registered action is enabled.
//
// DictAct_Clicker keys on the action object: referenced action assets live for the whole run
// (Reset forgets the map for tests that make fresh assets). Logging: the named parameter
// "InputKeyLog" not 0; above 1 also the line for a phase that found no handler. Main thread only.

#include <map>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/InputActionCallbackContext.h"
#include "QvTools/Common/Input/InputActionReference.h"

namespace Engine {
class InputAction;
class InputActionAsset;
}  // namespace Engine

namespace QvTool {

class OnClickKeyBase : public Engine::Behaviour {
    ENGINE_TYPE(OnClickKeyBase, "QvTool.OnClickKeyBase", Engine::Behaviour)
public:
    using Context = Engine::InputActionCallbackContext;

    bool allowRepeat = true;
    InputActionReference actionRef;

    bool isClicked = false;
    bool isCanceled = false;
    Engine::InputAction* curAction = nullptr;
    bool isDestroyed = false;

    /// The stock default action set: input is ready once it exists.
    static Engine::InputActionAsset* Action();
    /// Action -> handlers in registration order; the last one reacts.
    static inline std::map<const Engine::InputAction*, std::vector<Engine::Ref<OnClickKeyBase>>> DictAct_Clicker;

    virtual bool checkRepeat() const { return !allowRepeat; }
    virtual void EnableAction();
    virtual void DisableAction();
    virtual Engine::InputAction* GetInputAction() const { return actionRef.action(); }
    virtual void OnPerformed(const Context& context) = 0;
    virtual void OnCanceled(const Context&) {}

    /// Forgets every registration (tests that make fresh action assets).
    static void Reset() { DictAct_Clicker.clear(); }

    /// Fields "allowRepeat", "actionRef".
    static void Reflect(Engine::Reflector<OnClickKeyBase>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { isDestroyed = true; }

private:
    static void Register(OnClickKeyBase* handler, Engine::InputAction* action);
    static void DispatchPerformed(const Context& context);
    static void DispatchCanceled(const Context& context);
    static void Dispatch(const Context& context, bool canceled);
    static int LogLevel();
};

}  // namespace QvTool
