// Tween stepping at scale: 10,000 position tweens on their own objects, 600 frames per iteration,
// beside a bare tween loop doing the same work with the same easing, and a loop shaped like a small
// tween library (the ratios to them are the figures to read).

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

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

// The same easing as the asset's "QuadEaseInOut", written out as a bare tween library would.
float BareQuadEaseInOut(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    const float u = -2.0f * t + 2.0f;
    return 1.0f - u * u / 2.0f;
}

// What a bare tween library does per tween: heap-allocated tweens called through a virtual step,
// each writing an eased position into its own heap-allocated target.
struct BareTarget {
    Engine::Vector3 position;
};

class BareTween {
public:
    virtual ~BareTween() = default;
    virtual void Step(float dt) = 0;
};

class BareMove final : public BareTween {
public:
    BareMove(BareTarget* target, const Engine::Vector3& to) : m_target(target), m_from(target->position), m_to(to) {}
    void Step(float dt) override {
        m_factor += dt * m_rate;
        if (m_factor > 1.0f) m_factor -= std::floor(m_factor);
        m_target->position = Engine::Vector3::LerpUnclamped(m_from, m_to, BareQuadEaseInOut(m_factor));
    }

private:
    BareTarget* m_target;
    Engine::Vector3 m_from;
    Engine::Vector3 m_to;
    float m_factor = 0.0f;
    float m_rate = 1.0f;
};

void BareTweenStep(benchmark::State& state) {
    std::vector<std::unique_ptr<BareTarget>> targets;
    std::vector<std::unique_ptr<BareTween>> tweens;
    for (int i = 0; i < kTweens; ++i) {
        targets.push_back(std::make_unique<BareTarget>());
        tweens.push_back(std::make_unique<BareMove>(targets.back().get(), Engine::Vector3(static_cast<float>(i), 10.0f, 0.0f)));
    }
    constexpr float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame)
            for (const auto& tween : tweens) tween->Step(dt);
        benchmark::DoNotOptimize(targets.front()->position);
    }
    state.counters["per_tween_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BareTweenStep)->Unit(benchmark::kMillisecond);

// The shape of a small tween library: elapsed time over a duration, the easing as a function
// pointer and the write as a callback into the target.
struct LibraryTween {
    float elapsed = 0.0f;
    float duration = 1.0f;
    float (*ease)(float) = &BareQuadEaseInOut;
    Engine::Vector3 from;
    Engine::Vector3 to;
    std::function<void(const Engine::Vector3&)> apply;
};

void LibraryStyleTweenStep(benchmark::State& state) {
    std::vector<std::unique_ptr<BareTarget>> targets;
    std::vector<std::unique_ptr<LibraryTween>> tweens;
    for (int i = 0; i < kTweens; ++i) {
        BareTarget* target = targets.emplace_back(std::make_unique<BareTarget>()).get();
        auto tween = std::make_unique<LibraryTween>();
        tween->from = target->position;
        tween->to = Engine::Vector3(static_cast<float>(i), 10.0f, 0.0f);
        tween->apply = [target](const Engine::Vector3& v) { target->position = v; };
        tweens.push_back(std::move(tween));
    }
    constexpr float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (const auto& tween : tweens) {
                tween->elapsed += dt;
                if (tween->elapsed > tween->duration) tween->elapsed -= tween->duration * std::floor(tween->elapsed / tween->duration);
                const float f = tween->ease(tween->elapsed / tween->duration);
                tween->apply(Engine::Vector3::LerpUnclamped(tween->from, tween->to, f));
            }
        }
        benchmark::DoNotOptimize(targets.front()->position);
    }
    state.counters["per_tween_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LibraryStyleTweenStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
