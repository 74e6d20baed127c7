// Tween stepping at scale: 10,000 position tweens on their own objects, 600 frames per iteration,
// beside a bare tween loop doing the same work with the same easing, and a loop shaped like a small
// tween library (the ratios to them are the figures to read).
// Paths: a way-path evaluation through its 600-sample arc-length table, the table's rebuild, and
// one step of the path-follower action along a looping spline.

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Scheduler.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/TweenLib/TweenLibMovePath.h"
#include "QvTools/QvToolsTypes.h"
#include "QvTools/Tween/Runtime/QvTweenExtension.h"
#include "QvTools/Tween/Way/WayBezier.h"
#include "QvTools/Tween/Way/WayPoint.h"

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
/// A looping way path of four points (close to an ellipse 8 x 5) with a 600-sample table.
QvTool::WayBezier* MakeWayPath() {
    auto* path = Engine::SceneObject::Create("Path")->AddComponent<QvTool::WayBezier>();
    path->loop = true;
    path->storedArcLengthArraySize = 600;
    const Engine::Vector3 points[][2] = {{{4, 0, 0}, {0, 1.38f, 0}}, {{0, 2.5f, 0}, {-2.21f, 0, 0}},
                                         {{-4, 0, 0}, {0, -1.38f, 0}}, {{0, -2.5f, 0}, {2.21f, 0, 0}}};
    for (const auto& p : points) {
        Engine::SceneObject* go = path->AddNewPoint();
        go->transform()->SetPosition(p[0]);
        go->GetComponent<QvTool::WayPoint>()->controlPoint = p[1];
    }
    path->RecalculateStoredValues();
    return path;
}

// One placement as the animator makes it: the length fraction through the table, then the curve.
void WayPathEvaluation(benchmark::State& state) {
    QvTool::RegisterTypes();
    QvTool::WayBezier* path = MakeWayPath();
    constexpr int kSamples = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            const float t = static_cast<float>(i) / kSamples;
            benchmark::DoNotOptimize(path->GetPathPosition(path->GetNormalisedT(t)));
        }
    }
    state.counters["per_path_evaluation"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSamples,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Runtime::Shutdown();
}
BENCHMARK(WayPathEvaluation)->Unit(benchmark::kMicrosecond);

// The rebuild that follows every move of a control point: 600 path evaluations.
void WayPathTableRebuild(benchmark::State& state) {
    QvTool::RegisterTypes();
    QvTool::WayBezier* path = MakeWayPath();
    for (auto _ : state) path->RecalculateStoredValues();
    Engine::Runtime::Shutdown();
}
BENCHMARK(WayPathTableRebuild)->Unit(benchmark::kMicrosecond);

// One frame of the path-follower action, turning its owner: a looping Catmull-Rom path of eight
// points with 10 look-up samples per segment.
void PathFollowerStep(benchmark::State& state) {
    QvTool::RegisterTypes();
    QvTool::Fsm::Actions::TweenLibMovePath action;
    action.moveOwner = Engine::SceneObject::Create("Owner")->transform();
    std::vector<Engine::Vector3> points;
    for (int i = 0; i <= 8; ++i) {
        const float a = 6.2831853f * static_cast<float>(i % 8) / 8.0f;
        points.emplace_back(4.0f * std::cos(a), 2.5f * std::sin(a), 0.0f);
    }
    action.listVectors = points;
    action.loopType = QvTool::LoopType::loop;
    action.followRot = true;
    action.sp = 5.0f / action.Rebuild();
    constexpr int kSteps = 1000;
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) action.DoUpdate(1.0f / 60.0f);
    state.counters["per_follower_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Runtime::Shutdown();
}
BENCHMARK(PathFollowerStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
