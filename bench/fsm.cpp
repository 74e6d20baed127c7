// State machines at scale: 1,000 hosts, each cycling A -> B -> C -> A through Finished transitions,
// every state holding a Wait of one frame. Reports the time of one host for one frame, beside a bare
// virtual call on as many heap objects, and the engine's own Update dispatch to as many behaviours.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Time/FrameLoop.h"
#include "QvTools/Fsm/Actions/Flow/Wait.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmTransition.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/QvToolsTypes.h"

namespace {

constexpr int kHosts = 1000;
constexpr int kFrames = 600;
constexpr double kFrame = 1.0 / 60.0;

/// State entries of every host, so the report shows the machines really cycle.
long g_switches = 0;

/// A host whose machine cycles through three states, each waiting one frame on the game clock.
void MakeCyclingHost() {
    using namespace QvTool::Fsm;
    Engine::SceneObject* object = Engine::SceneObject::Create("host");
    object->SetActive(false);
    auto* host = object->AddComponent<QvFsm>();
    Fsm& fsm = host->GetFsm();
    fsm.Clear();
    std::array<FsmState*, 3> states = {&fsm.AddState("A"), &fsm.AddState("B"), &fsm.AddState("C")};
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i]->AddAction<Actions::Wait>().time = static_cast<float>(kFrame);
        FsmTransition next(FsmEventType::Finished);
        next.toState = states[(i + 1) % states.size()];
        states[i]->AddTransition(next);
    }
    fsm.startState = states[0];
    fsm.StateChanged.Add([](FsmState&) { ++g_switches; });
    object->SetActive(true);
}

void CycleHosts(benchmark::State& state) {
    QvTool::RegisterTypes();
    for (int i = 0; i < kHosts; ++i) MakeCyclingHost();
    Engine::FrameLoop::Step(kFrame);
    g_switches = 0;
    for (auto _ : state)
        for (int frame = 0; frame < kFrames; ++frame) Engine::FrameLoop::Step(kFrame);
    state.counters["per_host_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kHosts,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["switches_per_host_frame"] =
        static_cast<double>(g_switches) / (static_cast<double>(state.iterations()) * kFrames * kHosts);
    Engine::Runtime::Shutdown();
}
BENCHMARK(CycleHosts)->Unit(benchmark::kMillisecond);

class BareUpdatable {
public:
    virtual ~BareUpdatable() = default;
    virtual void Update() = 0;
};

// Not inlined, as no engine hook is: one indirect call per object.
class BareHost : public BareUpdatable {
public:
    int frames = 0;
    [[gnu::noinline]] void Update() override { ++frames; }
};

void BareVirtualCall(benchmark::State& state) {
    std::vector<std::unique_ptr<BareUpdatable>> hosts;
    for (int i = 0; i < kHosts; ++i) hosts.push_back(std::make_unique<BareHost>());
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (const auto& host : hosts) host->Update();
            benchmark::ClobberMemory();
        }
    }
    state.counters["per_host_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kHosts,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BareVirtualCall)->Unit(benchmark::kMillisecond);

class Ticker : public Engine::Behaviour {
    ENGINE_TYPE(Ticker, "Bench.Ticker", Engine::Behaviour)
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

// The engine's Update dispatch to as many plain behaviours, through whole frames.
void BehaviourDispatch(benchmark::State& state) {
    Engine::TypeRegistry::Register<Ticker>();
    for (int i = 0; i < kHosts; ++i) Engine::SceneObject::Create("ticker")->AddComponent<Ticker>();
    Engine::FrameLoop::Step(kFrame);
    for (auto _ : state)
        for (int frame = 0; frame < kFrames; ++frame) Engine::FrameLoop::Step(kFrame);
    state.counters["per_host_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kHosts,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Runtime::Shutdown();
}
BENCHMARK(BehaviourDispatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
