/*
 * Drives a timer component through simulated frames and direct calls, then checks its time, its
 * reports and its completions. The fixture builds a fresh timer for each test and listens to its
 * two events, so tests read the collected reports and the done count instead of polling. Time
 * reaches the timer in three ways: by its own update, by pushed or set values, and by a smooth add
 * spread over several frames. The last two tests attach a slider view and a text view and check
 * what they display. Nothing here sets the maximum to 10, yet the expected values rest on that
 * default.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/Time/QvTimer.h"
#include "QvTools/Tools/Time/QvTimerSlider.h"
#include "QvTools/Tools/Time/QvTimerText.h"

using Engine::SceneObject;

namespace {

class QvTimer : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        // Some tests step whole seconds per frame. A lower cap on the frame delta would cut those
        // steps short and break the expected times.
        Engine::Time::maximumDeltaTime = 1;
        timer = SceneObject::Create("Timer")->AddComponent<QvTool::QvTimer>();
        // Both listeners capture this fixture, so they may only fire while it is alive.
        timer->onTimer.AddListener([this](float cur, float max) { reports.emplace_back(cur, max); });
        timer->onTimerDone.AddListener([this] { ++done; });
    }

    QvTool::QvTimer* timer = nullptr;
    std::vector<std::pair<float, float>> reports;
    int done = 0;
};

TEST_F(QvTimer, RunningByItselfReportsEachFrameUpToTheMaximumThenFallsSilent) {
    timer->useUpdate = true;
    // 25 frames of 0.5 s make 12.5 s, but the maximum of 10 is reached in frame 20, so the last
    // five frames must add neither a report nor a second completion.
    Frames(25, 0.5);
    ASSERT_EQ(reports.size(), 20u);
    // The first report already carries 0.5: a timer running by itself does not announce its start
    // at 0.
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(reports[i].first, 0.5f * (i + 1));
    EXPECT_EQ(reports.back(), std::make_pair(10.0f, 10.0f));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(timer->IsDone());
}

TEST_F(QvTimer, TheDeltaFactorAppliesOnlyWhenEnabledAndTheToolkitScaleNever) {
    struct Case {
        QvTool::EnableVariable<float> factor;
        bool ignoreTimeScale;
        float expected;
    };
    const Case cases[] = {
        {{true, 2.0f}, false, 1.0f},
        {{false, 2.0f}, false, 0.5f},
        {{false, 1.0f}, true, 1.0f},  // unscaled engine time, twice the scaled one below
    };
    // A frame of 1 s becomes 0.5 s of scaled time. The enabled factor 2 brings that back to 1,
    // while the disabled one leaves 0.5.
    Engine::Time::timeScale = 0.5f;
    // A toolkit scale of 0 would freeze the timer if it were applied, so any progress proves it is
    // not.
    QvTool::QvTime::SetTimeScale(0);
    for (const Case& c : cases) {
        // Each case starts again from 0, otherwise the times of the cases would add up.
        timer->curTime = 0;
        timer->deltaFactor = c.factor;
        timer->ignoreTimeScale = c.ignoreTimeScale;
        timer->useUpdate = true;
        Frames(1, 1.0);
        EXPECT_FLOAT_EQ(timer->curTime, c.expected) << c.factor.enable << c.ignoreTimeScale;
    }
}

TEST_F(QvTimer, PushedTimeIsClampedAndReportedWithDoneAtTheMaximum) {
    timer->curTime = 3;
    // 3 - 5 would be -2. The report carries the clamped 0, not the raw sum.
    timer->AddCurTime(-5);
    EXPECT_EQ(reports.back(), std::make_pair(0.0f, 10.0f));
    EXPECT_EQ(done, 0);
    timer->AddCurTime(100);
    EXPECT_EQ(reports.back(), std::make_pair(10.0f, 10.0f));
    EXPECT_EQ(done, 1);
    timer->SetCurTime(-1);
    EXPECT_EQ(timer->curTime, 0);
    timer->SetMaxTime(0);
    EXPECT_TRUE(timer->IsDone()) << "a maximum of 0 is done at 0";
}

TEST_F(QvTimer, ALaterSmoothAddTakesOverBuildsOnTheTargetAndOnlyItsDoneRuns) {
    std::vector<std::string> dones;
    // The smooth add moves evenly: 2 over 1 s gives 1 after the two frames of 0.25 s.
    timer->AddTimeInTime(2, 1, false, [&] { dones.push_back("first"); });
    EXPECT_EQ(reports.back(), std::make_pair(0.0f, 10.0f)) << "the first report comes inside the call";
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(timer->curTime, 1.0f);

    // The second add starts halfway through the first. Its goal is the pending target plus its own
    // amount, 2 + 2 = 4, not the current time plus 2, and it gets a full second of its own to
    // arrive.
    timer->AddTimeInTime(2, 1, false, [&] { dones.push_back("second"); });
    EXPECT_EQ(timer->toValue_AddTime, 4);
    Frames(3, 0.25);
    EXPECT_LT(timer->curTime, 4.0f);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(timer->curTime, 4.0f);
    EXPECT_EQ(dones, std::vector<std::string>{"second"});
    EXPECT_FALSE(timer->isAddTimeing);
    // Another full second of frames shows that the replaced add does not complete late and that
    // the second does not complete twice.
    Frames(4, 0.25);
    EXPECT_EQ(dones.size(), 1u);
}

TEST_F(QvTimer, ASmoothAddOfNoTimeActsAtOnce) {
    bool called = false;
    // With a duration of 0 there is nothing to spread over frames, so the report and the callback
    // both happen before the call returns.
    timer->AddTimeInTime(2, 0, true, [&] { called = true; });
    EXPECT_EQ(reports.back(), std::make_pair(2.0f, 10.0f));
    EXPECT_TRUE(called);
    EXPECT_FALSE(timer->isAddTimeing);
}

TEST_F(QvTimer, DisablingEndsTheSmoothAddWithoutCompletionButKeepsTheTime) {
    bool called = false;
    timer->AddTimeInTime(4, 1, false, [&] { called = true; });
    Frames(2, 0.25);
    timer->SetEnabled(false);
    const float kept = timer->curTime;
    // Two seconds of frames are far more than the half second the add still needed, so a merely
    // delayed completion would show up here.
    Frames(8, 0.25);
    EXPECT_FALSE(called);
    EXPECT_EQ(timer->curTime, kept);
    EXPECT_FALSE(timer->isAddTimeing);
    EXPECT_EQ(timer->toValue_AddTime, 0);
}

TEST_F(QvTimer, TheSliderFollowsTheTimerForwardOrReversed) {
    SceneObject* object = SceneObject::Create("Bar");
    // The object stays inactive until the view has its timer, slider and direction, so that it is
    // fully set up when it first becomes active.
    object->SetActive(false);
    auto* slider = object->AddComponent<Engine::Slider>();
    auto* view = object->AddComponent<QvTool::QvTimerSlider>();
    view->timer = timer;
    view->slider = slider;
    view->reverseSlider = true;
    timer->curTime = 3;
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(slider->minValue(), 0);
    EXPECT_EQ(slider->maxValue(), 10);
    // Reversed, the slider shows the maximum minus the time: 10 - 3 = 7, and below 10 - 6 = 4.
    EXPECT_EQ(slider->value(), 7);
    timer->SetCurTime(6);
    EXPECT_EQ(slider->value(), 4);
    view->Refresh(1, 0);
    EXPECT_EQ(slider->value(), 0) << "no maximum shows 0";

    Engine::DestroyImmediate(view);
    // A view still listening would move the slider to 10 - 8 = 2.
    timer->SetCurTime(8);
    EXPECT_EQ(slider->value(), 0) << "a destroyed view stops following";
}

// A countdown shows the maximum minus the time, 10 - 2.3 = 7.7. Decimals are rounded, not cut, so
// 2.6 without decimals reads 3, and a negative number of decimals acts like 0.
TEST_F(QvTimer, TheTextShowsFixedDecimalsOfTheTimeOrTheTimeLeft) {
    struct Case {
        int dotNumber;
        bool isCountdown;
        float cur;
        const char* expected;
    };
    const Case cases[] = {
        {1, true, 2.3f, "7.7s"}, {0, false, 2.6f, "3s"}, {2, false, 2.345f, "2.35s"}, {-3, false, 9.6f, "10s"},
    };
    auto* text = SceneObject::Create("Label")->AddComponent<Engine::Text>();
    auto* view = text->sceneObject()->AddComponent<QvTool::QvTimerText>();
    view->text = text;
    view->endText = "s";
    for (const Case& c : cases) {
        view->dotNumber = c.dotNumber;
        view->isCountdown = c.isCountdown;
        // The view has no timer here. Refresh alone gets the time and the maximum, which keeps the
        // cases free of frame timing.
        view->Refresh(c.cur, 10);
        EXPECT_EQ(text->text(), c.expected) << c.dotNumber;
    }
}

}  // namespace
