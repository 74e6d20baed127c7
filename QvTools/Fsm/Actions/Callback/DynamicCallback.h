#pragma once
// DynamicCallback: the point of a graph where the caller of DynamicCallbackExtension::SetState
// continues. On entry it runs its host's waiting callback (dropping it first when `callOnce`, so it
// runs at most once) and finishes; a host without a waiting callback just finishes.

#include <functional>

#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/_DynamicCallback.h"

namespace QvTool::Fsm {
class QvFsm;
}

namespace QvTool::Fsm::Actions {

class DynamicCallback : public FsmStateAction {
    ENGINE_TYPE(DynamicCallback, "QvTool.Fsm.Actions.DynamicCallback", FsmStateAction)
public:
    Engine::Ref<_DynamicCallback> callbackTarget;  ///< found at entry
    bool callOnce = true;

    DynamicCallback() = default;

    void OnEnter() override;

    /// Stores `act` as the waiting callback of `fsm`, adding its store on first use; a callback still
    /// waiting is replaced. Nothing for a missing or destroyed host.
    static void SetAction(QvFsm* fsm, std::function<void()> act);

    static void Reflect(Engine::Reflector<DynamicCallback>& r) { r.Field("callOnce", &DynamicCallback::callOnce); }
};

}  // namespace QvTool::Fsm::Actions
