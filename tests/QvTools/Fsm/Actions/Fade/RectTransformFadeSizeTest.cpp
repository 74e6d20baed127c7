/*
 * Drives a size fade through its three modes and checks the target halfway and at the end. Each
 * pass builds its own host and rectangle and destroys both, so no state carries over to the next
 * mode.
 */
#include "QvTools/Fsm/Actions/Fade/RectTransformFadeSize.h"

#include <gtest/gtest.h>

#include "Engine/UI/RectTransform.h"
#include "QvTools/Fsm/Actions/Fade/FadeTest.h"

using QvTool::Fsm::FsmComponent;
using QvTool::Fsm::Actions::FromType;
using QvTool::Fsm::Actions::RectTransformFadeSize;
using Mode = RectTransformFadeSize::Mode;

namespace {

class RectTransformFadeSizeTest : public FadeTest {};

// Fading (100, 50) to (300, 200) on a target of 120 x 80: each mode writes its sides of the faded
// value and keeps the other side of the target.
TEST_F(RectTransformFadeSizeTest, ModeChoosesTheSidesWritten) {
    // `half` is the size at progress 0.5. The faded value is then ((100 + 300) / 2, (50 + 200) /
    // 2) = (200, 125), so Width gives (200, 80) and Height gives (120, 125).
    struct Case {
        Mode mode;
        Engine::Vector2 half;
        Engine::Vector2 end;
    };
    for (const Case c : {Case{Mode::Size, {200, 125}, {300, 200}}, Case{Mode::Width, {200, 80}, {300, 80}},
                         Case{Mode::Height, {120, 125}, {120, 200}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        QvFsm* host = Host();
        auto* rect = Engine::SceneObject::Create("Bar")->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({120, 80});
        auto& fade = State(host, "Fade").AddAction<RectTransformFadeSize>();
        fade.fsmScript = FsmComponent<Engine::RectTransform>(rect);
        fade.mode = c.mode;
        // With Const the fade starts from fromValue; the target's own 120 x 80 shows up only in
        // the side a mode leaves alone.
        fade.fromType = FromType::Const;
        fade.fromValue = Engine::Vector2(100, 50);
        fade.toValue = Engine::Vector2(300, 200);
        // One second is four steps of 0.25 s, so a frame falls exactly on the halfway point.
        fade.time = 1.0f;
        Enter(host, fade);
        while (!fade.delayIsDone || Now() - fade.timerFade.startTime < 0.5f) Frames(1, kStep);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.half.x);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.half.y);
        while (!fade.finished) Frames(1, kStep);
        EXPECT_EQ(rect->sizeDelta(), c.end);
        Engine::DestroyImmediate(host->sceneObject());
        Engine::DestroyImmediate(rect->sceneObject());
    }
}

}  // namespace
