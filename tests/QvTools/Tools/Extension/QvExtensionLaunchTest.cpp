/*
 * Checks the helpers that run a callback after a wait, or report progress over a span, on game
 * time, real time or frames. Each test launches with an owner, advances the clock with Frames and
 * looks at when and how often the callback ran. Tables of lambdas put the different helpers behind
 * one signature so that they share the same checks. The owner must exist at the launch but may be
 * destroyed afterwards, and exceptions from callbacks end up in the log.
 */
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"
#include "QvTools/QvToolsTest.h"

using namespace QvTool;

class QvExtensionLaunch : public QvToolsTest {};

namespace {

using Launch = std::function<void(QvExtension::LaunchOwner, std::function<void()>)>;

struct AfterCase {
    const char* name;
    Launch launch;
};

}  // namespace

TEST_F(QvExtensionLaunch, ZeroWaitsCallInsideTheCallEndOfFrameNever) {
    // Waits that are zero, negative, NaN or less than a whole millisecond all count as no wait, so
    // the callback has run by the time the call returns.
    const AfterCase inside[] = {
        {"frames 0", [](auto o, auto f) { QvExtension::LaunchAfterFrames(o, 0, f); }},
        {"frames -3", [](auto o, auto f) { QvExtension::LaunchAfterFrames(o, -3, f); }},
        {"game time 0", [](auto o, auto f) { QvExtension::LaunchAfterGameTime(o, 0, f); }},
        {"real time 0", [](auto o, auto f) { QvExtension::LaunchAfterRealTime(o, 0, f); }},
        {"real time below 1 ms", [](auto o, auto f) { QvExtension::LaunchAfterRealTime(o, 0.0009f, f); }},
        {"real time negative", [](auto o, auto f) { QvExtension::LaunchAfterRealTime(o, -1, f); }},
        {"real time NaN", [](auto o, auto f) { QvExtension::LaunchAfterRealTime(o, std::nanf(""), f); }},
    };
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    for (const auto& c : inside) {
        int calls = 0;
        c.launch(owner, [&calls] { ++calls; });
        EXPECT_EQ(calls, 1) << c.name;
    }

    int calls = 0;
    // Waiting for the end of the frame is a real wait even though it takes no time: it is called
    // in the next frame run, and once only.
    QvExtension::LaunchAfterEndOfFrame(owner, [&calls] { ++calls; });
    // Too long for 32-bit milliseconds: clamped, so it waits instead of wrapping round to a past time.
    QvExtension::LaunchAfterRealTime(owner, 1e10f, [&calls] { calls += 10; });
    // The long wait would add 10, so a wrong early call could be told apart from the end-of-frame
    // one.
    EXPECT_EQ(calls, 0);
    Frames(1, 0.25);
    EXPECT_EQ(calls, 1);
    Frames(2, 0.25);
    EXPECT_EQ(calls, 1);
}

TEST_F(QvExtensionLaunch, AfterFramesMadeInFrameTenCallsInFrameTwelve) {
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    Frames(10, 0.25);
    ASSERT_EQ(Engine::Time::frameCount, 10);
    std::vector<int> calledIn;
    // The longer wait is launched first, yet the results come as 11 and 12: frame 10 plus the wait
    // decides, not the order of launching.
    QvExtension::LaunchAfterFrames(owner, 2, [&calledIn] { calledIn.push_back(Engine::Time::frameCount); });
    QvExtension::LaunchAfterFrames(owner, 1, [&calledIn] { calledIn.push_back(Engine::Time::frameCount); });
    Frames(5, 0.25);
    EXPECT_EQ(calledIn, (std::vector<int>{11, 12}));
}

TEST_F(QvExtensionLaunch, GameTimeFollowsTheTimeScaleRealTimeIgnoresIt) {
    // Time scale 0.5, frames of 0.25 s: one second of game time takes eight frames, of real time four.
    const struct {
        const char* name;
        Launch launch;
        int frame;
    } cases[] = {
        {"game time", [](auto o, auto f) { QvExtension::LaunchAfterGameTime(o, 1, f); }, 8},
        {"real time", [](auto o, auto f) { QvExtension::LaunchAfterRealTime(o, 1, f); }, 4},
        {"chooser, ignoring the scale", [](auto o, auto f) { QvExtension::LaunchAfterTime(o, 1, true, f); }, 4},
        {"chooser, on game time", [](auto o, auto f) { QvExtension::LaunchAfterTime(o, 1, false, f); }, 8},
    };
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    // Set before the launches, so that the waits run under this scale from their start.
    Engine::Time::timeScale = 0.5f;
    // Starts at zero, so a callback that did not run shows up as frame 0.
    std::vector<int> calledIn(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        cases[i].launch(owner, [&calledIn, i] { calledIn[i] = Engine::Time::frameCount; });
    Frames(10, 0.25);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(calledIn[i], cases[i].frame) << cases[i].name;
}

TEST_F(QvExtensionLaunch, GameTimeWaitHoldsWhileTheTimeScaleIsZero) {
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    // Eight frames at scale 0 add no game time. After the scale returns to 1, two frames of 0.25 s
    // make up the full 0.5 s.
    Engine::Time::timeScale = 0;
    bool called = false;
    QvExtension::LaunchAfterGameTime(owner, 0.5f, [&called] { called = true; });
    Frames(8, 0.25);
    EXPECT_FALSE(called);
    Engine::Time::timeScale = 1;
    Frames(2, 0.25);
    EXPECT_TRUE(called);
}

TEST_F(QvExtensionLaunch, ProgressReportsZeroInsideThenBelowTheSpanThenExactlyItOnce) {
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    std::vector<float> reports;
    QvExtension::LaunchForGameTime(owner, 0.3f, [&reports](float t) { reports.push_back(t); });
    // The first report comes inside the call, before any frame.
    ASSERT_EQ(reports, (std::vector<float>{0.0f}));
    // 0.08 s frames overshoot the span: the last report is still the span itself.
    Frames(10, 0.08);
    // The reports are 0, about 0.08, 0.16 and 0.24, and then 0.3, because the fourth frame would
    // reach 0.32. Frames after that add nothing.
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports.back(), 0.3f);
    // Runs over the middle reports, leaving out the first and the last, which are checked exactly
    // above.
    for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
        EXPECT_GT(reports[i], reports[i - 1]);
        EXPECT_LT(reports[i], 0.3f);
    }

    std::vector<float> once;
    // With an empty span the start is also the end, so there is one report and not two.
    QvExtension::LaunchForGameTime(owner, 0, [&once](float t) { once.push_back(t); });
    Frames(3, 0.05);
    EXPECT_EQ(once, (std::vector<float>{0.0f}));
}

TEST_F(QvExtensionLaunch, ProgressFormsReportOnTheirClock) {
    // Time scale 0.5, frames of 0.1 s: the first report after the call shows 0.1 s of unscaled time
    // or 0.05 s of game time.
    using Progress = std::function<void(QvExtension::LaunchOwner, std::function<void(float)>)>;
    const struct {
        const char* name;
        Progress launch;
        float firstStep;
    } cases[] = {
        {"unscaled", [](auto o, auto f) { QvExtension::LaunchForUnscaleTime(o, 1, f); }, 0.1f},
        {"game", [](auto o, auto f) { QvExtension::LaunchForGameTime(o, 1, f); }, 0.05f},
        {"chooser, ignoring the scale", [](auto o, auto f) { QvExtension::LanuchForRealTime(o, 1, true, f); }, 0.1f},
        {"chooser, on game time", [](auto o, auto f) { QvExtension::LanuchForRealTime(o, 1, false, f); }, 0.05f},
    };
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    Engine::Time::timeScale = 0.5f;
    std::vector<std::vector<float>> reports(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        cases[i].launch(owner, [&reports, i](float t) { reports[i].push_back(t); });
    // A single frame, so each form has its report from the call and one more, whose value shows
    // which clock it follows.
    Frames(1, 0.1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_EQ(reports[i].size(), 2u) << cases[i].name;
        EXPECT_FLOAT_EQ(reports[i][1], cases[i].firstStep) << cases[i].name;
    }
}

TEST_F(QvExtensionLaunch, NoOwnerNeverGetsACallback) {
    // A typed null pointer, an empty Ref and a bare nullptr are three ways to build an owner, and
    // all must count as none.
    const Engine::SceneObject* none = nullptr;
    const Engine::Ref<Engine::SceneObject> empty;
    int calls = 0;
    auto count = [&calls] { ++calls; };
    auto countProgress = [&calls](float) { ++calls; };
    for (QvExtension::LaunchOwner owner : {QvExtension::LaunchOwner(none), QvExtension::LaunchOwner(empty),
                                           QvExtension::LaunchOwner(nullptr)}) {
        QvExtension::LaunchAfterEndOfFrame(owner, count);
        // A zero wait would call back at once for a real owner, so the owner has to be checked
        // before the wait is looked at.
        QvExtension::LaunchAfterFrames(owner, 0, count);
        QvExtension::LaunchAfterFrames(owner, 1, count);
        QvExtension::LaunchAfterGameTime(owner, 0, count);
        QvExtension::LaunchAfterRealTime(owner, 0.1f, count);
        QvExtension::LaunchAfterTime(owner, 0, true, count);
        QvExtension::LaunchForGameTime(owner, 0.2f, countProgress);
        QvExtension::LaunchForUnscaleTime(owner, 0, countProgress);
        QvExtension::LanuchForRealTime(owner, 0.2f, false, countProgress);
    }
    // 1.25 s and five frames, longer than any wait above, so a callback that was merely delayed
    // would be counted.
    Frames(5, 0.25);
    EXPECT_EQ(calls, 0);
}

TEST_F(QvExtensionLaunch, DestroyedOwnerStillGetsItsCallback) {
    Engine::SceneObject* byPointer = Engine::SceneObject::Create("ByPointer");
    Engine::Ref<Engine::SceneObject> byRef(Engine::SceneObject::Create("ByRef"));
    int calls = 0;
    QvExtension::LaunchAfterFrames(byPointer, 2, [&calls] { ++calls; });
    // Counts just the final report, which equals the span exactly; this proves that the whole span
    // ran and not only its beginning.
    QvExtension::LaunchForGameTime(byRef, 0.5f, [&calls](float t) {
        if (t == 0.5f) ++calls;
    });
    // Both owners die before the first frame. Their death does not cancel the launches, so a
    // callback must check for itself whatever it uses.
    Engine::DestroyImmediate(byPointer);
    Engine::DestroyImmediate(byRef.Get());
    Frames(3, 0.25);
    EXPECT_EQ(calls, 2);
}

TEST_F(QvExtensionLaunch, ThrowingCallbackIsLoggedAndNeverReachesTheCaller) {
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    Engine::Debug::ScopedCapture log;
    // With a zero wait the callback runs on the caller's own stack, where an exception would
    // otherwise pass straight up to it.
    EXPECT_NO_THROW(QvExtension::LaunchAfterFrames(owner, 0, [] { throw std::runtime_error("inside the call"); }));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Exception: inside the call"));

    int reports = 0;
    // The report of 0 inside the call passes, and the one at 0.25 s throws. That ends the launch:
    // two more frames bring no third report, and no routine is left running.
    QvExtension::LaunchForGameTime(owner, 1, [&reports](float t) {
        ++reports;
        if (t > 0) throw Engine::ArgumentException("later");
    });
    EXPECT_NO_THROW(Frames(3, 0.25));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "ArgumentException: later"));
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(Engine::Routines::RunningCount(), 0u);
}
