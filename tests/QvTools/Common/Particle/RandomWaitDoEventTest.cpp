/*
 * Checks a component that raises an event once after a random wait. The fixture narrows the random
 * range to one value and counts launches, so the tests only advance frames past the second and
 * read the counter.
 */
#include "QvTools/Common/Particle/RandomWaitDoEvent.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Particle/ParticleTest.h"

namespace {

class RandomWaitDoEvent : public ParticleTest {
protected:
    /// A wait of exactly one second, counting its launches.
    QvTool::RandomWaitDoEvent* Make(bool launchOnStart = false) {
        auto* c = Engine::SceneObject::Create("Wait")->AddComponent<QvTool::RandomWaitDoEvent>();
        c->launchOnStart = launchOnStart;
        c->minTime = c->maxTime = 1.0f;
        c->onLaunch.AddListener([this] { ++launches; });
        return c;
    }
    int launches = 0;
};

}  // namespace

TEST_F(RandomWaitDoEvent, RaisesOnceAfterTheWaitAndIgnoresCallsWhileWaiting) {
    QvTool::RandomWaitDoEvent* wait = Make(true);
    Frames(30);
    // Falls inside the running wait. A restart would delay the launch and a queued call would add
    // a second one, which the 120 further frames would show.
    wait->DoLaunch();
    EXPECT_TRUE(wait->isLaunching);
    Frames(40);
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(wait->isLaunching);
    Frames(120);
    EXPECT_EQ(launches, 1);
}

TEST_F(RandomWaitDoEvent, DisabledStillRaisesButDestroyedDoesNot) {
    QvTool::RandomWaitDoEvent* disabled = Make();
    disabled->DoLaunch();
    disabled->SetEnabled(false);
    QvTool::RandomWaitDoEvent* destroyed = Make();
    destroyed->DoLaunch();
    Engine::DestroyImmediate(destroyed->sceneObject());
    Frames(70);
    // Both waits share one counter, so 1 means that the disabled component raised its event and
    // the destroyed one did not.
    EXPECT_EQ(launches, 1);
}

TEST_F(RandomWaitDoEvent, RealTimeWaitRunsWhileThePauseHoldsGameTime) {
    QvTool::RandomWaitDoEvent* wait = Make();
    wait->ignoreScaleTime = true;
    // With game time stopped, a wait counted in scaled time would never end.
    Engine::Time::timeScale = 0.0f;
    wait->DoLaunch();
    Frames(70);
    EXPECT_EQ(launches, 1);
}
