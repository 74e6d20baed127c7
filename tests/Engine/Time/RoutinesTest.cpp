/*
 * Checks when coroutine routines start, resume, end and fail. Each test starts routines, steps
 * frames with a fixed delta, then compares frame numbers or a shared string log with what the wait
 * should give. The first step runs inside the start call at the current frame, so a routine
 * started before any stepping logs frame 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/EngineTest.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"

using namespace Engine;

namespace {

class RoutinesTest : public EngineTest {
protected:
    // Hides the base version so that stepping defaults to 0.1 s, which makes a one-second real
    // wait last ten frames.
    static void Frames(int n, double dt = 0.1) { EngineTest::Frames(n, dt); }

    std::vector<std::string> log;
};

struct Owner : Object {};

// Logs at three points split by two waits, so it ends in the second frame after its start. The log
// is taken by reference and must outlive the routine; the tag is by value, so the coroutine keeps
// its own copy across suspensions.
Routine Record(std::vector<std::string>& log, std::string tag) {
    log.push_back(tag + "@" + std::to_string(Time::frameCount));
    co_await NextFrame();
    log.push_back(tag + "@" + std::to_string(Time::frameCount));
    co_await NextFrame();
    log.push_back(tag + "@" + std::to_string(Time::frameCount));
}

}  // namespace

TEST_F(RoutinesTest, FirstStepRunsInsideStartThenOncePerFrame) {
    Frames(1);
    RoutineHandle handle = Routines::Start(Record(log, "a"));
    EXPECT_EQ(log, (std::vector<std::string>{"a@1"}));
    EXPECT_TRUE(Routines::IsRunning(handle));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "a@2", "a@3"}));
    EXPECT_FALSE(Routines::IsRunning(handle));
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(RoutinesTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    Time::timeScale = 0.5f;
    int gameAt = 0, realAt = 0, delayAt = 0;
    // The lambda captures nothing and takes its target as a parameter. Captures would live in the
    // temporary lambda, which is gone when the routine resumes, while parameters are kept in the
    // coroutine's own frame.
    Routines::Start([](int& at) -> Routine { co_await WaitSeconds(1.0f); at = Time::frameCount; }(gameAt));
    Routines::Start([](int& at) -> Routine { co_await WaitRealSeconds(1.0f); at = Time::frameCount; }(realAt));
    Routines::Start([](int& at) -> Routine { co_await Delay(1000); at = Time::frameCount; }(delayAt));
    Frames(25, 0.1);
    // Ten frames of 0.1 s make one real second, for both the real wait and the 1000 ms delay. The
    // game wait gains only 0.05 s a frame, so it takes twenty.
    EXPECT_EQ(realAt, 10);
    EXPECT_EQ(delayAt, 10);
    EXPECT_EQ(gameAt, 20);
}

TEST_F(RoutinesTest, ZeroDelayGoesOnWithoutSuspending) {
    bool done = false;
    Routines::Start([](bool& d) -> Routine { co_await Delay(0); d = true; }(done));
    EXPECT_TRUE(done);
}

TEST_F(RoutinesTest, WaitUntilAndEndOfFrame) {
    bool open = false;
    int until = 0, endOfFrame = 0;
    Routines::Start([](bool& o, int& at) -> Routine {
        // Capturing by reference works here because the parameter refers to the test's local,
        // which outlives the routine.
        co_await WaitUntil([&o] { return o; });
        at = Time::frameCount;
    }(open, until));
    Routines::Start([](int& at) -> Routine { co_await EndOfFrame(); at = Time::frameCount; }(endOfFrame));
    Frames(2);
    EXPECT_EQ(until, 0);
    EXPECT_EQ(endOfFrame, 1);
    open = true;
    Frames(1);
    // The flag is set after frame 2, so the condition is first seen as true in frame 3.
    EXPECT_EQ(until, 3);
}

TEST_F(RoutinesTest, ParentResumesWhenItsChildHasFinished) {
    Frames(1);
    Routines::Start([](std::vector<std::string>& l) -> Routine {
        l.push_back("parent");
        co_await Record(l, "child");
        l.push_back("parent@" + std::to_string(Time::frameCount));
    }(log));
    Frames(3);
    // The child starts within the parent's first step, and the parent goes on in the same frame 3
    // in which the child ends, with no extra frame of delay.
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child@1", "child@2", "child@3", "parent@3"}));
}

TEST_F(RoutinesTest, StoppedRoutinesNeverResume) {
    Owner owner;
    RoutineHandle a = Routines::Start(Record(log, "a"));
    Routines::Start(owner, Record(log, "b"));
    Routines::Start([](std::vector<std::string>& l) -> Routine {
        l.push_back("self");
        co_await NextFrame();
        l.push_back("self stops");
    }(log));
    Routines::Stop(a);
    Routines::StopAll(owner);
    Frames(3);
    // Routine a is stopped by handle and b through its owner, so both keep only their first entry.
    // The third belongs to neither call and runs to its end.
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@0", "self", "self stops"}));
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(RoutinesTest, RoutineOfADestroyedOwnerIsDropped) {
    auto owner = std::make_unique<Owner>();
    Routines::Start(*owner, Record(log, "a"));
    // Destroys the owner while the routine is suspended; its second step, due in frame 1, must not
    // run.
    owner.reset();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0"}));
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(RoutinesTest, StopFromInsideTheRoutineFreesItAtItsNextSuspension) {
    RoutineHandle self;
    int steps = 0;
    // The handle is passed by reference because it is assigned only after the first step has
    // already run inside the start call. By the second step it holds the real value.
    self = Routines::Start([](RoutineHandle& me, int& n) -> Routine {
        ++n;
        co_await NextFrame();
        ++n;
        Routines::Stop(me);
        co_await NextFrame();
        ++n;
    }(self, steps));
    Frames(3);
    // The step that calls stop still reaches its next wait, but the third increment is never run.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(Routines::IsRunning(self));
}

TEST_F(RoutinesTest, ThrowingStepsAndPredicatesAreLoggedWithTheOwnerAndStopOnlyTheirRoutine) {
    Owner owner;
    Debug::ScopedCapture capture;
    int checks = 0;
    RoutineHandle predicate = Routines::Start(owner, [](int& n) -> Routine {
        co_await WaitUntil([&n]() -> bool {
            if (++n == 2) throw std::runtime_error("predicate broke");
            return false;
        });
    }(checks));
    RoutineHandle step = Routines::Start(owner, []() -> Routine {
        co_await NextFrame();
        throw std::out_of_range("step broke");
    }());
    RoutineHandle bystander = Routines::Start(Record(log, "other"));
    Frames(4);

    EXPECT_EQ(checks, 2) << "a predicate that threw is not asked again";
    EXPECT_FALSE(Routines::IsRunning(predicate));
    EXPECT_FALSE(Routines::IsRunning(step));
    EXPECT_FALSE(Routines::IsRunning(bystander));
    EXPECT_EQ(log, (std::vector<std::string>{"other@0", "other@1", "other@2"}));
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 2u);
    // The step throws in frame 1, before the predicate's second check, so its record comes first.
    // The prefix depends on the exception type: out_of_range and runtime_error are reported under
    // different names.
    EXPECT_EQ(records[0].text, "IndexOutOfRangeException: step broke");
    EXPECT_EQ(records[1].text, "Exception: predicate broke");
    for (const auto& record : records) {
        EXPECT_EQ(record.type, LogType::Exception);
        EXPECT_TRUE(record.context == Ref<Object>(&owner)) << record.text;
    }
}
