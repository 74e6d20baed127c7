#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Actions/Flow/FlowTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

using Engine::LogType;
using Engine::Debug::ScopedCapture;

namespace {

class FlowActionTypes : public FlowTest {};

// A board graph that logs, stores a weighted pick, waits on a variable's time, rolls a weighted
// event and then switches its child "Hand" to Begin, waiting for the hand's callback.
TEST_F(FlowActionTypes, AGraphFileRunsTheFlowActionsEndToEnd) {
    ScopedCapture capture;
    QvFsm* hand = nullptr;
    QvFsm* board = LoadGraph("Fsm/Flow/Board", "Board", [&](Engine::SceneObject& object) {
        Engine::SceneObject* child = AddChild(object, "Hand");
        child->SetActive(false);
        hand = child->AddComponent<QvFsm>();
        hand->graph = Graph("Fsm/Flow/Hand");
        child->SetActive(true);
    });
    ASSERT_EQ(capture.Count(LogType::Error), 0u);
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "Board.Start.Logx"));
    EXPECT_EQ(board->GetVariable<std::string>("pick")->value, "hand");
    EXPECT_EQ(Active(board), "Start");
    Frames(16);
    EXPECT_EQ(Active(board), "Call");
    EXPECT_EQ(Active(hand), "Begin");
    Frames(40);
    EXPECT_EQ(Active(board), "Done");
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
}

}  // namespace
