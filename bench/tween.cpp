// Tween stepping at scale: 10,000 position tweens on their own objects, 600 frames per iteration.

#include <benchmark/benchmark.h>

#include "Engine/Core/Scheduler.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Time/Time.h"
#include "QvTools/QvToolsTypes.h"
#include "QvTools/Tween/Runtime/QvTweenExtension.h"

namespace {

constexpr int kTweens = 10000;
constexpr int kFrames = 600;

// Looping tweens with an easing curve, so every frame is a full step (sample, curve, write).
void PositionTweenStep(benchmark::State& state) {
    QvTool::RegisterTypes();
    QvTool::QvTweenParams params(QvTool::QvCurveType::QuadEaseInOut, 1.0f, 0.0f, true, QvTool::QvTweenStyle::Loop, false);
    for (int i = 0; i < kTweens; ++i) {
        Engine::Transform* t = Engine::SceneObject::Create("piece")->transform();
        QvTool::QvTweenExtension::QvMoveTo(t, Engine::Vector3(static_cast<float>(i), 10.0f, 0.0f), params, true);
    }
    Engine::Scheduler::RunPendingStarts();
    constexpr float dt = 1.0f / 60.0f;
    Engine::Time::unscaledDeltaTime = dt;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            Engine::Time::unscaledTime += dt;
            Engine::Scheduler::RunUpdate();
        }
    }
    state.counters["per_tween_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Runtime::Shutdown();
}
BENCHMARK(PositionTweenStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
