/*
 * Tests counts that run from 0 to a total and report the current and total time as they go. A
 * count is started for a target, reports once inside the starting call and then moves with the
 * frames that Frames(count, seconds) plays. When it ends, its counter goes from curTimeCount to
 * listGc for later use, and its handle goes stale. The tests vary the clock, the total, the
 * target's life and what callbacks do; most of them use steps of 0.25, which floats hold exactly,
 * so reports can be compared with ==.
 */
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/Time/CountRecorder.h"
#include "QvTools/Tools/Time/QvTime.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

using Engine::SceneObject;
using QvTool::_StaticQvTimeCount;
using Report = CountRecorder::Report;

namespace {

class QvTimeCount : public QvToolsTest {
protected:
    static Engine::Component* Target(const char* name = "Faded") { return SceneObject::Create(name)->transform(); }
};

}  // namespace

TEST_F(QvTimeCount, ReportsEveryTickUntilTheTotalThenGoesBackToTheFreeList) {
    CountRecorder rec;
    auto handle = _StaticQvTimeCount::DoQvTimeCount(Target(), 1, rec.Callback(), false, true);
    EXPECT_EQ(rec.reports, (std::vector<Report>{{0, 1}})) << "the first report comes inside the call";
    QvTool::QvTimeCount* counter = handle.Current();
    ASSERT_NE(counter, nullptr);

    // Four frames of 0.25 reach the total of 1. The fifth shows that a finished count makes no
    // further report.
    Frames(5, 0.25);

    EXPECT_EQ(rec.reports, (std::vector<Report>{{0, 1}, {0.25f, 1}, {0.5f, 1}, {0.75f, 1}, {1, 1}}));
    EXPECT_EQ(rec.frames.back(), 4);
    EXPECT_FALSE(handle.isInit());
    EXPECT_TRUE(_StaticQvTimeCount::curTimeCount.empty());
    ASSERT_EQ(_StaticQvTimeCount::listGc.size(), 1u);
    EXPECT_EQ(_StaticQvTimeCount::listGc[0].get(), counter);
    // Once the last count is over, the counter's subscription to the clock must be gone too;
    // otherwise it would go on ticking from the free list.
    EXPECT_EQ(QvTool::QvTime::eventOnUpdate.Count(), 0u);
}

TEST_F(QvTimeCount, CountsOnTheClockItsFlagPicks) {
    // ignoreTime picks the toolkit clock, otherwise engine time is used. Each case sets the scale
    // of the other clock to a value that would change the result if it were read. A step is the
    // frame time multiplied by the scale in use, such as 0.25 * 0.5 = 0.125.
    const struct {
        const char* name;
        bool ignoreTime;
        float toolkitScale;
        float engineScale;
        std::vector<Report> expected;
    } cases[] = {
        {"toolkit clock paused", true, 0, 1, {{0, 1}}},
        {"toolkit clock ignores the engine scale", true, 0.5f, 0, {{0, 1}, {0.125f, 1}}},
        {"engine time ignores the toolkit scale", false, 0, 1, {{0, 1}, {0.25f, 1}}},
        {"engine time scaled", false, 1, 0.5f, {{0, 1}, {0.125f, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QvTool::QvTime::SetTimeScale(c.toolkitScale);
        Engine::Time::timeScale = c.engineScale;
        CountRecorder rec;
        auto handle = _StaticQvTimeCount::DoQvTimeCount(Target(), 1, rec.Callback(), false, c.ignoreTime);
        Frames(1, 0.25);
        EXPECT_EQ(rec.reports, c.expected);
        // The callback holds a pointer to this round's recorder, so the count has to end before
        // the recorder goes out of scope.
        handle.DestroyThis();
    }
}

TEST_F(QvTimeCount, PausedCountResumesWhenTheScaleRises) {
    QvTool::QvTime::SetTimeScale(0);
    CountRecorder rec;
    _StaticQvTimeCount::DoQvTimeCount(Target(), 0.5f, rec.Callback(), false, true);
    // A paused count stays silent: it doesn't repeat its last value in these three frames.
    Frames(3, 0.25);
    QvTool::QvTime::SetTimeScale(1);
    Frames(3, 0.25);

    EXPECT_EQ(rec.reports, (std::vector<Report>{{0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}}));
    EXPECT_TRUE(_StaticQvTimeCount::curTimeCount.empty());
}

TEST_F(QvTimeCount, ZeroAndNegativeTotalsCompleteAtTheFirstTick) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A total of 0 equals the first report, so there is just one. With -1 the first report is
    // still 0, and the next goes straight to the total and not to 0.25.
    const struct {
        float sum;
        std::vector<Report> expected;
    } cases[] = {
        {0, {{0, 0}}},
        {-1, {{0, -1}, {-1, -1}}},
        {nan, {{0, 0}}},  // could never be reached: taken as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sum);
        CountRecorder rec;
        auto handle = _StaticQvTimeCount::DoQvTimeCount(Target(), c.sum, rec.Callback(), false, true);
        Frames(1, 0.25);
        EXPECT_EQ(rec.reports, c.expected);
        EXPECT_FALSE(handle.isInit());
    }
}

TEST_F(QvTimeCount, DestroyedTargetEndsTheCountSilentlyButAnInactiveOneDoesNot) {
    CountRecorder rec;
    SceneObject* object = SceneObject::Create("Faded");
    auto handle = _StaticQvTimeCount::DoQvTimeCount(object->transform(), 1, rec.Callback(), false, true);
    object->SetActive(false);
    Frames(1, 0.25);
    // One report from the start and one from this frame: switching the object off doesn't pause
    // the count.
    EXPECT_EQ(rec.reports.size(), 2u);

    Engine::DestroyImmediate(object);
    Frames(1, 0.25);

    EXPECT_EQ(rec.reports.size(), 2u);
    EXPECT_FALSE(handle.isInit());
    // The counter is returned for reuse even though no final report was made.
    EXPECT_EQ(_StaticQvTimeCount::listGc.size(), 1u);
}

TEST_F(QvTimeCount, QueuedSegmentStartsInTheTickTheCurrentOneCompletes) {
    CountRecorder first, second;
    auto handle = _StaticQvTimeCount::DoQvTimeCount(Target(), 0.5f, first.Callback(), false, true);
    // Frame 1 brings the first segment to 0.25 and frame 2 to 0.5. The second segment reports its
    // 0 in that same frame 2 and its total in frame 3, so no frame is lost between them.
    handle.AddToQueue(0.25f, second.Callback());
    Frames(4, 0.25);

    EXPECT_EQ(first.reports, (std::vector<Report>{{0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}}));
    EXPECT_EQ(second.reports, (std::vector<Report>{{0, 0.25f}, {0.25f, 0.25f}}));
    EXPECT_EQ(second.frames, (std::vector<int>{2, 3}));
    EXPECT_FALSE(handle.isInit());
}

TEST_F(QvTimeCount, DebugLogNamesBothTimesAtTheEndAndIsCleared) {
    Engine::Component* target = Target();
    auto handle = _StaticQvTimeCount::DoQvTimeCount(target, 0.5f, nullptr, false, true);
    handle.SetDebugLog(true);
    Engine::Debug::ScopedCapture log;
    // The total is reached in the second frame; the third would reveal a message logged twice.
    Frames(3, 0.25);

    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].type, Engine::LogType::Log);
    EXPECT_EQ(log.records()[0].text, "Finished Time Count sumTime is 0.5 curTime is 0.5");
    EXPECT_TRUE(log.records()[0].context == target);
    ASSERT_EQ(_StaticQvTimeCount::listGc.size(), 1u);
    // The flag belongs to the count, not to the counter. Left set, it would make the next count
    // served by this object write to the log.
    EXPECT_FALSE(_StaticQvTimeCount::listGc[0]->debugLog);
}

TEST_F(QvTimeCount, ThrowingCallbackIsLoggedAndTheCountGoesOn) {
    Engine::Debug::ScopedCapture log;
    int calls = 0;
    auto handle = _StaticQvTimeCount::DoQvTimeCount(
        Target(), 0.5f,
        [&](float, float) {
            ++calls;
            throw std::runtime_error("fade failed");
        },
        false, true);
    Frames(3, 0.25);

    // The reports at 0, 0.25 and 0.5 all throw, the first of them inside the starting call, and
    // none of the exceptions reaches the caller.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 3u);
    EXPECT_FALSE(handle.isInit());
}

TEST_F(QvTimeCount, CallbackThatReplacesItselfIsNotCalledAgain) {
    int calls = 0;
    // Declared before the call so that the callback can capture it. During the first report it is
    // still empty, because the call hasn't returned yet; the cur > 0 test keeps that report from
    // using it.
    QvTool::QvTimeCountHandle handle;
    handle = _StaticQvTimeCount::DoQvTimeCount(
        Target(), 1,
        [&](float cur, float) {
            ++calls;
            // Starts a new segment on the counter that is running this very callback. The rest of
            // the tick must not go back to the old callback or its progress.
            if (cur > 0) handle.Current()->Init(1, nullptr);
        },
        false, true);
    Frames(3, 0.25);

    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(handle.isInit());
    // The restart happens in frame 1, then frames 2 and 3 add 0.25 each to a total of 1.
    EXPECT_EQ(handle.timeParam(), 0.5f) << "the new segment runs on, silently";
}
