/*
 * Checks the weighted store actions through their string and int forms. Each test adds variables
 * to an inactive machine, binds them to the action's result, weights or values, then wakes the
 * host and reads the result variable after one frame. The weights are chosen so lopsided that a
 * random draw still has a predictable outcome.
 */
#include "QvTools/Fsm/Actions/Flow/RandomSetBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QvTools/Fsm/Actions/Flow/FlowTest.h"
#include "QvTools/Fsm/Actions/Flow/RandomSetInt.h"
#include "QvTools/Fsm/Actions/Flow/RandomSetString.h"

using QvTool::Fsm::FsmVariable1;
using QvTool::Fsm::_FsmVarInt;
using QvTool::Fsm::_FsmVarString;
using QvTool::Fsm::Actions::RandomSetInt;
using QvTool::Fsm::Actions::RandomSetString;

namespace {

class RandomSetBaseTest : public FlowTest {
protected:
    template <class V>
    static V& Variable(QvFsm* host, const char* name) {
        // The machine takes ownership of the variable. The returned reference is cast back to V so
        // that tests can set and read its typed value.
        auto variable = std::make_unique<V>();
        variable->name = name;
        return static_cast<V&>(host->GetFsm().AddVariable(std::move(variable)));
    }
};

TEST_F(RandomSetBaseTest, StoresTheWeightedPickInTheBoundVariable) {
    QvFsm* host = Host("Board", {"Pick"});
    auto& result = Variable<_FsmVarString>(host, "result");
    // A start value that differs from both entries, so a missing write shows up too.
    result.value = "unset";
    auto& action = State(host, "Pick").AddAction<RandomSetString>();
    action.oddInfos.push_back({0.0f, std::string("never")});
    // The other entry weighs 0, so the whole total of 2 falls to this one and the draw is certain.
    action.oddInfos.push_back({2.0f, std::string("always")});
    action.storeValue.SetFsmVariable(&result);
    Wake(host);
    Frames(1);
    EXPECT_TRUE(action.finished);
    EXPECT_EQ(result.value, "always");
}

TEST_F(RandomSetBaseTest, ValuesAndWeightsAreReadThroughTheirVariablesAtEnter) {
    QvFsm* host = Host("Board", {"Pick"});
    auto& result = Variable<_FsmVarInt>(host, "result");
    auto& picked = Variable<_FsmVarInt>(host, "picked");
    auto& weight = Variable<QvTool::Fsm::_FsmVarFloat>(host, "weight");
    auto& action = State(host, "Pick").AddAction<RandomSetInt>();
    action.oddInfos.push_back({1.0f, 7});
    // A default entry, whose weight and value are then bound to variables instead of holding
    // constants.
    action.oddInfos.emplace_back();
    action.oddInfos[1].weight.SetFsmVariable(&weight);
    action.oddInfos[1].value.SetFsmVariable(&picked);
    action.storeValue.SetFsmVariable(&result);
    // Set after the binding: the first weight gives way to the variable's much larger one.
    weight.value = 1e9f;
    picked.value = 42;
    Wake(host);
    Frames(1);
    // Entry 7 has a chance of about 1 in 1e9 against the bound entry. A weight or value taken at
    // binding time would miss the later assignments and not give 42.
    EXPECT_EQ(result.value, 42);
}

TEST_F(RandomSetBaseTest, NoEntriesOrNoResultVariableWriteNothing) {
    QvFsm* host = Host("Board", {"Pick"});
    auto& result = Variable<_FsmVarInt>(host, "result");
    result.value = 5;
    // Two actions share the state: this one has a result variable but no entries, the next has an
    // entry but no result variable. Both must finish, and the 5 must survive.
    auto& empty = State(host, "Pick").AddAction<RandomSetInt>();
    empty.storeValue.SetFsmVariable(&result);
    auto& unbound = State(host, "Pick").AddAction<RandomSetInt>();
    unbound.oddInfos.push_back({1.0f, 9});
    Wake(host);
    Frames(1);
    EXPECT_TRUE(empty.finished);
    EXPECT_TRUE(unbound.finished);
    EXPECT_EQ(result.value, 5);
}

}  // namespace
