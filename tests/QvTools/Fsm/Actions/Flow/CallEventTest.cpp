/*
 * Counts how often an action invokes its event, on enter and over the following frames, and checks
 * when it reports itself finished.
 */
#include "QvTools/Fsm/Actions/Flow/CallEvent.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/Flow/FlowTest.h"

using QvTool::Fsm::Actions::CallEvent;

namespace {

class CallEventTest : public FlowTest {};

TEST_F(CallEventTest, InvokesOnceOrEveryFrame) {
    for (const bool everyFrame : {false, true}) {
        SCOPED_TRACE(everyFrame);
        QvFsm* host = Host("Board", {"Idle"});
        auto& action = State(host, "Idle").AddAction<CallEvent>();
        action.everyFrame = everyFrame;
        int calls = 0;
        // Makes the action use the event held in the field itself, to which the listener is added.
        action.doEvent.useVariable = false;
        action.doEvent.value.AddListener([&] { ++calls; });
        Wake(host);
        Frames(1);
        ASSERT_TRUE(action.Entered);
        const int atEnter = calls;
        Frames(5);
        EXPECT_EQ(atEnter, 1);
        // One call on enter plus one for each of the five further frames makes 6; without
        // everyFrame the action finished on enter.
        EXPECT_EQ(calls, everyFrame ? 6 : 1);
        EXPECT_EQ(action.finished, !everyFrame);
        Engine::DestroyImmediate(host->sceneObject());
    }
}

TEST_F(CallEventTest, AnUnboundListInvokesNothingAndStillFinishes) {
    QvFsm* host = Host("Board", {"Idle"});
    auto& action = State(host, "Idle").AddAction<CallEvent>();
    Wake(host);
    Frames(1);
    EXPECT_TRUE(action.finished);
}

}  // namespace
