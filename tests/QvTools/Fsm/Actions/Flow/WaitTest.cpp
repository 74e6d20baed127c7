/*
 * Measures how long the fixed and random waits keep their state and in what order they report
 * their end. A helper wakes a host, steps to the frame that enters the action and counts the
 * frames from there until it finishes. The table test turns clock type, time scale and the
 * machine's real-time flag into expected frame counts, at 60 frames per second of unscaled time.
 */
#include "QvTools/Fsm/Actions/Flow/Wait.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/Flow/RandomWait.h"
#include "QvTools/Fsm/Actions/Flow/FlowTest.h"

using QvTool::Fsm::FsmStateAction;
using QvTool::Fsm::FsmTimeType;
using QvTool::Fsm::Actions::RandomWait;
using QvTool::Fsm::Actions::Wait;

namespace {

class WaitTest : public FlowTest {
protected:
    /// Frames from the one that enters `action` to the one that finishes it (0: during enter).
    static int FramesToFinish(QvFsm* host, const FsmStateAction& action) {
        Wake(host);
        // Gives the machine up to ten frames to enter the action, so an action that is never
        // entered cannot hang the test.
        int frames = 0;
        while (!action.Entered && frames++ < 10) Frames(1);
        // An action that finished during enter skips the loop and gives 0. One that does not
        // finish gives 1000, far from the counts expected below.
        int waited = 0;
        while (!action.finished && waited < 1000) {
            Frames(1);
            ++waited;
        }
        return waited;
    }
};

// At zero time the event is sent before the finish, so the Finished transition, scheduled last,
// wins; once the time elapses the finish comes first and the event transition wins.
TEST_F(WaitTest, EventOrderDependsOnWhetherTheTimeElapses) {
    struct Case {
        float time;
        const char* expected;
    };
    // A negative time behaves like zero. For 0.1 s the 20 frames cover about 0.33 s, enough for
    // the wait to elapse and the switch to be carried out.
    for (const Case c : {Case{0.0f, "Done"}, Case{-1.0f, "Done"}, Case{0.1f, "Branch"}}) {
        SCOPED_TRACE(c.time);
        QvFsm* host = Host("Board", {"Idle", "Done", "Branch"});
        auto& wait = State(host, "Idle").AddAction<Wait>();
        wait.time = c.time;
        wait.finishEvent = FsmEvent(std::string("Go"));
        LinkFinished(host, "Idle", "Done");
        Link(host, "Idle", FsmEvent(std::string("Go")), "Branch");
        Wake(host);
        Frames(20);
        EXPECT_EQ(Active(host), c.expected);
        Engine::DestroyImmediate(host->sceneObject());
    }
}

TEST_F(WaitTest, FinishesInTheFirstFrameAtOrAfterItsTimeOnItsClock) {
    struct Case {
        const char* name;
        // Adds the action to the given state and returns it by its base type, so that Wait and
        // RandomWait fit in one table.
        std::function<FsmStateAction&(FsmState&)> add;
        float timeScale;
        bool machineRealTime;
        int frames;
    };
    const auto wait = [](float time, FsmTimeType type) {
        // The returned lambda outlives this call, so it must capture `time` and `type` by copy.
        // The explicit reference return type matters as well: with a deduced type it would return
        // a copy instead of the action held by the state.
        return [=](FsmState& state) -> FsmStateAction& {
            auto& action = state.AddAction<Wait>();
            action.time = time;
            action.timerType = type;
            return action;
        };
    };
    const auto randomWait = [](float min, float max) {
        return [=](FsmState& state) -> FsmStateAction& {
            auto& action = state.AddAction<RandomWait>();
            action.range = QvTool::RangeFloat(min, max);
            return action;
        };
    };
    // At scale 0.5 a frame moves the game clock by 1/120 s, so one second takes 120 frames, while
    // the real clock still needs 60. The Fsm type follows the machine: with `isRealTime` set it
    // also takes 60 at half scale.
    const Case cases[] = {
        {"zero time finishes during enter", wait(0.0f, FsmTimeType::Fsm), 1.0f, false, 0},
        {"one second of game time", wait(1.0f, FsmTimeType::Fsm), 1.0f, false, 60},
        {"game clock slowed to half", wait(1.0f, FsmTimeType::GameTime), 0.5f, false, 120},
        {"real clock ignores the scale", wait(1.0f, FsmTimeType::RealTime), 0.5f, false, 60},
        {"a real-time machine's own clock", wait(1.0f, FsmTimeType::Fsm), 0.5f, true, 60},
        {"random range 0 to 0 is a zero wait", randomWait(0.0f, 0.0f), 1.0f, false, 0},
        {"random range of one value", randomWait(0.5f, 0.5f), 1.0f, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale is shared engine state, so it is set before the host wakes and put back to 1
        // at the end of the case, or it would carry over into later tests.
        Engine::Time::timeScale = c.timeScale;
        QvFsm* host = Host("Board", {"Idle"});
        host->GetFsm().isRealTime = c.machineRealTime;
        const FsmStateAction& action = c.add(State(host, "Idle"));
        // Frame times summed in float may need one frame more to reach the total.
        EXPECT_NEAR(FramesToFinish(host, action), c.frames, 1);
        Engine::DestroyImmediate(host->sceneObject());
        Engine::Time::timeScale = 1.0f;
    }
}

TEST_F(WaitTest, RandomWaitDrawsItsTimeWithinTheRangeOnEachEnter) {
    QvFsm* host = Host("Board", {"Idle"});
    auto& wait = State(host, "Idle").AddAction<RandomWait>();
    wait.range = QvTool::RangeFloat(1.0f, 3.0f);
    Wake(host);
    Frames(2);
    ASSERT_TRUE(wait.Entered);
    // The drawn length is read from the timer's two ends, so the test need not wait up to three
    // seconds for the action to finish.
    const float total = wait.timer.overTime - wait.timer.startTime;
    EXPECT_GE(total, 1.0f);
    EXPECT_LE(total, 3.0f);
}

}  // namespace
