/*
 * Tests the toolkit clock: its update event, its own time scale and the waits launched through it.
 * The clock is a component that the first subscription creates, whereas reading it or removing a
 * handler must not. Waits come in two forms, one that calls a method once at the end and one that
 * reports progress from 0 to the total. Most wait tests slow the engine to half speed, so a wait
 * that measures the wrong kind of time finishes in a different frame.
 */
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace {

class QvTime : public QvToolsTest {};

// Each call of a wait, with the frame it came in.
struct Calls {
    // Filled by both kinds of callback, while values is filled by Progress alone. After a progress
    // wait, the same index in both lists belongs to the same call.
    std::vector<int> frames;
    std::vector<float> values;
    // The returned function points back to this object, which therefore has to outlive the wait it
    // is given to.
    std::function<void()> Plain() {
        return [this] { frames.push_back(Engine::Time::frameCount); };
    }
    std::function<void(float)> Progress() {
        return [this](float value) {
            frames.push_back(Engine::Time::frameCount);
            values.push_back(value);
        };
    }
};

}  // namespace

TEST_F(QvTime, FirstSubscriptionMakesTheKeptClockThatTicksOncePerFrame) {
    // The two scales differ on purpose. A frame of 0.25 times the toolkit's 2 gives 0.5; had the
    // engine's 0.5 been applied as well, the result would be 0.25.
    Engine::Time::timeScale = 0.5f;
    QvTool::QvTime::SetTimeScale(2);
    EXPECT_EQ(QvTool::QvTime::deltaTime(), 0);
    EXPECT_EQ(Engine::FindObjectOfType<QvTool::QvTime>(), nullptr) << "reading the clock does not make it";

    std::vector<std::string> calls;
    QvTool::QvTime::AddUpdateEvent([&] { calls.push_back("a" + std::to_string(Engine::Time::frameCount)); });
    QvTool::QvTime::AddUpdateEvent([&] { calls.push_back("b" + std::to_string(Engine::Time::frameCount)); });
    Frames(2, 0.25);

    auto clocks = Engine::FindObjectsOfType<QvTool::QvTime>();
    ASSERT_EQ(clocks.size(), 1u);
    EXPECT_EQ(clocks[0]->sceneObject()->name, "QvTool.QvTime");
    // Living in the scene for kept objects lets the clock survive a scene change.
    EXPECT_EQ(clocks[0]->sceneObject()->scene().name(), Engine::SceneManager::kDontDestroyOnLoadName);
    // Handlers run in the order they were added, once per frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(QvTool::QvTime::deltaTime(), 0.5f) << "unscaled engine time times the toolkit's scale";
    // Two frames of 0.5 each, counted from when the clock was made.
    EXPECT_EQ(QvTool::QvTime::time, 1.0f);
}

TEST_F(QvTime, RemovingHandlersNeverMakesTheClock) {
    int ticks = 0;
    struct Listener {
        int* ticks;
        void Tick() { ++*ticks; }
    } listener{&ticks};
    // Nothing has been subscribed yet, so the removal reports false, and finding that out must not
    // create the clock.
    EXPECT_FALSE(QvTool::QvTime::RemoveUpdateEvent(&listener, &Listener::Tick));
    EXPECT_EQ(Engine::FindObjectOfType<QvTool::QvTime>(), nullptr);

    QvTool::QvTime::AddUpdateEvent(&listener, &Listener::Tick);
    const Engine::EventToken token = QvTool::QvTime::AddUpdateEvent([&] { ticks += 10; });
    Frames(1);
    EXPECT_TRUE(QvTool::QvTime::RemoveUpdateEvent(&listener, &Listener::Tick));
    EXPECT_TRUE(QvTool::QvTime::RemoveUpdateEvent(token));
    Frames(1);

    // The first frame adds 1 and 10. Both removals, by object and method and by token, take effect
    // before the second frame.
    EXPECT_EQ(ticks, 11);
}

TEST_F(QvTime, ScaleIsNeverNegative) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float set;
        float expected;
    } cases[] = {{-2, 0}, {nan, 0}, {0.5f, 0.5f}, {0, 0}, {3, 3}};
    // NaN needs its own case because every ordering comparison with it is false, so a plain "less
    // than 0" check would let it through.
    for (const auto& c : cases) {
        QvTool::QvTime::SetTimeScale(c.set);
        EXPECT_EQ(QvTool::QvTime::timeScale(), c.expected) << "set " << c.set;
    }
}

TEST_F(QvTime, FrameAndTimeWaitsCallOnTheirFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        std::function<void(std::function<void()>)> launch;
        std::vector<int> expected;  // frames counted from the call, 0 being inside it
    } cases[] = {
        {"frames 0", [](auto m) { QvTool::QvTime::LaunchForWaitFrame(0, m); }, {0}},
        {"frames 2", [](auto m) { QvTool::QvTime::LaunchForWaitFrame(2, m); }, {2}},
        {"game time 0", [](auto m) { QvTool::QvTime::LaunchForWaitGameTime(0, m); }, {0}},
        {"game time 0.25 at scale 0.5", [](auto m) { QvTool::QvTime::LaunchForWaitGameTime(0.25f, m); }, {4}},
        {"seconds 0", [](auto m) { QvTool::QvTime::LaunchForWaitSecond(0, m); }, {0}},
        {"seconds -1", [](auto m) { QvTool::QvTime::LaunchForWaitSecond(-1, m); }, {0}},
        {"seconds NaN", [nan](auto m) { QvTool::QvTime::LaunchForWaitSecond(nan, m); }, {0}},
        {"seconds 0.0004 (no whole millisecond)", [](auto m) { QvTool::QvTime::LaunchForWaitSecond(0.0004f, m); }, {0}},
        {"seconds 0.25 ignore the scale", [](auto m) { QvTool::QvTime::LaunchForWaitSecond(0.25f, m); }, {2}},
        {"after wait, real", [](auto m) { QvTool::QvTime::LaunchAfterWait(0.25f, true, m); }, {2}},
        {"after wait, game", [](auto m) { QvTool::QvTime::LaunchAfterWait(0.25f, false, m); }, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the frame counter away from its starting value, so a wait that uses absolute frame
        // numbers instead of counting from its launch would fail.
        Frames(3, 0.125);
        Engine::Time::timeScale = 0.5f;
        const int start = Engine::Time::frameCount;
        Calls calls;
        c.launch(calls.Plain());
        Frames(6, 0.125);
        for (int& frame : calls.frames) frame -= start;
        // The whole list is compared, so a method called a second time within the six frames fails
        // the case as well.
        EXPECT_EQ(calls.frames, c.expected);
        Engine::Time::timeScale = 1;
    }
}

// With frames of 0.25 and a scale of 0.5, game time moves by 0.125 and takes four frames to reach
// 0.5, while unscaled time takes two. A total of 0 gives a single report, since the first value is
// also the last.
TEST_F(QvTime, ProgressWaitsReportZeroFirstAndTheExactTotalLast) {
    const struct {
        const char* name;
        std::function<void(std::function<void(float)>)> launch;
        std::vector<float> expected;
    } cases[] = {
        {"game time", [](auto m) { QvTool::QvTime::LaunchForGameTime(0.5f, m); }, {0, 0.125f, 0.25f, 0.375f, 0.5f}},
        {"unscaled", [](auto m) { QvTool::QvTime::LaunchForUnscaleTime(0.5f, m); }, {0, 0.25f, 0.5f}},
        {"chooser, unscaled", [](auto m) { QvTool::QvTime::LanuchForWait(0.5f, true, m); }, {0, 0.25f, 0.5f}},
        {"chooser, game time", [](auto m) { QvTool::QvTime::LanuchForWait(0.5f, false, m); }, {0, 0.125f, 0.25f, 0.375f, 0.5f}},
        {"zero", [](auto m) { QvTool::QvTime::LaunchForGameTime(0, m); }, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Time::timeScale = 0.5f;
        Calls calls;
        c.launch(calls.Progress());
        Frames(6, 0.25);
        EXPECT_EQ(calls.values, c.expected);
        // Strictly rising frame numbers mean that no two reports share a frame, not even the
        // opening 0 and the first step.
        for (std::size_t i = 1; i < calls.frames.size(); ++i) EXPECT_LT(calls.frames[i - 1], calls.frames[i]);
        Engine::Time::timeScale = 1;
    }
}

TEST_F(QvTime, WaitsRunToTheirEndWithoutAMethodAndLogWhatOneThrows) {
    QvTool::QvTime::LaunchForGameTime(0.5f, nullptr);
    QvTool::QvTime::LaunchForWaitFrame(1, nullptr);
    Engine::Debug::ScopedCapture log;
    // A wait of 0 calls its method inside the launch, so the exception has to be caught and logged
    // there or it would end this test.
    QvTool::QvTime::LaunchForWaitSecond(0, [] { throw std::runtime_error("late"); });
    Frames(3, 0.25);

    // The longest wait needs two frames of 0.25 and three were played. A routine still counted
    // here would mean that an empty or throwing method had kept its wait alive.
    EXPECT_EQ(Engine::Routines::RunningCount(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "late"));
}
