/*
 * Checks the life of a particle system: emission by rate and burst, looping, expiry, delay,
 * stopping and clearing, seeding, child systems and loading from JSON. Most tests take a quiet
 * system from MakeSystem, switch on just what they study, call Play and step whole frames of 1/64
 * s, so the expected counts can be worked out by hand. Simulate is held against the same stepping,
 * and the seed tests rely on equal seeds giving equal particles.
 */
#include "Engine/Particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

using Engine::ParticleBurst;
using Engine::ParticleSystemShapeType;
using Engine::ParticleSystemStopBehavior;

namespace {

// Steps of 1/64 s keep every frame time exact in binary, so emission counts land on whole numbers.
constexpr double kStep = 1.0 / 64.0;

// The fixture has the same name as the class under test, so the engine's class has to be written
// Engine::ParticleSystem throughout.
class ParticleSystem : public EngineTest {
protected:
    /// A stopped system with no particles: rate 0, lifetime 10, duration 5, no loop, a fixed seed.
    static Engine::ParticleSystem* MakeSystem(const std::string& name = "Particles") {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* ps = object->AddComponent<Engine::ParticleSystem>();
        // A new system is already playing, as the first test shows, so it is stopped and emptied
        // before its settings change.
        ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->main.loop = false;
        ps->main.startLifetime = 10.0f;
        ps->main.duration = 5.0f;
        ps->emission.rateOverTime = 0.0f;
        ps->useAutoRandomSeed = false;
        // A fixed seed gives two systems from this helper the same random sequence, which the
        // comparison of Simulate with stepping depends on.
        ps->randomSeed = 7;
        return ps;
    }
};

}  // namespace

TEST_F(ParticleSystem, PlayOnAwakeStartsWhenAdded) {
    auto* ps = Engine::SceneObject::Create("P")->AddComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleSystem, EmitsRateOverTimeAndBurstsAtTheirTimes) {
    // 8 per second, plus 5 at 0.5 s and again at 0.75 s.
    Engine::ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 8.0f;
    ps->emission.bursts = {ParticleBurst{0.5f, 5, 2, 0.25f}};
    ps->Play();
    // At 8 per second one particle comes every 8 frames. Frame 32 ends at 0.5 s with 4 and no
    // burst yet: a burst fires in the step that starts at its time, so frame 33 gives 4 + 5 = 9.
    // Frame 49 ends just past 0.75 s with 6 + 10 = 16, and frame 64 gives 8 + 10 = 18. Nothing
    // expires, as particles live 10 s.
    struct Case {
        int frames;  // cumulative, at 1/64 s
        int count;
    } cases[] = {{16, 2}, {32, 4}, {33, 9}, {49, 16}, {64, 18}};
    int done = 0;
    for (const Case& c : cases) {
        // The case counts are cumulative, so just the difference from the last case is stepped.
        Frames(c.frames - done, kStep);
        done = c.frames;
        EXPECT_EQ(ps->particleCount(), c.count) << "after " << c.frames << " frames";
    }
}

TEST_F(ParticleSystem, LoopingSystemRepeatsBurstsEachCycle) {
    Engine::ParticleSystem* ps = MakeSystem();
    ps->main.loop = true;
    ps->main.duration = 1.0f;
    ps->emission.bursts = {ParticleBurst{0.0f, 3, 1, 0.01f}};
    ps->Play();
    Frames(160, kStep);  // 2.5 s: cycles starting at 0, 1 and 2
    // Three cycles of 3 particles, all still alive because the lifetime is 10 s. The time restarts
    // with each cycle, so 2.5 s reads as 0.5.
    EXPECT_EQ(ps->particleCount(), 9);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
}

TEST_F(ParticleSystem, ParticlesExpireAndANonLoopingSystemThenStops) {
    Engine::ParticleSystem* ps = MakeSystem();
    ps->main.duration = 0.1f;
    ps->main.startLifetime = 0.5f;
    ps->emission.bursts = {ParticleBurst{0.0f, 4, 1, 0.01f}};
    ps->Play();
    // 0.25 s is past the duration of 0.1 s but short of the lifetime of 0.5 s. Emission has ended,
    // yet the system counts as playing while particles remain.
    Frames(16, kStep);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Frames(16, kStep);  // 0.5 s: their whole life
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

// Runs two equal systems to 1.5 s, one by 96 frames and one by a single Simulate call, and
// compares them particle by particle. The circle shape, the start speed and gravity make both the
// random draws and the motion count.
TEST_F(ParticleSystem, SimulateRepeatsWhatSteppingGives) {
    auto configure = [](Engine::ParticleSystem* ps) {
        ps->emission.rateOverTime = 8.0f;
        ps->emission.bursts = {ParticleBurst{0.25f, 6, 1, 0.01f}};
        ps->shape.shapeType = ParticleSystemShapeType::Circle;
        ps->shape.radius = 2.0f;
        ps->main.startLifetime = 1.0f;
        ps->main.gravityModifier = 1.0f;
        ps->main.startSpeed = 3.0f;
    };
    Engine::ParticleSystem* stepped = MakeSystem("Stepped");
    Engine::ParticleSystem* simulated = MakeSystem("Simulated");
    configure(stepped);
    configure(simulated);
    stepped->Play();
    Frames(96, kStep);
    // Called after the frames. Simulate starts the system over by default and leaves it paused at
    // 1.5 s.
    simulated->Simulate(1.5f);

    EXPECT_TRUE(simulated->isPaused());
    ASSERT_EQ(stepped->particleCount(), simulated->particleCount());
    // Two empty systems would pass the loop below without comparing anything.
    ASSERT_GT(stepped->particleCount(), 0);
    for (int i = 0; i < stepped->particleCount(); ++i) {
        const Engine::Vector3 a = stepped->ParticlePosition(stepped->particles()[i]);
        const Engine::Vector3 b = simulated->ParticlePosition(simulated->particles()[i]);
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(stepped->particles()[i].age, simulated->particles()[i].age, 1e-5f);
    }

    // Paused: frames leave it alone; without restart Simulate continues from where it is.
    const int count = simulated->particleCount();
    Frames(4, kStep);
    EXPECT_FLOAT_EQ(simulated->time(), 1.5f);
    EXPECT_EQ(simulated->particleCount(), count);
    // The last argument is restart: with false, 0.25 s is added to the 1.5 s already reached.
    simulated->Simulate(0.25f, true, false);
    EXPECT_FLOAT_EQ(simulated->time(), 1.75f);
}

TEST_F(ParticleSystem, StopKeepsParticlesWhileClearRemovesThem) {
    Engine::ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 8.0f;
    ps->main.startLifetime = 1.0f;
    ps->Play();
    // 0.5 s at 8 per second gives 4 particles, born at about 0.125, 0.25, 0.375 and 0.5 s.
    Frames(32, kStep);
    ASSERT_EQ(ps->particleCount(), 4);

    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // Now at 76 frames, or 1.1875 s. With a lifetime of 1 s the particle born at 0.125 s is gone
    // and the one born at 0.25 s is not.
    Frames(44, kStep);
    EXPECT_EQ(ps->particleCount(), 3) << "the oldest died and nothing new came";
    // Now at 1.6875 s, past the death of the last particle at about 1.5 s. A plain Stop reaches
    // the stopped state just then.
    Frames(32, kStep);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    Frames(32, kStep);
    // Clear removes the particles but leaves emission running, so 16 more frames, 0.25 s, bring 2
    // new ones.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting());
    Frames(16, kStep);
    EXPECT_EQ(ps->particleCount(), 2);

    // With this behaviour the system is stopped at once, with no wait for particles to die.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystem, StartDelayHoldsEmission) {
    Engine::ParticleSystem* ps = MakeSystem();
    ps->main.startDelay = 0.5f;
    ps->emission.bursts = {ParticleBurst{0.0f, 5, 1, 0.01f}};
    ps->Play();
    // The delay of 0.5 s is 32 frames. After 31 the system is still waiting, and its time stays at
    // 0 rather than counting the delay.
    Frames(31, kStep);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    // Frame 33 lies beyond the delay, so the burst set for time 0 has fired.
    Frames(2, kStep);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystem, WithChildrenReachesChildSystems) {
    Engine::ParticleSystem* parent = MakeSystem("Parent");
    Engine::ParticleSystem* child = MakeSystem("Child");
    child->transform()->SetParent(parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // The first argument is withChildren. Play above used its default and reached the child; false
    // confines the stop to the parent.
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleSystem, AutoSeedFollowsTheEngineSeed) {
    // Builds the system by hand, since MakeSystem turns the automatic seed off. The engine's
    // random state is set before the system exists, so whatever seed it draws is the same in both
    // runs.
    auto run = [] {
        Engine::Random::InitState(42);
        // Removes the system of the previous run, so that it cannot draw from the shared random
        // state during this one.
        Engine::SceneManager::DestroyAllScenes();
        auto* ps = Engine::SceneObject::Create("P")->AddComponent<Engine::ParticleSystem>();
        ps->shape.shapeType = ParticleSystemShapeType::Box;
        Frames(10, kStep);
        // back() needs at least one particle, so the ten frames, about 0.16 s, must be long enough
        // for the default emission to produce one.
        return ps->ParticlePosition(ps->particles().back());
    };
    const Engine::Vector3 first = run();
    const Engine::Vector3 second = run();
    EXPECT_EQ(first, second);
}

TEST_F(ParticleSystem, ModulesLoadFromAnObjectFile) {
    // Enum fields are given as numbers: simulationSpace 1 must load as World and shapeType 2 as
    // Box. Renumbering either enum would change the meaning of existing files.
    const nlohmann::json document = nlohmann::json::parse(R"({"roots": [{"name": "Sparks", "components": [
        {"type": "Engine.ParticleSystem",
         "main": {"duration": 2, "loop": false, "startSize3D": true, "startSizeY": 3, "simulationSpace": 1},
         "emission": {"rateOverTime": 0, "bursts": [{"time": 0.5, "count": 12}]},
         "shape": {"shapeType": 2, "scale": [2, 1, 0]},
         "colorOverLifetime": {"enabled": true, "endColor": [1, 1, 1, 0]}}]}]})");
    Engine::ObjectFileErrors errors("Sparks.scene.json");
    const auto roots = Engine::ObjectFile::BuildScene(document, errors, Engine::SceneManager::CreateScene("Sparks"));
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(errors.count(), 0);
    const auto* ps = roots[0].object->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->main.duration, 2.0f);
    EXPECT_FALSE(ps->main.loop);
    EXPECT_FLOAT_EQ(ps->main.startSizeY, 3.0f);
    EXPECT_EQ(ps->main.simulationSpace, Engine::ParticleSystemSimulationSpace::World);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->emission.bursts[0].count, 12);
    EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Box);
    EXPECT_EQ(ps->shape.scale, Engine::Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(ps->colorOverLifetime.endColor.a, 0.0f);
}
