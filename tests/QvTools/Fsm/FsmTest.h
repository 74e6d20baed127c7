#pragma once
// Fixture of the state-machine tests: the toolkit fixture, plus the machine's global registries
// (global-event listeners, callback stores, the paused-time clock) emptied before and after each
// test, the log captured in `logs`, and helpers to build hosts and states in code.

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmTimerUtils.h"
#include "QvTools/Fsm/Core/FsmTransition.h"
#include "QvTools/Fsm/Core/Global/FsmGlobalEvents.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/_DynamicCallback.h"
#include "QvTools/QvToolsTest.h"

class FsmTest : public QvToolsTest {
protected:
    using QvFsm = QvTool::Fsm::QvFsm;
    using FsmState = QvTool::Fsm::FsmState;
    using FsmEvent = QvTool::Fsm::FsmEvent;
    using FsmEventType = QvTool::Fsm::FsmEventType;

    void SetUp() override {
        QvToolsTest::SetUp();
        ResetFsm();
        m_logToken = Engine::Application::logMessageReceived.Add(
            [this](const std::string& text, const std::string&, Engine::LogType) { logs.push_back(text); });
    }
    void TearDown() override {
        Engine::Application::logMessageReceived.Remove(m_logToken);
        QvToolsTest::TearDown();
        ResetFsm();
    }

    /// Every line logged during the test, of any type.
    std::vector<std::string> logs;

    /// A host on a new active object `name`. Its machine holds the default "StartState", which is
    /// the start state; states added before the first frame take part (Start runs then).
    static QvTool::Fsm::QvFsm* MakeHost(const std::string& name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        return object->AddComponent<QvTool::Fsm::QvFsm>();
    }

    /// Replaces the host's states with empty ones named `names`, the first becoming the start state.
    static void SetStates(QvTool::Fsm::QvFsm* host, std::initializer_list<const char*> names) {
        QvTool::Fsm::Fsm& fsm = host->GetFsm();
        fsm.Clear();
        for (const char* name : names) fsm.AddState(name);
        fsm.startState = fsm.states.empty() ? nullptr : fsm.states.front().get();
    }

    /// A host on the inactive object `name` whose machine holds just `states`, the first being the
    /// start state; it wakes when its object is activated.
    static QvFsm* InactiveHost(const std::string& name, std::initializer_list<const char*> states) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* host = object->AddComponent<QvFsm>();
        SetStates(host, states);
        return host;
    }
    static FsmState& State(QvFsm* host, const char* name) { return *host->GetFsm().GetState(name); }
    /// Adds the transition `on` -> `to` to `from`.
    static void Link(QvFsm* host, const char* from, const FsmEvent& on, const char* to) {
        QvTool::Fsm::FsmTransition transition;
        transition.fsmEvent = on;
        transition.toState = host->GetFsm().GetState(to);
        State(host, from).AddTransition(transition);
    }
    /// The name of the active state; "" without one.
    static std::string Active(QvFsm* host) {
        const FsmState* state = host->GetFsm().ActiveState();
        return state ? state->name : "";
    }

private:
    Engine::EventToken m_logToken = 0;

    static void ResetFsm() {
        QvTool::Fsm::FsmGlobalEvents::Reset();
        QvTool::Fsm::_DynamicCallback::Reset();
        QvTool::Fsm::FsmTimerUtils::Reset();
    }
};
