/*
 * Routes the phases of an action to one of the handlers bound to it. OnEnable schedules
 * EnableAction, which notes the action in curAction and appends the handler to that action's list
 * in DictAct_Clicker. A phase enters through one of two static dispatchers and reaches Dispatch,
 * which works from the back of the list until it meets a usable handler. DisableAction finds the
 * list through curAction, so that field has to stay set while the handler is listed.
 */
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/InputAction.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool {

namespace {
constexpr float kRegisterDelay = 0.3f;

std::string ActionName(const Engine::InputAction* action) { return action ? action->name : std::string(); }

// Fills the first remaining "{}" from the left, so the order of the calls decides which value
// lands where; text without one stays as it is.
void ReplaceFirst(std::string& text, const std::string& with) {
    const auto at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, with);
}
}  // namespace

Engine::InputActionAsset* OnClickKeyBase::Action() { return InputDeviceManager::DefaultInputAction(); }

int OnClickKeyBase::LogLevel() { return GlobalParams::GetInt("InputKeyLog"); }

void OnClickKeyBase::OnEnable() {
    // The lambda holds a Ref and tests it when it runs, because the handler may be destroyed
    // during the delay.
    QvExtension::LaunchAfterRealTime(this, kRegisterDelay, [self = Engine::Ref<OnClickKeyBase>(this)] {
        if (!self) return;
        self->EnableAction();
        // Cleared whether or not EnableAction registered anything, so a handler with allowRepeat
        // false can react again after being re-enabled.
        self->isClicked = false;
        self->isCanceled = false;
    });
}

void OnClickKeyBase::OnDisable() { DisableAction(); }

void OnClickKeyBase::EnableAction() {
    if (!Action() || isDestroyed || !enabled() || !sceneObject()->activeInHierarchy()) return;
    Engine::InputAction* action = GetInputAction();
    if (!action) return;
    const auto found = DictAct_Clicker.find(action);
    if (found != DictAct_Clicker.end()) {
        const auto& list = found->second;
        // Two enables within the delay schedule two calls. The second leaves here, which keeps the
        // handler listed once; DisableAction erases a single entry and relies on that.
        if (std::find(list.begin(), list.end(), Engine::Ref<OnClickKeyBase>(this)) != list.end()) return;
    }
    curAction = action;
    Register(this, action);
}

// Takes the handler out of its list but keeps the map key, even for an empty list. Register reads
// the key as a sign that the dispatchers are subscribed, so erasing it would make the next
// registration add them again.
void OnClickKeyBase::DisableAction() {
    if (!curAction) return;
    const auto found = DictAct_Clicker.find(curAction);
    if (found != DictAct_Clicker.end()) {
        auto& list = found->second;
        const auto at = std::find(list.begin(), list.end(), Engine::Ref<OnClickKeyBase>(this));
        if (at != list.end()) list.erase(at);
    }
    curAction = nullptr;
}

void OnClickKeyBase::Register(OnClickKeyBase* handler, Engine::InputAction* action) {
    const bool log = LogLevel() != 0;
    const auto found = DictAct_Clicker.find(action);
    if (found != DictAct_Clicker.end()) {
        auto& list = found->second;
        list.emplace_back(handler);
        if (log && list.size() >= 2) {
            Engine::Debug::Log("OnClick Key " + std::to_string(list.size()) + " 个相同的监听点击 " + action->name);
            for (std::size_t i = 0; i < list.size(); ++i)
                Engine::Debug::Log(std::to_string(i) + ": " + (list[i] ? list[i]->sceneObject()->name : std::string("null")));
        }
    } else {
        // The first handler for an action also enables it and subscribes the dispatchers. Later
        // handlers only join the list, so one phase leads to one Dispatch however many are bound.
        DictAct_Clicker[action].emplace_back(handler);
        action->Enable();
        action->performed.Add(&OnClickKeyBase::DispatchPerformed);
        action->canceled.Add(&OnClickKeyBase::DispatchCanceled);
        if (log) Engine::Debug::Log("注册新事件：" + action->name);
    }
    if (log) Engine::Debug::Log("OnClick 注册事件 " + handler->GetType().name);
}

void OnClickKeyBase::DispatchPerformed(const Context& context) { Dispatch(context, false); }

void OnClickKeyBase::DispatchCanceled(const Context& context) { Dispatch(context, true); }

void OnClickKeyBase::Dispatch(const Context& context, bool canceled) {
    const std::string name = ActionName(context.action);
    const std::string phase = canceled ? "OnCanceled " : "OnPerformed ";
    for (;;) {
        const auto found = DictAct_Clicker.find(context.action);
        if (found == DictAct_Clicker.end()) {
            Engine::Debug::Log((canceled ? "OnClick - 没有找到合适的Action，但是响应了" : "OnPerformed - 没有找到合适的Action，但是响应了") + name);
            return;
        }
        auto& list = found->second;
        if (list.empty()) {
            if (LogLevel() > 1) Engine::Debug::Log(phase + name + (canceled ? " 当前无事件" : " 当前无点击事件"));
            return;
        }
        OnClickKeyBase* handler = list.back().Get();
        // With handlers A and B registered in that order and B's object inactive, B is popped and
        // the next pass tries A. Clearing curAction keeps B in step with the list it has just
        // left.
        if (!handler || !handler->sceneObject()->activeInHierarchy()) {
            if (handler) handler->curAction = nullptr;
            list.pop_back();
            if (LogLevel() != 0) Engine::Debug::Log("Error Event for " + name + ", obj is deactived!");
            continue;
        }
        // A reference, so the assignment below writes to the handler's own flag for this phase.
        bool& delivered = canceled ? handler->isCanceled : handler->isClicked;
        // checkRepeat is true when allowRepeat is false. A swallowed repeat returns instead of
        // continuing, so handlers further down the list stay silent too.
        if (handler->checkRepeat() && delivered) return;
        delivered = true;
        if (canceled) handler->OnCanceled(context);
        else handler->OnPerformed(context);
        if (LogLevel() != 0) {
            std::string line = phase + "{} - obj is {} - tp: {}";
            ReplaceFirst(line, name);
            ReplaceFirst(line, handler->sceneObject()->name);
            ReplaceFirst(line, handler->GetType().name);
            Engine::Debug::Log(line);
        }
        return;
    }
}

void OnClickKeyBase::Reflect(Engine::Reflector<OnClickKeyBase>& r) {
    r.Field("allowRepeat", &OnClickKeyBase::allowRepeat).Field("actionRef", &OnClickKeyBase::actionRef);
}

}  // namespace QvTool
