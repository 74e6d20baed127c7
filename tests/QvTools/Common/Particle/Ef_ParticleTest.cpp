/*
 * Runs a particle effect in steps of 1/64 s and checks when it emits, stops and switches itself
 * off. Play switches the object on and sets activeTime to emitTime plus activeDelay; emission ends
 * after the first part and the object goes off after the whole, unless isLoop is set. MakeEffect
 * keeps the child's particle system in a field, so a test can look at both the effect and its
 * emitter. With ignoreTimeScale the effect runs on while the game's time scale is 0.
 */
#include "QvTools/Common/Particle/Ef_Particle.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Common/Particle/ParticleTest.h"

namespace {

// A power of two, so that sums of steps are exact and the frame counts below fall precisely on
// their limits.
constexpr double kStep = 1.0 / 64.0;

class Ef_Particle : public ParticleTest {
protected:
    /// An effect object with one particle system on a child; created switched off (no playOnAwake).
    QvTool::Ef_Particle* MakeEffect() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Effect");
        Engine::SceneObject* child = Engine::SceneObject::Create("Sparks");
        child->transform()->SetParent(object->transform());
        system = child->AddComponent<Engine::ParticleSystem>();
        system->emission.rateOverTime = 8.0f;
        // The longest run is 3 s, so no particle dies of age and the count shows what was emitted.
        system->main.startLifetime = 10.0f;
        // Added last: the child's system is already there to be listed in mEmitters.
        return object->AddComponent<QvTool::Ef_Particle>();
    }

    Engine::ParticleSystem* system = nullptr;
};

}  // namespace

TEST_F(Ef_Particle, CreatedSwitchedOffWithItsEmittersListed) {
    QvTool::Ef_Particle* effect = MakeEffect();
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
    ASSERT_EQ(effect->mEmitters.size(), 1u);
    EXPECT_EQ(effect->mEmitters[0].Get(), system);
}

TEST_F(Ef_Particle, EmitsForEmitTimeThenSwitchesOffAtActiveTime) {
    // An emitTime of 0.5 gives 0.5 x 64 = 32 and the whole 1 s gives 64. With emitTime 0 emission
    // ends in the first frame and the object goes off at 0.5 x 64 = 32.
    struct Case {
        const char* name;
        float emitTime;
        float activeDelay;
        bool ignoreTimeScale;
        float timeScale;
        int stopFrame;  // first frame (1/64 s each) after which emission is off
        int offFrame;   // first frame after which the object is off
    } cases[] = {
        {"defaults", 0.5f, 0.5f, false, 1.0f, 32, 64},
        {"emitTime 0", 0.0f, 0.5f, false, 1.0f, 1, 32},
        {"paused game on the toolkit clock", 0.5f, 0.5f, true, 0.0f, 32, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the effect of the case before, so that only the new one runs.
        Engine::SceneManager::DestroyAllScenes();
        Engine::Time::timeScale = c.timeScale;
        QvTool::Ef_Particle* effect = MakeEffect();
        effect->emitTime = c.emitTime;
        effect->activeDelay = c.activeDelay;
        effect->ignoreTimeScale = c.ignoreTimeScale;
        effect->Play();
        ASSERT_TRUE(effect->sceneObject()->activeSelf());
        EXPECT_FLOAT_EQ(effect->activeTime, c.emitTime + c.activeDelay);

        // For emitTime 0 this runs no frame, so emission is seen to be on straight after Play.
        Frames(c.stopFrame - 1, kStep);
        EXPECT_TRUE(system->emission.enabled);
        Frames(1, kStep);
        EXPECT_FALSE(effect->isEmit);
        EXPECT_FALSE(system->emission.enabled);
        if (c.emitTime > 0.0f) {
            EXPECT_GT(system->particleCount(), 0) << "the systems ran while emitting";
        }
        Frames(c.offFrame - c.stopFrame - 1, kStep);
        EXPECT_TRUE(effect->sceneObject()->activeSelf());
        Frames(1, kStep);
        EXPECT_FALSE(effect->sceneObject()->activeSelf());
        EXPECT_FALSE(system->isEmitting()) << "switching off stops the emitters";
    }
}

TEST_F(Ef_Particle, ManualStepsAdvanceEachSystemOnceUnderAPausedGame) {
    Engine::Time::timeScale = 0.0f;
    // A system on the effect's own object too, so the child is also reached as a child of it.
    Engine::SceneObject* object = Engine::SceneObject::Create("Effect");
    object->SetActive(false);
    auto* own = object->AddComponent<Engine::ParticleSystem>();
    // The object's own system emits nothing; the count below is that of the child alone.
    own->emission.rateOverTime = 0.0f;
    Engine::SceneObject* child = Engine::SceneObject::Create("Sparks");
    child->transform()->SetParent(object->transform());
    system = child->AddComponent<Engine::ParticleSystem>();
    system->emission.rateOverTime = 8.0f;
    system->main.startLifetime = 10.0f;
    auto* effect = object->AddComponent<QvTool::Ef_Particle>();
    object->SetActive(true);
    effect->ignoreTimeScale = true;
    // Longer than the 1 s run below, so emission does not stop before the particles are counted.
    effect->emitTime = 2.0f;
    effect->Play();
    Frames(64, kStep);
    // 8 per second for (nearly) one second of toolkit time; counting twice would give about 16.
    EXPECT_GE(system->particleCount(), 7);
    EXPECT_LE(system->particleCount(), 8);
}

TEST_F(Ef_Particle, LoopingEffectEmitsUntilDisabled) {
    QvTool::Ef_Particle* effect = MakeEffect();
    effect->isLoop = true;
    effect->Play();
    // 192 frames are 3 s, three times the 1 s after which an effect with default times goes off
    // when it does not loop.
    Frames(192, kStep);
    EXPECT_TRUE(effect->sceneObject()->activeSelf());
    EXPECT_TRUE(system->isEmitting());
    effect->sceneObject()->SetActive(false);
    EXPECT_FALSE(system->isEmitting());
}

TEST_F(Ef_Particle, EnablingAgainRestartsTheTiming) {
    QvTool::Ef_Particle* effect = MakeEffect();
    effect->Play();
    // Past frame 64, where the effect with its default times goes off.
    Frames(70, kStep);
    ASSERT_FALSE(effect->sceneObject()->activeSelf());
    EXPECT_TRUE(effect->playOnAwake) << "Play makes later enablings play";
    // Play is not called again: with playOnAwake set, the enabling alone starts the timing from 0.
    effect->sceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(effect->timeParam, 0.0f);
    EXPECT_TRUE(effect->isEmit);
    EXPECT_TRUE(system->emission.enabled);
}

TEST_F(Ef_Particle, WithoutParticleSystemsItKeepsItsTiming) {
    auto* effect = Engine::SceneObject::Create("Bare")->AddComponent<QvTool::Ef_Particle>();
    effect->Play();
    // 63 frames stay just short of the default 1 s, and the next one reaches it.
    Frames(63, kStep);
    EXPECT_TRUE(effect->sceneObject()->activeSelf());
    Frames(1, kStep);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
}
