// The frame loop's hot paths: behaviour hook dispatch, routine resumption, toolkit time counters,
// timer components and interpolation steps, beside a bare virtual call on as many heap objects (the
// baseline the dispatch is read against); and the frame cap of a window (skipped without a display).

#include <chrono>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Platform/Sdl/SdlDriver.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"
#include "QvTools/Common/Debug/FPSBehaviour.h"
#include "QvTools/QvToolsTypes.h"
#include "QvTools/Tools/FrameManager/FrameManager.h"
#include "QvTools/Tools/Lerp/LerpTools.h"
#include "QvTools/Tools/Time/QvTime.h"
#include "QvTools/Tools/Time/QvTimer.h"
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
constexpr int kTimers = 1000;
constexpr int kLerps = 10000;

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

// Every timer advances by itself each frame and raises its (unbound) onTimer.
void TimerComponentFrame(benchmark::State& state) {
    QvTool::RegisterTypes();
    for (int i = 0; i < kTimers; ++i) {
        auto* timer = Engine::SceneObject::Create("timer")->AddComponent<QvTool::QvTimer>();
        timer->useUpdate = true;
        timer->maxTime = 1e9f;
    }
    Engine::Scheduler::RunPendingStarts();
    Engine::Time::deltaTime = 1.0f / 60.0f;
    for (auto _ : state) Engine::Scheduler::RunUpdate();
    PerItem(state, "per_timer_frame", kTimers);
    Engine::Runtime::Shutdown();
}
BENCHMARK(TimerComponentFrame)->Unit(benchmark::kMicrosecond);

class LerpSink : public Engine::Behaviour {
    ENGINE_TYPE(LerpSink, "Bench.LerpSink", Engine::Behaviour)
public:
    double sum = 0;
    void OnLerp(float value, Engine::Color) { sum += value; }
};

// One runner frame steps every element, each reporting its value to a bound method.
void InterpolationStep(benchmark::State& state) {
    QvTool::RegisterTypes();
    auto* sink = Engine::SceneObject::Create("sink")->AddComponent<LerpSink>();
    QvTool::LerpTools* runner = QvTool::LerpTools::instance();
    for (int i = 0; i < kLerps; ++i) {
        auto element = std::make_shared<QvTool::LerpTools::Element>(0.0f, 1.0f, 1.0f, false, QvTool::LerpTools::LerpType::ToggleLoop);
        runner->AddElement(element, QvTool::LerpTools::DelLerp(sink, &LerpSink::OnLerp));
    }
    Engine::Scheduler::RunPendingStarts();
    Engine::Time::deltaTime = 1.0f / 60.0f;
    for (auto _ : state) Engine::Scheduler::RunUpdate();
    benchmark::DoNotOptimize(sink->sum);
    PerItem(state, "per_step", kLerps);
    Engine::Runtime::Shutdown();
}
BENCHMARK(InterpolationStep)->Unit(benchmark::kMicrosecond);

// A window whose frame manager applies its default setting, a cap of 30 frames a second, with
// vertical sync off (argument 0) or on (1): the frames per second of 90 frames after a warm-up, by
// the steady clock ("fps") and by the frame-rate counter ("counter_fps").
void FrameCap30Window(benchmark::State& state) {
    constexpr int kWarmUp = 30;
    constexpr int kMeasured = 90;
    QvTool::RegisterTypes();
    Engine::SdlDriver driver;
    Engine::LaunchSettings settings;
    settings.width = 320;
    settings.height = 240;
    if (!driver.Open(settings)) {
        state.SkipWithError("no window (run under a display, e.g. xvfb-run -a)");
        return;
    }
    Engine::Screen::vSyncCount = static_cast<int>(state.range(0));
    Engine::FrameLoop::SetClock(driver.MakeClock());
    Engine::FrameLoop::Reset();
    Engine::RenderPipeline::Install();
    Engine::RenderPipeline::SetDevice(driver.MakeRenderDevice());
    Engine::SceneObject::Create("frames")->AddComponent<QvTool::FrameManager>();
    QvTool::FPSBehaviour::Load();
    auto runFrames = [&driver](int count) {
        for (int frames = 0; frames < count && !driver.finished();) {
            if (!driver.PollEvents()) continue;
            driver.RunFrame();
            ++frames;
        }
    };
    double seconds = 0;
    for (auto _ : state) {
        runFrames(kWarmUp);
        const auto begin = std::chrono::steady_clock::now();
        runFrames(kMeasured);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["fps"] = kMeasured / seconds;
    state.counters["counter_fps"] = QvTool::FPSBehaviour::CurrentFps();
    Engine::Runtime::Shutdown();
    driver.Close();
    Engine::Screen::vSyncCount = 1;
    Engine::Application::targetFrameRate = -1;
}
BENCHMARK(FrameCap30Window)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
