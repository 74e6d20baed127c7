/*
 * Runs the log action once per log kind, each time in a fresh one-state machine, and compares the
 * captured record with the expected kind, text and context. The capture opens after the action is
 * set up and before the host wakes, so what it holds stems from the wake and the single frame
 * after it.
 */
#include "QvTools/Fsm/Actions/Flow/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Actions/Flow/FlowTest.h"

using Engine::LogType;
using Engine::Debug::ScopedCapture;
using QvTool::Fsm::Actions::Log;

namespace {

class LogTest : public FlowTest {};

TEST_F(LogTest, WritesInfosAndMessageAtItsKindWithTheHostAsContext) {
    struct Case {
        LogType kind;
        const char* message;
        const char* expected;  ///< "" for no line
    };
    // The expected text joins object, state and action name with dots and appends the message with
    // no separator, so "x" ends in "Logx". A null message leaves the action's own default in
    // place.
    const Case cases[] = {
        {LogType::Warning, "x", "Board.Idle.Logx"},
        {LogType::Error, "x", "Board.Idle.Logx"},
        {LogType::Log, nullptr, "Board.Idle.Log Debug"},
        {LogType::Exception, "x", "Exception: Board.Idle.Logx"},
        {LogType::Assert, "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        QvFsm* host = Host("Board", {"Idle"});
        auto& action = State(host, "Idle").AddAction<Log>();
        action.logType = c.kind;
        if (c.message) action.message = c.message;
        ScopedCapture capture;
        Wake(host);
        Frames(1);
        EXPECT_TRUE(action.finished);
        const auto records = capture.records();
        if (*c.expected) {
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].type, c.kind);
            EXPECT_EQ(records[0].text, c.expected);
            EXPECT_EQ(records[0].context.Get(), host);
        } else {
            EXPECT_TRUE(records.empty());
        }
        // Removes this case's host before the next case builds another one named "Board".
        Engine::DestroyImmediate(host->sceneObject());
    }
}

}  // namespace
