/*
 * Exercises counters that are started for a component, report their time from 0 on and are kept
 * for reuse once they end. Running counters are held in curTimeCount and ended ones wait in
 * listGc, and the tests check the sizes of both. A start reports 0 inside the call, and each later
 * frame adds one report, so a recorder's list shows exactly when a counter was stepped. The harder
 * cases start or stop counts from within a report, while the pool is in the middle of its own
 * work.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/Time/CountRecorder.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

using Engine::SceneObject;
using QvTool::_StaticQvTimeCount;
using QvTool::QvTimeCountHandle;
using Report = CountRecorder::Report;

namespace {

// Named without the leading underscore, which test names must not start with.
class StaticQvTimeCount : public QvToolsTest {
protected:
    // Creates a new object on each call, so two calls with the same name still give different
    // targets. A test that needs one target twice must keep the pointer.
    static Engine::Component* Target(const char* name) { return SceneObject::Create(name)->transform(); }
};

}  // namespace

TEST_F(StaticQvTimeCount, OverritingRestartsTheComponentsCounterElseASecondRuns) {
    Engine::Component* target = Target("Faded");
    CountRecorder first, second;
    auto old = _StaticQvTimeCount::DoQvTimeCount(target, 1, first.Callback(), false, true);
    Frames(1, 0.25);
    // The fourth argument decides what happens to a count already running for the target: true
    // takes over its counter with the new length and callback, false leaves it alone and starts
    // another.
    auto taken = _StaticQvTimeCount::DoQvTimeCount(target, 2, second.Callback(), true, true);
    Frames(1, 0.25);

    EXPECT_EQ(first.reports, (std::vector<Report>{{0, 1}, {0.25f, 1}})) << "no final report of the old count";
    EXPECT_EQ(second.reports, (std::vector<Report>{{0, 2}, {0.25f, 2}}));
    EXPECT_EQ(taken.Current(), old.Current()) << "the same counter, still one running";
    EXPECT_EQ(_StaticQvTimeCount::curTimeCount.size(), 1u);

    CountRecorder third;
    auto beside = _StaticQvTimeCount::DoQvTimeCount(target, 1, third.Callback(), false, true);
    Frames(1, 0.25);

    EXPECT_NE(beside.Current(), taken.Current());
    EXPECT_EQ(_StaticQvTimeCount::curTimeCount.size(), 2u);
    // The second count has seen two frames since it took over and stands at 0.5, while the third
    // has seen one. Both run side by side for the same target.
    EXPECT_EQ(second.reports.back(), Report(0.5f, 2));
    EXPECT_EQ(third.reports.back(), Report(0.25f, 1));
}

TEST_F(StaticQvTimeCount, CountStartedInsideAFirstReportGetsAnotherCounter) {
    // A count of length 0 is over after one frame and leaves its counter in listGc. The outer
    // start below can then reuse it, which is the case under test.
    _StaticQvTimeCount::DoQvTimeCount(Target("Warm"), 0, nullptr, false, true);
    Frames(1, 0.25);
    ASSERT_EQ(_StaticQvTimeCount::listGc.size(), 1u);

    Engine::Component* inner = Target("Inner");
    QvTimeCountHandle nested;
    auto outer = _StaticQvTimeCount::DoQvTimeCount(
        Target("Outer"), 1,
        [&](float cur, float) {
            // This runs inside the outer call, before it has returned its handle. If the outer
            // counter were still listed as free at this moment, the nested start would be given
            // the same one. The check for 0 keeps later reports from nesting again.
            if (cur == 0) nested = _StaticQvTimeCount::DoQvTimeCount(inner, 1, nullptr, false, true);
        },
        false, true);

    ASSERT_TRUE(outer.isInit());
    ASSERT_TRUE(nested.isInit());
    EXPECT_NE(outer.Current(), nested.Current());
    EXPECT_EQ(_StaticQvTimeCount::curTimeCount.size(), 2u);
}

TEST_F(StaticQvTimeCount, StopEndsEveryCountOfTheComponentAndNothingElse) {
    Engine::Component* faded = Target("Faded");
    CountRecorder a1, a2, other;
    _StaticQvTimeCount::DoQvTimeCount(faded, 1, a1.Callback(), false, true);
    _StaticQvTimeCount::DoQvTimeCount(faded, 1, a2.Callback(), false, true);
    _StaticQvTimeCount::DoQvTimeCount(Target("Other"), 1, other.Callback(), false, true);

    _StaticQvTimeCount::DoStopQvTimeCount(faded);
    // Stopping a null target must change nothing, so the other component's count still gets its
    // second report below.
    _StaticQvTimeCount::DoStopQvTimeCount(nullptr);
    Frames(1, 0.25);

    EXPECT_EQ(a1.reports.size(), 1u);
    EXPECT_EQ(a2.reports.size(), 1u);
    EXPECT_EQ(other.reports.size(), 2u);
    // Both stopped counters are back for reuse, while the third is still running.
    EXPECT_EQ(_StaticQvTimeCount::listGc.size(), 2u);
}

// The driver's report in frame 1 stops one count and starts another, which gets the counter just
// freed. That counter's turn in the same tick is still to come, and stepping it then would give
// the new count 0.25 s it never waited for.
TEST_F(StaticQvTimeCount, CounterStoppedAndReusedWithinATickIsNotSteppedByThatTick) {
    Engine::Component* stopped = Target("Stopped");
    Engine::Component* late = Target("Late");
    CountRecorder b, c;
    QvTimeCountHandle restarted;
    _StaticQvTimeCount::DoQvTimeCount(
        Target("Driver"), 1,
        [&](float cur, float) {
            // The steps of 0.25 are exact in binary floating point, so comparing with == is
            // reliable and the swap happens once.
            if (cur != 0.25f) return;
            _StaticQvTimeCount::DoStopQvTimeCount(stopped);
            restarted = _StaticQvTimeCount::DoQvTimeCount(late, 1, c.Callback(), false, true);
        },
        false, true);
    // Started after the driver so that it comes later in the tick. In the opposite order it would
    // already have been stepped before the driver stops it.
    auto victim = _StaticQvTimeCount::DoQvTimeCount(stopped, 1, b.Callback(), false, true);
    // Keeps the raw pointer while the count is running, because a handle no longer counts as
    // initialised after its count has ended.
    QvTool::QvTimeCount* reused = victim.Current();
    Frames(2, 0.25);

    EXPECT_EQ(restarted.Current(), reused) << "the stopped counter was free first";
    EXPECT_EQ(b.reports, (std::vector<Report>{{0, 1}}));
    EXPECT_EQ(c.reports, (std::vector<Report>{{0, 1}, {0.25f, 1}}));
    // The 0 report falls in frame 1, inside the driver's callback, and the first step in frame 2.
    // A wrongly stepped counter would report 0.25 in frame 1 already.
    EXPECT_EQ(c.frames, (std::vector<int>{1, 2}));
}

TEST_F(StaticQvTimeCount, ManyCountsEndedBetweenTicksLeaveTheRestRunningInOrder) {
    std::vector<int> order;
    std::vector<QvTimeCountHandle> handles;
    for (int i = 0; i < 40; ++i)
        handles.push_back(_StaticQvTimeCount::DoQvTimeCount(
            Target("Faded"), 1,
            [&order, i](float cur, float) {
                // Skips the report of 0 made at the start, so that only frame steps are recorded.
                if (cur > 0) order.push_back(i);
            },
            false, true));
    // Enough ends for the pool to drop the emptied entries while ending the rest.
    for (int i = 0; i < 30; ++i) handles[static_cast<std::size_t>(i)].DestroyThis();
    Frames(1, 0.25);

    EXPECT_EQ(order, (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
    EXPECT_EQ(_StaticQvTimeCount::curTimeCount.size(), 10u);
    EXPECT_EQ(_StaticQvTimeCount::listGc.size(), 30u);
    EXPECT_FALSE(handles[29].isInit());
    EXPECT_TRUE(handles[30].isInit());
    // Ends one from the middle of the remaining ten. The next frame adds nine entries to the ten
    // already there, giving 19.
    handles[35].DestroyThis();
    Frames(1, 0.25);
    EXPECT_EQ(order.size(), 19u) << "the other nine report again";
}
