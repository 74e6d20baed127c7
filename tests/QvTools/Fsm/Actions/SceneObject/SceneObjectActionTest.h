#pragma once
// Fixture of the scene-object and transform action tests: the graph fixture, the info and error lines
// captured, and a machine built in code whose start state "Run" holds the actions under test.
// Events "A", "B" and "C" lead from "Run" to states of those names; with `finishedToDone` its Finished
// transition leads to "Done", so where the machine ends up tells which event was sent last.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Application.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmTransition.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/FsmGraphTest.h"

class SceneObjectActionTest : public FsmGraphTest {
protected:
    void SetUp() override {
        FsmGraphTest::SetUp();
        m_logToken = Engine::Application::logMessageReceived.Add(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Log) infos.push_back(text);
                if (type == Engine::LogType::Error || type == Engine::LogType::Exception) errors.push_back(text);
            });
    }
    void TearDown() override {
        Engine::Application::logMessageReceived.Remove(m_logToken);
        FsmGraphTest::TearDown();
    }

    struct Rig {
        QvTool::Fsm::QvFsm* host = nullptr;
        QvTool::Fsm::Fsm* fsm = nullptr;
        QvTool::Fsm::FsmState* run = nullptr;

        /// The name of the state the machine is in; "" for none.
        std::string Active() const {
            const QvTool::Fsm::FsmState* state = fsm->ActiveState();
            return state ? state->name : std::string();
        }
    };

    /// A host on the new inactive object "Host" whose machine starts in "Run"; add the actions to
    /// `run`, then Wake() it: "Run" is entered on the next frame.
    static Rig MakeRig(bool finishedToDone = false) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Host");
        object->SetActive(false);
        Rig rig;
        rig.host = object->AddComponent<QvTool::Fsm::QvFsm>();
        rig.fsm = &rig.host->GetFsm();
        rig.fsm->Clear();
        rig.run = &rig.fsm->AddState("Run");
        rig.fsm->startState = rig.run;
        for (const char* name : {"A", "B", "C"}) {
            QvTool::Fsm::FsmTransition to{std::string(name)};
            to.toState = &rig.fsm->AddState(name);
            rig.run->AddTransition(to);
        }
        if (finishedToDone) {
            QvTool::Fsm::FsmTransition done{QvTool::Fsm::FsmEventType::Finished};
            done.toState = &rig.fsm->AddState("Done");
            rig.run->AddTransition(done);
        }
        return rig;
    }
    static void Wake(const Rig& rig) { rig.host->sceneObject()->SetActive(true); }
    /// A local event of that name.
    static QvTool::Fsm::FsmEvent Event(const char* name) { return QvTool::Fsm::FsmEvent(std::string(name)); }

    /// A local variable of the rig's machine.
    template <class V>
    static V& AddVariable(const Rig& rig, const std::string& name) {
        auto variable = std::make_unique<V>();
        variable->name = name;
        return static_cast<V&>(rig.fsm->AddVariable(std::move(variable)));
    }

    static Engine::SceneObject* Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object;
    }

    /// Drives an action's hooks by hand as two frames would (enter, then fixed step, update and late
    /// update twice), stopping once it finishes. `reset` puts its target back before each hook and
    /// `wrote` tells after it whether the hook changed the target. Gives the hooks that wrote, in
    /// order, "!" marking the one by which it had finished: "enter!", "update update".
    static std::string Timing(QvTool::Fsm::FsmStateAction& action, const std::function<void()>& reset,
                              const std::function<bool()>& wrote) {
        std::string out;
        auto step = [&](const char* name, void (QvTool::Fsm::FsmStateAction::*hook)()) {
            if (action.finished) return;
            reset();
            (action.*hook)();
            if (wrote()) out += std::string(out.empty() ? "" : " ") + name;
            if (action.finished) out += out.empty() ? "(none)!" : "!";
        };
        step("enter", &QvTool::Fsm::FsmStateAction::OnEnter);
        for (int frame = 0; frame < 2; ++frame) {
            step("fixed", &QvTool::Fsm::FsmStateAction::OnFixedUpdate);
            step("update", &QvTool::Fsm::FsmStateAction::OnUpdate);
            step("late", &QvTool::Fsm::FsmStateAction::OnLateUpdate);
        }
        return out;
    }

    std::vector<std::string> infos;
    std::vector<std::string> errors;

private:
    Engine::EventToken m_logToken = 0;
};
