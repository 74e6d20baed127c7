/*
 * Checks when a timer is over, how far along it is and which clock it follows, then the time text
 * and the real-time clock of FsmTimerUtils. Frames moves time on by a sixtieth of a second per
 * frame.
 */
#include "QvTools/Fsm/Core/FsmTimer.h"

#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmTimerUtils.h"
#include "QvTools/Fsm/FsmTest.h"

namespace {

namespace qf = QvTool::Fsm;

class FsmTimer : public FsmTest {};

}  // namespace

TEST_F(FsmTimer, ZeroLengthIsOverAtOnceWithFullProgress) {
    Frames(3);
    qf::FsmTimer timer;
    // Elapsed time over length would be 0/0 here, so full progress needs a case of its own.
    timer.Init(0, false);
    EXPECT_TRUE(timer.IsTimeOver());
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1);
}

TEST_F(FsmTimer, RunsOnTheClockItsTypeChooses) {
    qf::Fsm fsm;
    fsm.isRealTime = true;
    Engine::Time::timeScale = 0;  // game time stands still; real time runs on
    qf::FsmTimer onMachine, onGame;
    // The Fsm type takes over the machine's isRealTime; GameTime ignores it.
    onMachine.Init(fsm, 0.5f, qf::FsmTimeType::Fsm);
    onGame.Init(fsm, 0.5f, qf::FsmTimeType::GameTime);
    EXPECT_TRUE(onMachine.isRealTime);
    EXPECT_FALSE(onGame.isRealTime);
    Frames(15);  // a quarter second
    EXPECT_NEAR(onMachine.GetProgress(), 0.5f, 0.02f);
    EXPECT_FALSE(onMachine.IsTimeOver());
    // Makes 31 frames, about 0.517 seconds, just past the length.
    Frames(16);
    EXPECT_TRUE(onMachine.IsTimeOver());
    EXPECT_FLOAT_EQ(onGame.GetProgress(), 0);
    EXPECT_FALSE(onGame.IsTimeOver());
    // The scale is global, so it is put back for later tests.
    Engine::Time::timeScale = 1;
}

TEST_F(FsmTimer, ProgressIsZeroWhenTheClockWentBack) {
    Frames(60);
    qf::FsmTimer timer;
    timer.Init(1, false);
    // Puts the start ahead of the clock; elapsed time is negative and must not give negative
    // progress.
    timer.startTime += 5;
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0);
}

TEST_F(FsmTimer, FormatTimeGivesMinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        // Hours are dropped: 3661.25 seconds is 1 h 1 min 1.25 s and reads 01:01:25.
        const char* text;
    } cases[] = {{75.5f, "01:15:50"}, {0, "00:00:00"}, {59.99f, "00:59:99"}, {3661.25f, "01:01:25"}};
    for (const Case& c : cases) EXPECT_EQ(qf::FsmTimerUtils::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(FsmTimer, RealtimeLeavesOutTimeThatPassedWithinOneFrame) {
    Frames(1);
    qf::FsmTimerUtils::Update();
    const double before = Engine::Time::realtimeSinceStartup;
    Engine::Time::realtimeSinceStartup = before + 2;  // the clock ran while no frame began
    // No frame passed between the two updates, so the 2 seconds count as paused.
    qf::FsmTimerUtils::Update();
    EXPECT_NEAR(qf::FsmTimerUtils::Realtime(), before, 1e-4);
    qf::FsmTimerUtils::DebugLog();
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].rfind("LastFrameCount: ", 0), 0u);
    EXPECT_EQ(logs[1].rfind("PausedTime: 2", 0), 0u) << logs[1];
    EXPECT_EQ(logs[2].rfind("Realtime: ", 0), 0u);
}
