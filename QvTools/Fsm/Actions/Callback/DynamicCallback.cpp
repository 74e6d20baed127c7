/*
 * Passes a callback from SetAction to the graph's entry into this action through the host's
 * _DynamicCallback store, which both sides look up by host.
 */
#include "QvTools/Fsm/Actions/Callback/DynamicCallback.h"

#include <utility>

#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm::Actions {

void DynamicCallback::OnEnter() {
    // Held as a local, so the check after the callback reads nothing from a possibly destroyed
    // action.
    const Engine::Ref<QvFsm> owner(Owner());
    _DynamicCallback* store = _DynamicCallback::GetTarget(owner.Get());
    callbackTarget = store;
    if (store) store->CallBack(callOnce);
    // The callback may have destroyed the host, and this action with it.
    if (owner) Finish();
}

void DynamicCallback::SetAction(QvFsm* fsm, std::function<void()> act) {
    if (!Engine::Ref<QvFsm>(fsm)) return;
    _DynamicCallback* store = _DynamicCallback::GetTarget(fsm);
    if (!store) store = _DynamicCallback::AddTarget(fsm);
    if (store) store->Init(fsm, std::move(act));
}

}  // namespace QvTool::Fsm::Actions
