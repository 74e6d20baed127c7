// Act sequences on the virtual clock, in quarter-second frames: a move through its targets forward,
// turned round mid-act, and stood at either end by the resets; the order of acts and done events
// of a ping-pong; the empty and zero-duration cases.

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Acts/TweenActsActiveSceneObject.h"
#include "QvTools/Tween/Acts/TweenActsMovePosition.h"
#include "QvTools/Tween/TweenTest.h"

using Engine::Vector3;
using QvTool::TweenActsActiveSceneObject;
using QvTool::TweenActsMovePosition;
using QvTool::QvTweenStyle;

namespace {

constexpr double kStep = 0.25;

class TweenActs : public TweenTest {
protected:
    /// A move sequence on an object at the origin: to (1, 0, 0) in 1 s, then to (1, 1, 0) in 1 s.
    /// It plays forward as it is enabled, unless `playOnEnable` is off.
    static TweenActsMovePosition* Move(bool playOnEnable = true) {
        Engine::SceneObject* go = Engine::SceneObject::Create("Mover");
        go->SetActive(false);
        auto* acts = go->AddComponent<TweenActsMovePosition>();
        acts->playOnEnable = playOnEnable;
        acts->actParams.resize(2);
        acts->actParams[0].duration = 1.0f;
        acts->actParams[0].target = Vector3(1.0f, 0.0f, 0.0f);
        acts->actParams[1].duration = 1.0f;
        acts->actParams[1].target = Vector3(1.0f, 1.0f, 0.0f);
        go->SetActive(true);
        return acts;
    }
    static Vector3 At(const TweenActsMovePosition* acts) { return acts->transform()->position(); }
    static void Step(int frames = 1) { Frames(frames, kStep); }
};

#define EXPECT_AT(acts, wantX, wantY) \
    EXPECT_EQ(At(acts), Vector3(wantX, wantY, 0.0f)) << At(acts).x << ", " << At(acts).y

TEST_F(TweenActs, MoveGoesFromTheStartThroughEachTargetAndStops) {
    TweenActsMovePosition* acts = Move();
    int done = 0;
    acts->onForwardFinish.AddListener([&done] { ++done; });
    EXPECT_TRUE(acts->Started());
    EXPECT_FLOAT_EQ(acts->totalDuration, 2.0f);
    EXPECT_AT(acts, 0.0f, 0.0f);
    const Vector3 expected[] = {{0.25f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.75f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
                                {1.0f, 0.25f, 0.0f}, {1.0f, 0.5f, 0.0f}, {1.0f, 0.75f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    for (const Vector3& want : expected) {
        Step();
        EXPECT_EQ(At(acts), want) << "frame at " << Engine::Time::time;
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(acts->Started());
    Step(4);
    EXPECT_EQ(done, 1);
    EXPECT_AT(acts, 1.0f, 1.0f);
}

// Turned round a quarter into the second act, it heads back from where it stands and is back at
// the first target a quarter of the act's duration later, then goes on to the start.
TEST_F(TweenActs, ReversedMidActGoesBackFromWhereItStands) {
    TweenActsMovePosition* acts = Move();
    int reverseDone = 0;
    acts->onReverseFinish.AddListener([&reverseDone] { ++reverseDone; });
    Step(5);
    EXPECT_AT(acts, 1.0f, 0.25f);
    acts->PlayReverse();
    EXPECT_AT(acts, 1.0f, 0.25f);
    Step();
    EXPECT_AT(acts, 1.0f, 0.0f);
    Step(2);
    EXPECT_AT(acts, 0.5f, 0.0f);
    Step(2);
    EXPECT_AT(acts, 0.0f, 0.0f);
    EXPECT_EQ(reverseDone, 1);
    EXPECT_FALSE(acts->Started());
}

// The resets stand the sequence at either end at once: at the start, also after a finished run,
// and at the last target (not the one before it) for the end.
TEST_F(TweenActs, ResetsStandAtTheStartOrTheEnd) {
    TweenActsMovePosition* acts = Move();
    Step(8);
    acts->ResetToStart();
    EXPECT_FALSE(acts->Started());
    EXPECT_EQ(acts->CurActIndex(), 0);
    EXPECT_AT(acts, 0.0f, 0.0f);
    acts->ResetToEnd();
    EXPECT_EQ(acts->CurActIndex(), 1);
    EXPECT_EQ(acts->Direction, QvTool::TweenDirection::Reverse);
    EXPECT_AT(acts, 1.0f, 1.0f);
    acts->RePlayReverse();
    Step(2);
    EXPECT_AT(acts, 1.0f, 0.5f);
}

TEST_F(TweenActs, PingPongPlaysTheTurningActOnceEachWay) {
    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    Engine::SceneObject* b = Engine::SceneObject::Create("B");
    Engine::SceneObject* go = Engine::SceneObject::Create("Acts");
    go->SetActive(false);
    auto* acts = go->AddComponent<TweenActsActiveSceneObject>();
    acts->style = QvTweenStyle::PingPong;
    acts->actParams.resize(2);
    acts->actParams[0].target = a;
    acts->actParams[1].target = b;
    std::string trace;
    acts->onForwardFinish.AddListener([&trace] { trace += " >|"; });
    acts->onReverseFinish.AddListener([&trace] { trace += " |<"; });
    go->SetActive(true);
    for (int frame = 0; frame < 12; ++frame) {
        trace += std::string(" ") + acts->curShowGo()->name;
        Step();
    }
    EXPECT_EQ(trace, " A A B B >| B B A A |< A A B B >|");
    EXPECT_EQ(a->activeSelf(), false);
    EXPECT_EQ(b->activeSelf(), true);
}

TEST_F(TweenActs, PlayKeepsItsWayAndToggleStartsForward) {
    TweenActsMovePosition* acts = Move(false);
    EXPECT_EQ(acts->Direction, QvTool::TweenDirection::Toggle);
    acts->PlayToggle();
    EXPECT_TRUE(acts->IsForward());
    EXPECT_EQ(acts->CurActIndex(), 0);
    Step(2);
    acts->PlayForward();
    Step();
    EXPECT_AT(acts, 0.75f, 0.0f);
    EXPECT_FLOAT_EQ(acts->GetStartTime(0), 0.0f);
    EXPECT_FLOAT_EQ(acts->GetStartTime(1), 1.0f);
    EXPECT_FLOAT_EQ(acts->GetStartTime(2), -1.0f);
}

TEST_F(TweenActs, ZeroDurationLoopEndsEveryFrameAndEmptyListDisables) {
    TweenActsMovePosition* acts = Move(false);
    acts->actParams.resize(1);
    acts->actParams[0].duration = 0.0f;
    acts->style = QvTweenStyle::Loop;
    int done = 0;
    acts->onForwardFinish.AddListener([&done] { ++done; });
    acts->RePlayForward();
    Step(3);
    EXPECT_EQ(done, 3);

    std::vector<std::string> infos;
    const Engine::EventToken token = Engine::Application::logMessageReceived.Add(
        [&infos](const std::string& text, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Log) infos.push_back(text);
        });
    Engine::SceneObject* go = Engine::SceneObject::Create("Empty");
    auto* empty = go->AddComponent<TweenActsMovePosition>();
    Engine::Application::logMessageReceived.Remove(token);
    EXPECT_EQ(infos, std::vector<std::string>{"Tween Act is Empty!!"});
    EXPECT_FALSE(empty->Started());
    EXPECT_FALSE(empty->enabled());
}

}  // namespace
