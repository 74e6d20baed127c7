// The frame loop's hot paths: behaviour hook dispatch, routine resumption, toolkit time counters,
// beside a bare virtual call on as many heap objects (the baseline the dispatch is read against).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"
#include "QvTools/QvToolsTypes.h"
#include "QvTools/Tools/Time/QvTime.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace {

class Spinner : public Engine::Behaviour {
    ENGINE_TYPE(Spinner, "Bench.Spinner", Engine::Behaviour)
public:
    int turns = 0;

protected:
    void Update() override { ++turns; }
};

constexpr int kBehaviours = 10000;
constexpr int kRoutines = 10000;
constexpr int kCounters = 1000;

// Reports the time of one item: the Counter is a rate of items, inverted to seconds per item.
void PerItem(benchmark::State& state, const char* name, int items) {
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * items,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void UpdateDispatch(benchmark::State& state) {
    Engine::TypeRegistry::Register<Spinner>();
    for (int i = 0; i < kBehaviours; ++i) Engine::SceneObject::Create("spinner")->AddComponent<Spinner>();
    Engine::Scheduler::RunPendingStarts();
    for (auto _ : state) Engine::Scheduler::RunUpdate();
    PerItem(state, "per_update", kBehaviours);
    Engine::Runtime::Shutdown();
}
BENCHMARK(UpdateDispatch)->Unit(benchmark::kMicrosecond);

class BareUpdatable {
public:
    virtual ~BareUpdatable() = default;
    virtual void Update() = 0;
};

// Not inlined, as no engine hook is: one indirect call per object, the floor of any dispatch.
class BareSpinner : public BareUpdatable {
public:
    int turns = 0;
    [[gnu::noinline]] void Update() override { ++turns; }
};

void BareVirtualCall(benchmark::State& state) {
    std::vector<std::unique_ptr<BareUpdatable>> objects;
    for (int i = 0; i < kBehaviours; ++i) objects.push_back(std::make_unique<BareSpinner>());
    for (auto _ : state) {
        for (const auto& object : objects) object->Update();
        benchmark::ClobberMemory();
    }
    PerItem(state, "per_update", kBehaviours);
}
BENCHMARK(BareVirtualCall)->Unit(benchmark::kMicrosecond);

Engine::Routine WaitForever(long& resumes) {
    for (;;) {
        co_await Engine::NextFrame();
        ++resumes;
    }
}

void RoutineResume(benchmark::State& state) {
    long resumes = 0;
    for (int i = 0; i < kRoutines; ++i) Engine::Routines::Start(WaitForever(resumes));
    for (auto _ : state) {
        ++Engine::Time::frameCount;
        Engine::Routines::ResumeDue();
    }
    benchmark::DoNotOptimize(resumes);
    PerItem(state, "per_resume", kRoutines);
    Engine::Runtime::Shutdown();
}
BENCHMARK(RoutineResume)->Unit(benchmark::kMicrosecond);

// One clock tick drives every running counter; the clock is the only behaviour with an Update.
void TimeCounterTick(benchmark::State& state) {
    QvTool::RegisterTypes();
    // A disabled target keeps its counts running without an Update of its own.
    Spinner* target = Engine::SceneObject::Create("target")->AddComponent<Spinner>();
    target->SetEnabled(false);
    long reports = 0;
    for (int i = 0; i < kCounters; ++i)
        QvTool::_StaticQvTimeCount::DoQvTimeCount(target, 1e9f, [&reports](float, float) { ++reports; }, false, true);
    Engine::Scheduler::RunPendingStarts();
    Engine::Time::unscaledDeltaTime = 1.0f / 60.0f;
    for (auto _ : state) Engine::Scheduler::RunUpdate();
    benchmark::DoNotOptimize(reports);
    PerItem(state, "per_counter_tick", kCounters);
    QvTool::_StaticQvTimeCount::Reset();
    QvTool::QvTime::Reset();
    Engine::Runtime::Shutdown();
}
BENCHMARK(TimeCounterTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
