/*
 * Checks how a JSON state graph becomes a working state machine. ParseGraph turns text into a
 * graph and logs what is wrong in the text itself; BuildInto, or LoadGraph for a graph named by
 * its path, then fills a host's machine with states, actions, transitions and variables and
 * resolves object references from that host. Errors are therefore expected at two moments: once
 * when a graph is read, and again for each host whose references lead nowhere. The closing tests
 * run the asset check over a whole folder and compare its result and its log.
 */
#include "QvTools/Fsm/Core/Graph/FsmGraph.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/AssetCheck.h"
#include "Engine/Scene/AssetFolder.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Fsm/FsmGraphTest.h"

namespace QF = QvTool::Fsm;

namespace QvTool::Fsm::Actions {

/// An action with one field of each kind the loader reads; it does nothing when run.
class GraphProbe : public FsmStateAction {
    // Graphs in these tests write the class as plain "GraphProbe", without the
    // "QvTool.Fsm.Actions." in front, and error lines repeat the name just as the graph wrote it.
    ENGINE_TYPE(GraphProbe, "QvTool.Fsm.Actions.GraphProbe", FsmStateAction)
public:
    // The tests recognise an absent or rejected "time" by this 1, so graphs that set the field
    // must use another value.
    FsmFloat time = 1.0f;
    FsmSceneObject target;
    FsmTransform mover;
    // Not zero on purpose of the checks: a key that is absent from the graph must leave (1, 1, 1)
    // standing, which a zeroed vector would not show.
    FsmVector3 offset = Engine::Vector3(1, 1, 1);
    FsmIntList counts;
    FsmEvent finishEvent;
    FsmTimeType timerType = FsmTimeType::Fsm;

    // The names given here are the JSON keys an action may use. A key outside this list, such as
    // "speed", is reported as an unknown field, so renaming one also means changing the graphs.
    static void Reflect(Engine::Reflector<GraphProbe>& r) {
        r.Field("time", &GraphProbe::time).Field("target", &GraphProbe::target).Field("mover", &GraphProbe::mover);
        r.Field("offset", &GraphProbe::offset).Field("counts", &GraphProbe::counts);
        r.Field("finishEvent", &GraphProbe::finishEvent).Field("timerType", &GraphProbe::timerType);
    }
};

}  // namespace QvTool::Fsm::Actions

using QvTool::Fsm::Actions::GraphProbe;

namespace {

// In the tests the bare name FsmGraph means this fixture; the graph class under test has to be
// written QF::FsmGraph.
class FsmGraph : public FsmGraphTest {
protected:
    void SetUp() override {
        FsmGraphTest::SetUp();
        // Has to happen before a test reads a graph, since an action whose class is not registered
        // is logged as unknown and left out.
        Engine::TypeRegistry::Register<GraphProbe>();
    }

    // Gives a host with the Effect graph built into it. The callback adds the child "Hand" to the
    // host and stores it in the caller's pointer, so the graph's references have an object to find
    // and the test has one to compare them with.
    static QF::QvFsm* EffectHost(Engine::SceneObject*& hand) {
        return LoadGraph("Fsm/Graph/Effect", "Effect", [&hand](Engine::SceneObject& host) { hand = AddChild(host, "Hand"); });
    }
};

}  // namespace

TEST_F(FsmGraph, BuildsStatesActionsTransitionsAndVariables) {
    // Opened before the load, so the zero errors expected at the end cover both reading the graph
    // and building it.
    Engine::Debug::ScopedCapture log;
    Engine::SceneObject* hand = nullptr;
    QF::QvFsm* host = EffectHost(hand);
    QF::Fsm& fsm = host->GetFsm();

    // A new machine has isIntervalFrame set to true, so false here can only have come with the
    // graph.
    EXPECT_FALSE(fsm.isIntervalFrame);
    EXPECT_FALSE(fsm.isRealTime);
    // A new machine already holds one state, "StartState". Two states, Idle and Close, mean that
    // the build replaced it instead of adding to it.
    ASSERT_EQ(fsm.states.size(), 2u);
    ASSERT_NE(fsm.startState, nullptr);
    EXPECT_EQ(fsm.startState->name, "Idle");
    QF::FsmState* close = fsm.GetState("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isSequence);

    ASSERT_EQ(close->actions.size(), 2u);
    auto* probe = dynamic_cast<GraphProbe*>(close->actions[0].get());
    ASSERT_NE(probe, nullptr);
    // Compares addresses: the parameter must point at the machine's own variable, not at a copy,
    // or later writes to the variable would not reach the action. The 0.5 below is then read
    // through that binding.
    EXPECT_EQ(probe->time.variableRef, fsm.GetVariable("delayCloseTime"));
    EXPECT_FLOAT_EQ(probe->time.Value(), 0.5f);
    EXPECT_EQ(probe->target.Value().Get(), hand);
    EXPECT_EQ(probe->mover.Value().Get(), hand->transform());
    EXPECT_EQ(probe->timerType, QF::FsmTimeType::RealTime);
    EXPECT_EQ(probe->finishEvent, QF::FsmEvent("Done"));
    EXPECT_EQ(probe->offset.Value(), Engine::Vector3(1, 1, 1));  // absent: the constructor's default
    // A disabled action is still created and keeps its place in the list; only its flag differs.
    // It sets no time, so it shows the default of 1.
    auto* disabled = dynamic_cast<GraphProbe*>(close->actions[1].get());
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->enabled);
    EXPECT_FLOAT_EQ(disabled->time.Value(), 1.0f);

    const QF::FsmState* idle = fsm.GetState("Idle");
    ASSERT_EQ(idle->transitions.size(), 1u);
    EXPECT_EQ(idle->transitions[0].fsmEvent, QF::FsmEvent("Open"));
    EXPECT_EQ(idle->transitions[0].toState, close);
    ASSERT_EQ(close->transitions.size(), 2u);
    // Transitions keep the order of the graph, which is why they can be checked by index.
    EXPECT_EQ(close->transitions[0].fsmEvent, QF::FsmEvent::FinishEvent());
    EXPECT_EQ(close->transitions[0].toState, idle);
    EXPECT_TRUE(close->transitions[1].fsmEvent.IsGlobalEvent());
    // A transition without a target state is allowed: its toState stays null and nothing is logged
    // for it.
    EXPECT_EQ(close->transitions[1].toState, nullptr);
    ASSERT_EQ(fsm.globalEvents.size(), 1u);
    EXPECT_EQ(fsm.globalEvents[0].eventName, "GameOver");
    EXPECT_EQ(fsm.globalEvents[0].toState, close);

    auto* effectTarget = host->GetVariable<QF::FsmSceneObject>("effectTarget");
    ASSERT_NE(effectTarget, nullptr);
    // This variable holds a parameter, not a plain reference, so it takes two Value() calls: the
    // first yields the FsmSceneObject, the second the reference inside it.
    EXPECT_EQ(effectTarget->Value().Value().Get(), hand);
    auto* moveTargets = host->GetVariable<std::vector<Engine::Ref<Engine::Transform>>>("moveTargets");
    ASSERT_NE(moveTargets, nullptr);
    EXPECT_TRUE(moveTargets->IsArrayOrList());
    ASSERT_EQ(moveTargets->Value().size(), 2u);
    EXPECT_EQ(moveTargets->Value()[0].Get(), hand->transform());
    // The list's second entry refers to the host itself, so references are not limited to
    // children.
    EXPECT_EQ(moveTargets->Value()[1].Get(), host->transform());
    auto* startPos = host->GetVariable<Engine::Ref<Engine::Transform>>("startPos");
    ASSERT_NE(startPos, nullptr);
    // A variable may be left without an object. It reads as a null reference, and the error count
    // below confirms that this is no error.
    EXPECT_TRUE(startPos->IsNullReference());

    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// Builds the same graph into two hosts and changes only the first. Variables, actions and resolved
// references must all belong to one host, or one machine would steer another.
TEST_F(FsmGraph, EachHostGetsItsOwnMachine) {
    Engine::SceneObject* handA = nullptr;
    Engine::SceneObject* handB = nullptr;
    QF::QvFsm* a = EffectHost(handA);
    QF::QvFsm* b = EffectHost(handB);

    a->GetVariable<float>("delayCloseTime")->SetValue(3.0f);
    EXPECT_FLOAT_EQ(b->GetVariable<float>("delayCloseTime")->Value(), 0.5f);
    auto* probeA = dynamic_cast<GraphProbe*>(a->GetFsm().GetState("Close")->actions[0].get());
    auto* probeB = dynamic_cast<GraphProbe*>(b->GetFsm().GetState("Close")->actions[0].get());
    // The value 3 written to the first host's variable arrives in its action through the binding,
    // while the second host's action still reads 0.5.
    EXPECT_FLOAT_EQ(probeA->time.Value(), 3.0f);
    EXPECT_FLOAT_EQ(probeB->time.Value(), 0.5f);
    // The same path leads to a different object for each host, because it is followed from the
    // host being built.
    EXPECT_EQ(probeB->target.Value().Get(), handB);
}

// Both paths end in an object called "Cell", one below the root "Board" and one below the host. A
// path followed from the wrong start would find the other cell, or none at all.
TEST_F(FsmGraph, PathsFromSlashStartAtARootOfTheHostsScene) {
    Engine::SceneObject* board = Engine::SceneObject::Create("Board");
    Engine::SceneObject* cell = AddChild(*board, "Cell");
    QF::QvFsm* host = MakeHost("Effect");
    AddChild(*host->sceneObject(), "Cell");
    std::unique_ptr<QF::FsmGraph> graph = ParseGraph(R"({"variables": [
        {"name": "scene", "type": "sceneObject", "value": {"ref": "/Board/Cell"}},
        {"name": "own", "type": "transform", "value": {"ref": "Cell"}}]})");
    Engine::Debug::ScopedCapture log;
    // Both objects were created before this call, because references are looked up during the
    // build and not while the text is parsed.
    EXPECT_TRUE(graph->BuildInto(host->fsm, *host));
    EXPECT_EQ(host->GetVariable<Engine::Ref<Engine::SceneObject>>("scene")->Value().Get(), cell);
    // The host's cell was not kept in a variable, so it is recognised by its parent.
    EXPECT_EQ(host->GetVariable<Engine::Ref<Engine::Transform>>("own")->Value()->parent(), host->transform());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// An error line reads file, JSON pointer, then state and action where the error lies inside one,
// then the message. Indices in the pointer count from 0: /states/0/transitions/1/event is the
// second transition of the first state.
TEST_F(FsmGraph, EachFaultGivesOneLineNamingFileStateAndAction) {
    const struct {
        const char* json;
        // Only the beginning of the expected message. The entry for a repeated transition event,
        // for instance, stops after "a transition on ".
        const char* line;
    } cases[] = {
        {R"({"speed": 1})", "Test.fsm.json: /speed: unknown key"},
        {R"({"states": [{"name": "A", "actions": [{"class": "Nope"}]}]})",
         "Test.fsm.json: /states/0/actions/0/class: state 'A', action 'Nope': unknown action class 'Nope'"},
        {R"({"states": [{"name": "A", "actions": [{"class": "Engine.SceneObject"}]}]})",
         "Test.fsm.json: /states/0/actions/0/class: state 'A', action 'Engine.SceneObject': 'Engine.SceneObject' is not an action class"},
        {R"({"states": [{"name": "A", "actions": [{"class": "GraphProbe", "speed": 1}]}]})",
         "Test.fsm.json: /states/0/actions/0/speed: state 'A', action 'GraphProbe': unknown field"},
        {R"({"states": [{"name": "A", "actions": [{"class": "GraphProbe", "time": "x"}]}]})",
         "Test.fsm.json: /states/0/actions/0/time: state 'A', action 'GraphProbe': expected a number, got string"},
        {R"({"states": [{"name": "A", "actions": [{"class": "GraphProbe", "time": {"var": "t"}}]}]})",
         "Test.fsm.json: /states/0/actions/0/time/var: state 'A', action 'GraphProbe': no variable 't'"},
        {R"({"variables": [{"name": "n", "type": "int"}],
             "states": [{"name": "A", "actions": [{"class": "GraphProbe", "time": {"var": "n"}}]}]})",
         "Test.fsm.json: /states/0/actions/0/time: state 'A', action 'GraphProbe': variable 'n' holds int, not float"},
        {R"({"states": [{"name": "A", "actions": [{"class": "GraphProbe", "target": {"path": "x"}}]}]})",
         "Test.fsm.json: /states/0/actions/0/target: state 'A', action 'GraphProbe': expected {\"ref\": \"<path>\"(, \"component\": \"<type>\")} or {\"asset\": \"<path>\"}"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "Test.fsm.json: /states/1/name: state 'A' is listed twice"},
        {R"({"states": [{"name": "A", "transitions": [{"event": "Go"}, {"event": "Go", "toState": "A"}]}]})",
         "Test.fsm.json: /states/0/transitions/1/event: state 'A': a transition on "},
        {R"({"states": [{"name": "A", "transitions": [{"event": "Go", "toState": "B"}]}]})",
         "Test.fsm.json: /states/0/transitions/0/toState: state 'A': no state 'B'"},
        {R"({"startState": "B", "states": [{"name": "A"}]})", "Test.fsm.json: /startState: no state 'B'"},
        {R"({"globalEvents": [{"eventName": "Go", "toState": "B"}]})", "Test.fsm.json: /globalEvents/0/toState: no state 'B'"},
        {R"({"variables": [{"name": "x", "type": "int"}, {"name": "x", "type": "float"}]})",
         "Test.fsm.json: /variables/1/name: variable 'x' is listed twice"},
        {R"({"variables": [{"name": "x", "type": "complex"}]})", "Test.fsm.json: /variables/0/type: unknown variable type 'complex'"},
        {R"({"variables": [{"name": "x", "type": "int", "value": 1.5}]})",
         "Test.fsm.json: /variables/0/value: expected an integer, got number"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count below starts from zero and records()[0]
        // belongs to this graph.
        Engine::Debug::ScopedCapture log;
        std::unique_ptr<QF::FsmGraph> graph = ParseGraph(c.json);
        EXPECT_EQ(graph->errorCount(), 1) << c.json;
        // Stops the test when the count is not 1, because the next check reads the first record.
        // One mistake must give one line, with no follow-up errors.
        ASSERT_EQ(log.Count(Engine::LogType::Error), 1u) << c.json;
        EXPECT_TRUE(log.records()[0].text.starts_with(c.line)) << log.records()[0].text;
    }
}

// Puts three errors beside valid parts: an unknown class, a string for "time" and a transition to
// a state that is not there. Each may cost only the smallest part around it: the action, the field
// and the transition.
TEST_F(FsmGraph, SoundPartsStillLoadAroundAFault) {
    Engine::Debug::ScopedCapture log;
    std::unique_ptr<QF::FsmGraph> graph = ParseGraph(R"({"startState": "A", "states": [
        {"name": "A", "actions": [{"class": "Nope"}, {"class": "GraphProbe", "time": "x", "offset": [0, 2, 0]}],
         "transitions": [{"event": "Go", "toState": "Gone"}, {"event": "Back", "toState": "A"}]}]})");
    EXPECT_EQ(graph->errorCount(), 3);
    QF::QvFsm* host = MakeHost("Host");
    graph->BuildInto(host->fsm, *host);
    const QF::FsmState* a = host->fsm.GetState("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(host->fsm.startState, a);
    // The action of class "Nope" is dropped, so the probe, second in the graph, now stands at
    // index 0.
    ASSERT_EQ(a->actions.size(), 1u);
    auto* probe = dynamic_cast<GraphProbe*>(a->actions[0].get());
    ASSERT_NE(probe, nullptr);
    // The rejected "x" leaves the default of 1, and reading goes on to the offset in the same
    // action.
    EXPECT_FLOAT_EQ(probe->time.Value(), 1.0f);
    EXPECT_EQ(probe->offset.Value(), Engine::Vector3(0, 2, 0));
    // The transition to "Gone" is dropped rather than kept with a null target, so "Back" moves up
    // to index 0.
    ASSERT_EQ(a->transitions.size(), 1u);
    EXPECT_EQ(a->transitions[0].fsmEvent, QF::FsmEvent("Back"));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);  // the build repeats none of them
}

// Reading the graph reports the unknown class once. The reference needs a host to be looked up
// from, so it is reported at every build.
TEST_F(FsmGraph, ReferencesAreCheckedWhenAHostBuilds) {
    Engine::Debug::ScopedCapture log;
    ASSERT_NE(Graph("Fsm/Graph/Broken"), nullptr);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Broken.fsm.json: /states/0/actions/0/class: state 'A', action 'Missing': unknown action class"));

    // Drops the line from the load, so that what follows counts only what the two builds write.
    log.Clear();
    LoadGraph("Fsm/Graph/Broken", "One");
    LoadGraph("Fsm/Graph/Broken", "Two");
    const auto records = log.records();
    ASSERT_EQ(records.size(), 2u);  // one per host, the load's line not repeated
    for (const auto& record : records) {
        EXPECT_EQ(record.type, Engine::LogType::Error);
        // The pointer says actions/1, the position in the graph file, even though the action
        // before it was dropped. The host's part of the message is not compared.
        EXPECT_TRUE(record.text.find("Broken.fsm.json: /states/0/actions/1/target: state 'A', action 'GraphProbe': ") != std::string::npos)
            << record.text;
    }
}

TEST_F(FsmGraph, CheckAssetsFailsOnABrokenGraph) {
    AssetFolder assets;
    // The build list names no scenes, which leaves the graphs as the only content that can change
    // the result.
    assets.Write("Scenes/BuildList.json", R"({"scenes": []})");
    assets.Write("Resources/Fsm/Good.fsm.json", R"({"startState": "A", "states": [{"name": "A"}]})");
    // First shows that the folder passes with a valid graph alone, so the 1 below is due to
    // Bad.fsm.json.
    EXPECT_EQ(Engine::AssetCheck::Run(assets.root.string()), 0);

    assets.Write("Resources/Fsm/Bad.fsm.json", R"({"states": [{"name": "A", "transitions": [{"event": "Go", "toState": "B"}]}]})");
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Engine::AssetCheck::Run(assets.root.string()), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Assets/Resources/Fsm/Bad.fsm.json: /states/0/transitions/0/toState: state 'A': no state 'B'"));
}

// The asset check asks each action for its own configuration check; the load does not, and a
// reference that only a host can resolve never reads as missing.
TEST_F(FsmGraph, CheckAssetsReportsActionsMissingRequiredFields) {
    AssetFolder assets;
    assets.Write("Scenes/BuildList.json", R"({"scenes": []})");
    // The first SetState names no machine and is reported. The next two pass, one with a reference
    // only a host can resolve, one bound to a variable, and neither is blamed for leaving out
    // toState; the fourth is, for setting it to empty text. A template with {"var": null} is bound
    // to nothing and counts as not given.
    assets.Write("Resources/Fsm/Actions.fsm.json", R"({"variables": [{"name": "other", "type": "fsm"}], "states": [
        {"name": "Switch", "actions": [
            {"class": "SetState", "toState": "Go"},
            {"class": "SetState", "fsmVariable": {"ref": "Other", "component": "QvTool.Fsm.QvFsm"}},
            {"class": "SetState", "fsmVariable": {"var": "other"}},
            {"class": "SetState", "fsmVariable": {"var": "other"}, "toState": ""}]},
        {"name": "Play", "actions": [{"class": "SoundPlay"}, {"class": "SoundPlay", "sound": {"soundName": "ding"}}]},
        {"name": "Spawn", "actions": [{"class": "SceneObjectClone"}, {"class": "SceneObjectsClone", "template": {"var": null}}]}
    ]})");
    {
        // The inner scope keeps the load's log apart from the check's. Loading this same graph
        // must stay silent about required fields.
        Engine::Debug::ScopedCapture load;
        ASSERT_NE(Graph("Fsm/Actions"), nullptr);
        EXPECT_EQ(load.Count(Engine::LogType::Error), 0u);
    }
    Engine::Debug::ScopedCapture log;
    // The result is 1 although five errors are logged, so it tells failure and is not a count.
    EXPECT_EQ(Engine::AssetCheck::Run(assets.root.string()), 1);
    const std::string file = "Assets/Resources/Fsm/Actions.fsm.json: ";
    for (const std::string& line : {
             file + "/states/0/actions/0: state 'Switch', action 'SetState': no target: fsmVariable names no state machine to switch",
             file + "/states/0/actions/3: state 'Switch', action 'SetState': no state: toState is empty",
             file + "/states/1/actions/0: state 'Play', action 'SoundPlay': no sound: sound.soundName is empty",
             file + "/states/2/actions/0: state 'Spawn', action 'SceneObjectClone': no template: template names no object to clone",
             file + "/states/2/actions/1: state 'Spawn', action 'SceneObjectsClone': no template: template names no object to clone",
         })
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, line)) << line;
    // The exact total proves that the valid actions between the reported ones wrote nothing.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 5u);
}
