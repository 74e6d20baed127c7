/*
 * Drives a refresh rule turn by turn over one-row boards written as text, checking when it acts,
 * which piece it picks and which state it gives. CheckRule returns the changed cell or null and
 * keeps its current row and next step inside the rule, so steps are passed in rising order and
 * each scenario builds its own rule. Where the choice is random, the test repeats it 200 times and
 * compares the set of results.
 */
#include "Script/GamePlay/Data/SObj_RefreshRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

using Rulo::RuloElement;
using Rulo::RuloState;
using Rulo::SObj_RefreshRules;
using Rulo::StepInfo;
using RuloTest::At;
using RuloTest::MakeBoard;
using SObj_RefreshRulesTest = QvToolsTest;

namespace {

std::unique_ptr<SObj_RefreshRules> Rule(std::vector<StepInfo> rows, RuloState state = RuloState::Ice) {
    auto rule = std::make_unique<SObj_RefreshRules>();
    rule->targetState = state;
    rule->RuleInfos.Rows = std::make_shared<Rulo::TableStep::RowList>(std::move(rows));
    return rule;
}

/// The steps from 1 to `last` at which the rule acts, whether or not it finds a cell.
std::vector<int> ActingSteps(SObj_RefreshRules& rule, Rulo::SObj_RuloLevel& level, int first, int last) {
    // A null result can also mean that no cell qualified, so acting is read from a change in the
    // schedule fields instead.
    std::vector<int> steps;
    for (int step = first; step <= last; ++step) {
        const int rowBefore = rule.curRuleIndex;
        const int nextBefore = rule.nextStep;
        rule.CheckRule(level, step);
        if (rule.curRuleIndex != rowBefore || rule.nextStep != nextBefore) steps.push_back(step);
    }
    return steps;
}

}  // namespace

TEST_F(SObj_RefreshRulesTest, RowsTakeOverByTheirStartAndActEveryFewSteps) {
    // With rows {0, 4} and {10, 2}, the rule acts at 1, 5 and 9; step 10 switches rows at once
    // rather than waiting for 13, and the new interval gives 12 and 14.
    struct Case {
        std::vector<StepInfo> rows;
        int first, last;
        std::vector<int> acting;
    } cases[] = {
        {{{0, 4}}, 1, 14, {1, 5, 9, 13}},
        {{{0, 4}, {10, 2}}, 1, 15, {1, 5, 9, 10, 12, 14}},
        // A continued game at step 30 climbs one row per turn, acting at each row change.
        {{{0, 4}, {10, 2}, {20, 3}}, 30, 36, {30, 31, 32, 35}},
        // A row that never repeats acts once.
        {{{0, 0}}, 1, 5, {1}},
    };
    for (Case& c : cases) {
        auto level = MakeBoard({"5 5 5 5"});
        auto rule = Rule(c.rows, RuloState::Bomb);
        rule->RuleInfos[0].maxState = 99;
        EXPECT_EQ(ActingSteps(*rule, *level, c.first, c.last), c.acting);
    }
    auto empty = Rule({});
    auto level = MakeBoard({"5"});
    EXPECT_EQ(empty->CheckRule(*level, 1), nullptr);
}

TEST_F(SObj_RefreshRulesTest, AnActionChangesOnePlainPieceAndKeepsItsNumber) {
    // A hole, a free cell, an iced 1, a bomb and a plain 4: only the last qualifies, so the random
    // pick is certain.
    auto level = MakeBoard({"# . 1*1 6! 4"});
    auto rule = Rule({{0, 4, 5, 2}});
    RuloElement* changed = rule->CheckRule(*level, 1);
    ASSERT_EQ(changed, At(*level, 1, 5));
    EXPECT_EQ(changed->State(), RuloState::Ice);
    EXPECT_EQ(changed->StateParam(), 1);
    EXPECT_EQ(changed->Number(), 4);
    // No plain piece left: nothing changes, and the next action still comes 4 steps later.
    EXPECT_EQ(rule->CheckRule(*level, 5), nullptr);
    EXPECT_EQ(rule->nextStep, 9);
}

TEST_F(SObj_RefreshRulesTest, AtTheRowsMaximumNothingChangesAndTheScheduleGoesOn) {
    auto level = MakeBoard({"3*2 4 5 6"});
    // The third value caps how many cells may hold the state at once; the iced 3 already fills the
    // cap of 1.
    auto rule = Rule({{0, 4, 1, 2}});
    EXPECT_EQ(rule->CheckRule(*level, 1), nullptr);
    EXPECT_EQ(rule->nextStep, 5);
    // Two hits use up the ice of 2 and make room under the cap, but step 4 is still before the
    // scheduled 5.
    At(*level, 1, 1)->OnHit();
    At(*level, 1, 1)->OnHit();
    EXPECT_EQ(rule->CheckRule(*level, 4), nullptr);
    EXPECT_NE(rule->CheckRule(*level, 5), nullptr);
}

TEST_F(SObj_RefreshRulesTest, ClacStateParam) {
    EXPECT_EQ((StepInfo{0, 4, 1, 2}.ClacStateParam()), 1);
    EXPECT_EQ((StepInfo{0, 4, 1, 0}.ClacStateParam()), 1);
    std::set<int> seen;
    // The fourth value is an exclusive upper bound: 4 yields 1 to 3, 2 yields only 1, and 0 falls
    // back to 1.
    for (int i = 0; i < 200; ++i) seen.insert(StepInfo{0, 4, 1, 4}.ClacStateParam());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(SObj_RefreshRulesTest, LimitsLeaveOutNumbersRelativeToTheBoardAndAbsolute) {
    // Relative limits add their offset to the board's extreme, and the bound itself is left out.
    // With 5 as the largest, offset -1 excludes 4 and up; with the free cell as 0, offset 1
    // excludes 1 and below.
    struct Case {
        const char* name;
        void (*set)(SObj_RefreshRules&);
        std::set<int> allowed;
    } cases[] = {
        {"largest on the board", [](SObj_RefreshRules& r) { r.cdnLimitMaxWithMap = {true, 0}; }, {1, 2, 3, 4}},
        {"largest and the next lower", [](SObj_RefreshRules& r) { r.cdnLimitMaxWithMap = {true, -1}; }, {1, 2, 3}},
        {"smallest, a free cell counting 0", [](SObj_RefreshRules& r) { r.cdnLimitMinWithMap = {true, 1}; }, {2, 3, 4, 5}},
        {"absolute at most 2", [](SObj_RefreshRules& r) { r.cdnLimitMinWithAbs = {true, 2}; }, {3, 4, 5}},
        {"absolute at least 4", [](SObj_RefreshRules& r) { r.cdnLimitMaxWithAbs = {true, 4}; }, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::set<int> chosen;
        for (int i = 0; i < 200; ++i) {
            // Board and rule are rebuilt each round, since an action ices a piece and moves the
            // schedule on.
            auto level = MakeBoard({". 1 2 3 4 5"});
            auto rule = Rule({{0, 4}});
            c.set(*rule);
            if (RuloElement* cell = rule->CheckRule(*level, 1)) chosen.insert(cell->Number());
        }
        EXPECT_EQ(chosen, c.allowed) << c.name;
    }
}
