/*
 * Tests the base of delayed actions through a small subclass that logs each hook with its frame
 * number. The order to keep is enter, then the delay report, then work once per frame until
 * Finish. One test pins the exact frames for a zero delay, the other checks that nothing but the
 * enter hook runs until the delay has passed.
 */
#include "QvTools/Fsm/Actions/Flow/DelayBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/Flow/FlowTest.h"

using QvTool::Fsm::Actions::DelayBase;

namespace {

/// Logs its hooks with the frame they ran in; finishes after three work frames.
class Stepper : public DelayBase {
public:
    std::vector<std::string> calls;
    int works = 0;

    void OnEnter() override {
        DelayBase::OnEnter();
        calls.push_back("enter@" + std::to_string(Engine::Time::frameCount));
    }
    void OnDelayDone() override { calls.push_back("done@" + std::to_string(Engine::Time::frameCount)); }
    void OnUpdateAction() override {
        calls.push_back("work@" + std::to_string(Engine::Time::frameCount));
        // Finishing on the third call lets the test see that no further work follows.
        if (++works == 3) Finish();
    }
};

class DelayBaseTest : public FlowTest {};

// The delay is not tested on enter: even a zero delay reports and works from the first update on,
// once per frame.
TEST_F(DelayBaseTest, ZeroDelayStartsWorkingAtTheFirstUpdateNotOnEnter) {
    QvFsm* host = Host("Board", {"Idle"});
    auto& action = State(host, "Idle").AddAction<Stepper>();
    action.delay = 0.0f;
    Wake(host);
    Frames(6);
    // One enter, one delay report and three work calls; six frames leave room for a fourth, which
    // must not come.
    ASSERT_EQ(action.calls.size(), 5u);
    EXPECT_EQ(action.calls[0].substr(0, 6), "enter@");
    // Reads the frame number behind "work@" in the first work entry; the delay report must carry
    // the same number.
    const int first = std::stoi(action.calls[2].substr(5));
    const std::vector<std::string> rest = {"done@" + std::to_string(first), "work@" + std::to_string(first),
                                           "work@" + std::to_string(first + 1), "work@" + std::to_string(first + 2)};
    EXPECT_EQ(std::vector<std::string>(action.calls.begin() + 1, action.calls.end()), rest);
    EXPECT_TRUE(action.finished);
}

TEST_F(DelayBaseTest, NothingRunsBeforeTheDelayHasPassed) {
    QvFsm* host = Host("Board", {"Idle"});
    auto& action = State(host, "Idle").AddAction<Stepper>();
    action.delay = 0.5f;
    Wake(host);
    Frames(1);
    const float enteredAt = action.timer.startTime;
    // Runs until a second entry is logged; the limit of 2 s keeps the loop from hanging if none
    // comes.
    while (action.calls.size() == 1 && Engine::Time::time < 2.0f) {
        EXPECT_LT(action.GetDelayProgress(), 1.0f);
        Frames(1);
    }
    EXPECT_GE(Engine::Time::time, enteredAt + 0.5f);
    // Three entries after the same step mean that the delay report and the first work call share a
    // frame.
    ASSERT_EQ(action.calls.size(), 3u);
    EXPECT_EQ(action.calls[1].substr(0, 5), "done@");
    EXPECT_FLOAT_EQ(action.GetDelayProgress(), 1.0f);
    EXPECT_TRUE(action.delayIsDone);
}

}  // namespace
