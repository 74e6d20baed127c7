/*
 * Checks the delay, timing, start value and finish behaviour that the fades share, using a canvas
 * group's alpha as the value to watch. Make builds a host, a target and a fade whose finish event
 * "Go" leads to "Done", so the active state tells whether that event was sent. The tests then
 * enter "Fade" and step the clock, comparing alpha with a line computed from the fade's own timer.
 * Loops that build several rigs destroy each host before the next pass.
 */
#include "QvTools/Fsm/Actions/Fade/_FadeBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/UI/CanvasGroup.h"
#include "QvTools/Curves/QvCurvesObj.h"
#include "QvTools/Fsm/Actions/Fade/CanvasGroupFade.h"
#include "QvTools/Fsm/Actions/Fade/FadeTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

using QvTool::QvCurveType;
using QvTool::Fsm::FsmComponent;
using QvTool::Fsm::Actions::CanvasGroupFade;
using QvTool::Fsm::Actions::FromType;

namespace {

// The timing and start/end layers, driven through the plainest concrete fade.
class FadeBaseTest : public FadeTest {
protected:
    // The pointers don't own anything: `fade` belongs to the host's state, and `group` can be
    // destroyed by a test while the rig still holds it.
    struct Rig {
        QvFsm* host = nullptr;
        Engine::CanvasGroup* group = nullptr;
        CanvasGroupFade* fade = nullptr;
    };
    /// A canvas group at alpha `from` on its own object, faded to `to`; "Go" leads from "Fade" to "Done".
    static Rig Make(float delay, float time, float from = 0.2f, float to = 1.0f) {
        Rig rig;
        rig.host = Host();
        rig.group = Engine::SceneObject::Create("Panel")->AddComponent<Engine::CanvasGroup>();
        rig.group->alpha = from;
        CanvasGroupFade& fade = State(rig.host, "Fade").AddAction<CanvasGroupFade>();
        fade.fsmScript = FsmComponent<Engine::CanvasGroup>(rig.group);
        fade.delay = delay;
        fade.time = time;
        fade.toValue = to;
        // The event and the link carry the same name; without the link, finishing would not move
        // the host to "Done".
        fade.finishEvent = FsmEvent(std::string("Go"));
        Link(rig.host, "Fade", FsmEvent(std::string("Go")), "Done");
        rig.fade = &fade;
        return rig;
    }
    static void ExpectQuietLog(const Engine::Debug::ScopedCapture& log) {
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    }
    /// The fade's linear progress now.
    static float Progress(const CanvasGroupFade& fade) { return (Now() - fade.timerFade.startTime) / fade.time.Value(); }
};

TEST_F(FadeBaseTest, NoFadeTimeWritesTheEndValueOnEnterWithoutWaitingTheDelay) {
    // A negative fade time must behave like zero.
    for (const float time : {0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        Rig rig = Make(2.0f, time);
        Enter(rig.host, *rig.fade);
        EXPECT_TRUE(rig.fade->finished);
        EXPECT_EQ(rig.group->alpha, 1.0f);
        Frames(2, kStep);
        EXPECT_EQ(Active(rig.host), "Done");
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

TEST_F(FadeBaseTest, HoldsTheStartValueDuringTheDelayThenFadesAndEndsExactly) {
    Rig rig = Make(0.5f, 1.0f, 0.2f, 0.9f);
    Enter(rig.host, *rig.fade);
    const float enteredAt = Now();
    rig.group->alpha = 0.75f;  // written over by the start value while the delay runs
    Frames(1, kStep);
    EXPECT_FALSE(rig.fade->delayIsDone);
    EXPECT_FLOAT_EQ(rig.group->alpha, 0.2f);

    while (!rig.fade->delayIsDone) Frames(1, kStep);
    // The timer's start is the end of the delay, not the time of entry, which is what lets
    // Progress leave the delay out.
    EXPECT_GE(rig.fade->timerFade.startTime, enteredAt + 0.5f);
    while (!rig.fade->finished) {
        // At progress 0.5 this expects 0.2 + 0.7 * 0.5 = 0.55.
        EXPECT_NEAR(rig.group->alpha, 0.2f + 0.7f * Progress(*rig.fade), 1e-5f);
        Frames(1, kStep);
    }
    // Compared exactly, unlike the values on the way: the fade must land on its end value without
    // a rounding remainder.
    EXPECT_EQ(rig.group->alpha, 0.9f);
    EXPECT_GE(Now(), enteredAt + 1.5f);
    Frames(2, kStep);
    EXPECT_EQ(Active(rig.host), "Done");
}

TEST_F(FadeBaseTest, CurveLeavingTheUnitRangeOvershootsAndStillEndsAtTheEndValue) {
    // The test needs a real curve, because a linear run from 0.1 to 0.7 could never rise above
    // 0.7.
    ASSERT_NE(QvTool::QvCurvesObj::GetAnimationCurve(QvCurveType::ElasticEaseOut), nullptr);
    Rig rig = Make(0.0f, 1.0f, 0.1f, 0.7f);
    rig.fade->curveType = QvCurveType::ElasticEaseOut;
    Enter(rig.host, *rig.fade);
    float highest = rig.group->alpha;
    while (!rig.fade->finished) {
        // Finer steps than kStep, so that a short overshoot is not missed between two frames.
        Frames(1, 1.0 / 60.0);
        highest = std::max(highest, rig.group->alpha);
    }
    EXPECT_GT(highest, 0.7f);
    EXPECT_EQ(rig.group->alpha, 0.7f);
}

TEST_F(FadeBaseTest, SampleClampsTheFactorButNotTheCurve) {
    Rig rig = Make(0.0f, 1.0f);
    struct Case {
        QvCurveType curve;
        float factor;
        float expected;
    };
    // A factor of -1 is taken as 0 and a factor of 3 as 1 before the curve is read; the quadratic
    // curve turns 0.5 into 0.5 * 0.5 = 0.25.
    for (const Case c : {Case{QvCurveType::Linear, -1.0f, 0.0f}, Case{QvCurveType::Linear, 0.25f, 0.25f},
                         Case{QvCurveType::Linear, 3.0f, 1.0f}, Case{QvCurveType::QuadEaseIn, 0.5f, 0.25f}}) {
        SCOPED_TRACE(c.factor);
        rig.fade->curveType = c.curve;
        EXPECT_NEAR(rig.fade->Sample(c.factor), c.expected, 1e-4f);
    }
}

TEST_F(FadeBaseTest, ConstStartFollowsItsVariableWhileScriptStartIsRecordedOnEnter) {
    for (const FromType from : {FromType::Const, FromType::Script}) {
        SCOPED_TRACE(static_cast<int>(from));
        Rig rig = Make(0.0f, 1.0f, 0.2f, 1.0f);
        auto start = std::make_unique<QvTool::Fsm::_FsmVarFloat>();
        start->name = "start";
        start->value = 0.4f;
        // Kept from before the move, so the test can still change the variable once the machine
        // owns it.
        auto* variable = start.get();
        rig.host->GetFsm().AddVariable(std::move(start));
        rig.fade->fromType = from;
        // Bound in both passes, though with Script the variable must have no effect.
        rig.fade->fromValue.SetFsmVariable(variable);

        Enter(rig.host, *rig.fade);
        Frames(1, kStep);
        variable->value = 0.0f;
        rig.group->alpha = 0.5f;  // the target's own changes move neither start
        Frames(1, kStep);
        // Const reads the variable's new value of 0 in mid-fade, while Script keeps the 0.2
        // recorded on enter. At progress 0.5 that gives 0.5 and 0.6.
        const float origin = from == FromType::Const ? 0.0f : 0.2f;
        EXPECT_NEAR(rig.group->alpha, origin + (1.0f - origin) * Progress(*rig.fade), 1e-5f);
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

TEST_F(FadeBaseTest, MissingTargetFinishesAtOnceWithoutWriteOrEvent) {
    // The two ways to have no target: one that was assigned and then destroyed, and one that was
    // never assigned.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        Rig rig = Make(0.0f, 1.0f);
        if (destroyed) Engine::DestroyImmediate(rig.group->sceneObject());
        else rig.fade->fsmScript = FsmComponent<Engine::CanvasGroup>();
        Engine::Debug::ScopedCapture log;
        Enter(rig.host, *rig.fade);
        EXPECT_TRUE(rig.fade->finished);
        Frames(3, kStep);
        // Finishing for want of a target sends no event, so the host doesn't move on. A target
        // lost during the fade differs: there the event is still sent.
        EXPECT_NE(Active(rig.host), "Done");
        ExpectQuietLog(log);
        // After the destruction `group` points to an object that is gone, so its alpha may be read
        // only in the other pass.
        if (!destroyed) {
            EXPECT_EQ(rig.group->alpha, 0.2f);
        }
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

TEST_F(FadeBaseTest, TargetDestroyedDuringTheFadeIsSkippedAndTheFadeStillEnds) {
    Rig rig = Make(0.0f, 1.0f);
    Engine::Debug::ScopedCapture log;
    Enter(rig.host, *rig.fade);
    Frames(1, kStep);
    Engine::DestroyImmediate(rig.group->sceneObject());
    // Six steps are 1.5 s, longer than the whole one-second fade.
    Frames(6, kStep);
    EXPECT_TRUE(rig.fade->finished);
    EXPECT_EQ(Active(rig.host), "Done");
    ExpectQuietLog(log);
}

TEST_F(FadeBaseTest, LeavingKeepsTheValueAndReenteringFadesFromIt) {
    Rig rig = Make(0.0f, 1.0f, 0.0f, 1.0f);
    // Without a finish event the host stays in "Fade" when the fade ends, so the second run can be
    // followed to its end there.
    rig.fade->finishEvent = FsmEvent();
    Enter(rig.host, *rig.fade);
    // Two steps of 0.25 s stop well short of the one-second fade, so the alpha is left strictly
    // between 0 and 1.
    Frames(2, kStep);
    Leave(rig.host, *rig.fade);
    const float left = rig.group->alpha;
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, 1.0f);
    Frames(3, kStep);
    EXPECT_EQ(rig.group->alpha, left);

    Enter(rig.host, *rig.fade);
    // Re-entry records the start value anew, from where the first run stopped rather than from the
    // original 0.
    EXPECT_EQ(rig.fade->fromScriptValue, left);
    EXPECT_FALSE(rig.fade->finished);
    while (!rig.fade->finished) Frames(1, kStep);
    EXPECT_EQ(rig.group->alpha, 1.0f);
}

TEST_F(FadeBaseTest, ResetBindsTheOwnersComponent) {
    Rig rig = Make(0.0f, 1.0f);
    // The component is already there for the first Reset, so the null result that follows comes
    // from the missing owner alone.
    auto* own = rig.host->sceneObject()->AddComponent<Engine::CanvasGroup>();
    rig.fade->Reset();
    EXPECT_EQ(rig.fade->script(), nullptr);  // no owner before the first entry
    Enter(rig.host, *rig.fade);
    rig.fade->Reset();
    EXPECT_EQ(rig.fade->script(), own);
}

}  // namespace
