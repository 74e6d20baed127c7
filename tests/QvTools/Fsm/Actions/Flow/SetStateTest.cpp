#include "QvTools/Fsm/Actions/Flow/SetState.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/Callback/DynamicCallback.h"
#include "QvTools/Fsm/Actions/Flow/FlowTest.h"
#include "QvTools/Fsm/Actions/Flow/Wait.h"

using QvTool::Fsm::FsmTimeType;
using QvTool::Fsm::Actions::DynamicCallback;
using QvTool::Fsm::Actions::SetState;
using QvTool::Fsm::Actions::Wait;

namespace {

class SetStateTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        target = Host("Hand", {"Idle", "Begin"});
        board = Host("Board", {"Idle", "Done", "Branch", "Rest"});
        action = &State(board, "Idle").AddAction<SetState>();
        action->fsmVariable = target;
        LinkFinished(board, "Idle", "Done");
        Link(board, "Idle", FsmEvent(std::string("Called")), "Branch");
        action->finishEvent = FsmEvent(std::string("Called"));
    }
    void WakeBoth() {
        Wake(target);
        Wake(board);
    }
    /// The target's Begin state: a wait of `seconds`, then the callback action.
    void TargetCallsBackAfter(float seconds) {
        FsmState& begin = State(target, "Begin");
        begin.isSequence = true;
        begin.AddAction<Wait>().time = seconds;
        begin.AddAction<DynamicCallback>();
    }

    QvFsm* target = nullptr;
    QvFsm* board = nullptr;
    SetState* action = nullptr;
};

TEST_F(SetStateTest, WithoutDelaySwitchesTheTargetDuringEnter) {
    WakeBoth();
    Frames(1);
    ASSERT_TRUE(action->Entered);
    EXPECT_TRUE(action->finished);
    EXPECT_EQ(Scheduled(target), "Begin");
}

TEST_F(SetStateTest, DelaySwitchesInTheFirstFrameAtOrAfterItOnItsClock) {
    action->delay = 0.5f;
    action->timeType = FsmTimeType::GameTime;
    WakeBoth();
    Frames(1);
    ASSERT_TRUE(action->Entered);
    const float enteredAt = action->timer.startTime;
    while (!action->finished && Engine::Time::time < 2.0f) {
        EXPECT_EQ(Active(target), "Idle");
        Frames(1);
    }
    EXPECT_GE(Engine::Time::time, enteredAt + 0.5f);
    EXPECT_LT(Engine::Time::time - Engine::Time::deltaTime, enteredAt + 0.5f + 1e-4f);
    EXPECT_EQ(Scheduled(target), "Begin");
}

TEST_F(SetStateTest, WithoutAHostFinishesWithoutSwitching) {
    action->fsmVariable = static_cast<QvFsm*>(nullptr);
    WakeBoth();
    Frames(3);
    EXPECT_TRUE(action->finished);
    EXPECT_EQ(Active(target), "Idle");
    EXPECT_EQ(Active(board), "Done");
}

TEST_F(SetStateTest, WaitingStaysActiveUntilTheTargetCallsBack) {
    action->waitFinishWithCallBack = true;
    TargetCallsBackAfter(0.5f);
    WakeBoth();
    Frames(10);
    EXPECT_EQ(Active(target), "Begin");
    EXPECT_FALSE(action->finished);
    EXPECT_EQ(Active(board), "Idle");
    Frames(40);
    // The finish is reported first and the event after it: the event's transition wins.
    EXPECT_TRUE(action->finished);
    EXPECT_EQ(Active(board), "Branch");
}

TEST_F(SetStateTest, WaitingOnATargetWithoutTheStateIsCalledBackDuringEnter) {
    action->waitFinishWithCallBack = true;
    action->toState = "Missing";
    WakeBoth();
    Frames(1);
    ASSERT_TRUE(action->Entered);
    EXPECT_TRUE(action->finished);
    Frames(3);
    EXPECT_EQ(Active(board), "Branch");
}

// The board leaves the waiting state (a Go event) before the target calls back: the late callback
// neither finishes the left action nor sends its event to the state the board is in now; neither
// does it count for a later entry of that state.
TEST_F(SetStateTest, ACallbackAfterTheStateWasLeftDoesNothing) {
    action->waitFinishWithCallBack = true;
    TargetCallsBackAfter(0.5f);
    Link(board, "Idle", FsmEvent(std::string("Go")), "Branch");
    Link(board, "Branch", FsmEvent(std::string("Called")), "Done");
    WakeBoth();
    Frames(3);
    board->GetFsm().Event(FsmEvent(std::string("Go")));
    Frames(60);
    EXPECT_EQ(Active(target), "Begin");
    EXPECT_EQ(Active(board), "Branch");
    EXPECT_FALSE(action->finished);
}

// The first entry's request is still stored with the target when the state is entered again; the
// second entry waits on a long delay, so the callback that arrives belongs to the first.
TEST_F(SetStateTest, ACallbackOfAnEarlierEntryDoesNotFinishTheNextOne) {
    action->waitFinishWithCallBack = true;
    TargetCallsBackAfter(0.5f);
    Link(board, "Idle", FsmEvent(std::string("Go")), "Rest");
    Link(board, "Rest", FsmEvent(std::string("Back")), "Idle");
    WakeBoth();
    Frames(3);
    board->GetFsm().Event(FsmEvent(std::string("Go")));
    Frames(3);
    ASSERT_EQ(Active(board), "Rest");
    action->delay = 5.0f;
    board->GetFsm().Event(FsmEvent(std::string("Back")));
    Frames(3);
    ASSERT_EQ(Active(board), "Idle");
    ASSERT_TRUE(action->Entered);
    Frames(60);
    EXPECT_FALSE(action->finished);
    EXPECT_EQ(Active(board), "Idle");
}

}  // namespace
