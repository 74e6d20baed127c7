#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm {

Fsm& QvFsm::GetFsm() {
    if (!isInitFsm) {
        isInitFsm = true;
        fsm.Init(*this);
    }
    return fsm;
}

void QvFsm::SetState(std::string_view stateName) { fsm.SetState(stateName); }

void QvFsm::Awake() {
    if (FsmGraph* source = graph.Get()) {
        source->BuildInto(fsm, *this);
        // The graph's states are new: bind them even when the machine was bound before.
        isInitFsm = false;
    }
    GetFsm();
    fsm.OnAwake();
}

void QvFsm::OnEnable() { fsm.OnEnableStep(); }

void QvFsm::Start() { fsm.OnStartStep(); }

void QvFsm::Update() { fsm.UpdateStep(); }

void QvFsm::LateUpdate() { fsm.LateUpdateStep(); }

void QvFsm::FixedUpdate() { fsm.FixedUpdateStep(); }

void QvFsm::OnDisable() { fsm.OnDisableStep(); }

void QvFsm::OnDestroy() { fsm.OnDestroyStep(); }

}  // namespace QvTool::Fsm
