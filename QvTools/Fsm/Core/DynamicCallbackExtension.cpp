/*
 * Pairs a state switch with a continuation, or runs the continuation on the spot when the switch
 * cannot be made.
 */
#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"

#include <utility>

#include "QvTools/Fsm/Actions/Callback/DynamicCallback.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm::DynamicCallbackExtension {

void SetState(QvFsm* fsm, std::string_view stateName, std::function<void()> action) {
    // Checked up front because Fsm::SetState ignores an unknown name silently.
    if (Engine::Ref<QvFsm>(fsm) && fsm->GetFsm().HasState(stateName)) {
        Actions::DynamicCallback::SetAction(fsm, std::move(action));
        fsm->SetState(stateName);
        return;
    }
    if (action) action();
}

}  // namespace QvTool::Fsm::DynamicCallbackExtension
