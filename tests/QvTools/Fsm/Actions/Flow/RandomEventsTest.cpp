/*
 * Checks how the weighted event action chooses among its entries by looking at which state its
 * event schedules. A helper builds one machine, lets it run a frame and then calls the action's
 * enter hook directly many times, so thousands of draws need no further frames. The case without
 * entries runs through ordinary frames instead.
 */
#include "QvTools/Fsm/Actions/Flow/RandomEvents.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "QvTools/Fsm/Actions/Flow/FlowTest.h"

using QvTool::Fsm::Actions::RandomEvents;

namespace {

class RandomEventsTest : public FlowTest {
protected:
    /// Runs the action's enter `draws` times in Pick and counts the state each pick schedules.
    std::map<std::string, int> Picks(const std::vector<float>& weights, int draws) {
        QvFsm* host = Host("Board", {"Pick", "A", "B", "C"});
        auto& action = State(host, "Pick").AddAction<RandomEvents>();
        // There are three target names, so `weights` may hold at most three entries.
        const char* names[] = {"A", "B", "C"};
        for (std::size_t i = 0; i < weights.size(); ++i) {
            action.oddInfos.push_back({weights[i], FsmEvent(std::string("to") + names[i])});
            Link(host, "Pick", FsmEvent(std::string("to") + names[i]), names[i]);
        }
        Wake(host);
        Frames(1);
        std::map<std::string, int> picks;
        for (int i = 0; i < draws; ++i) {
            host->GetFsm().SetActiveState(&State(host, "Pick"));
            // Drops a pending switch so that Scheduled() reports what this draw alone caused. A
            // draw that sends nothing is counted under "".
            host->GetFsm().switchToState = nullptr;
            action.OnEnter();
            ++picks[Scheduled(host)];
        }
        return picks;
    }
};

TEST_F(RandomEventsTest, PicksByWeight) {
    const std::map<std::string, int> picks = Picks({1.0f, 0.0f, 3.0f}, 4000);
    // The weights sum to 4, so 4000 draws give about 4000 * 1/4 = 1000 for A and 3000 for C. The
    // standard deviation is near 27, which leaves the tolerance of 100 more than three deviations
    // wide.
    EXPECT_NEAR(picks.at("A"), 1000, 100);
    EXPECT_EQ(picks.count("B"), 0u);
    EXPECT_NEAR(picks.at("C"), 3000, 100);
}

TEST_F(RandomEventsTest, AllWeightsZeroAlwaysPickTheFirst) {
    EXPECT_EQ(Picks({0.0f, 0.0f, 0.0f}, 50), (std::map<std::string, int>{{"A", 50}}));
}

TEST_F(RandomEventsTest, NoEntriesSendNothingAndFinish) {
    QvFsm* host = Host("Board", {"Pick", "Done"});
    auto& action = State(host, "Pick").AddAction<RandomEvents>();
    LinkFinished(host, "Pick", "Done");
    Wake(host);
    Frames(5);
    EXPECT_TRUE(action.finished);
    EXPECT_EQ(Active(host), "Done");
}

}  // namespace
