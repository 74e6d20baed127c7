#pragma once
// Fixture of the flow-action tests: the graph-file fixture, plus machines built in code on hosts that
// wake once their states are in place, with helpers to link states and read where a machine is.

#include <initializer_list>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmTransition.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/FsmGraphTest.h"

class FlowTest : public FsmGraphTest {
protected:
    /// A host on the inactive object `name` whose machine holds just `states`, the first being the
    /// start state; Wake(host) activates it.
    static QvFsm* Host(const std::string& name, std::initializer_list<const char*> states) {
        return InactiveHost(name, states);
    }
    static void Wake(QvFsm* host) { host->sceneObject()->SetActive(true); }

    static void LinkFinished(QvFsm* host, const char* from, const char* to) {
        Link(host, from, FsmEvent(FsmEventType::Finished), to);
    }
    /// The name of the state a switch is scheduled to; "" without one.
    static std::string Scheduled(QvFsm* host) {
        const FsmState* state = host->GetFsm().switchToState;
        return state ? state->name : "";
    }
};
