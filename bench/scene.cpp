// Scene teardown: a scene of 10,000 root objects, each with a behaviour and two children, unloaded
// at once. The objects are made outside the timing; one iteration is one teardown.

#include <benchmark/benchmark.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Scene/SceneManager.h"

namespace {

// Gives every root a destroy hook, so the teardown includes a virtual OnDestroy call per root.
class Watcher : public Engine::Behaviour {
    ENGINE_TYPE(Watcher, "Bench.Watcher", Engine::Behaviour)
public:
    static inline long destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

void SceneTeardown(benchmark::State& state) {
    Engine::TypeRegistry::Register<Watcher>();
    const int roots = static_cast<int>(state.range(0));
    // Static, so the "Next" scene names stay distinct across iterations and across repeated calls
    // of this function.
    static int serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Engine::Scene scene = Engine::SceneManager::CreateScene("Doomed");
        // New objects are meant for the active scene, so this must come before the creation loop.
        Engine::SceneManager::SetActiveScene(scene);
        for (int i = 0; i < roots; ++i) {
            Engine::SceneObject* root = Engine::SceneObject::Create("root");
            root->AddComponent<Watcher>();
            // With its two children each root stands for three objects: 10,000 roots are 30,000
            // objects.
            for (int c = 0; c < 2; ++c) Engine::SceneObject::Create("child")->transform()->SetParent(root->transform());
        }
        // Another scene becomes active first, so the one unloaded is not the active scene. This
        // too stays outside the timing.
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Next " + std::to_string(++serial)));
        state.ResumeTiming();
        Engine::SceneManager::UnloadScene(scene);
    }
    benchmark::DoNotOptimize(Watcher::destroyed);
    // An inverted rate is time per item: 5 iterations of 10,000 roots in 0.1 s give 2 microseconds
    // per root, children included.
    state.counters["per_root"] = benchmark::Counter(static_cast<double>(state.iterations()) * roots,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Runtime::Shutdown();
}
// Two sizes, so per_root shows whether the cost grows faster than the scene.
BENCHMARK(SceneTeardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
