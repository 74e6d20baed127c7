/*
 * Loads a complete state machine from a graph file and lets its "Fade" state act on a small object
 * tree built in the load callback. The test first stops midway to compare one fade with its
 * expected line, then steps on until the machine reaches "Done" and compares the end values.
 * Reaching "Done" therefore depends on the fades finishing within the frame limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Fsm/Actions/Fade/GraphicFadeAlpha.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/FsmGraphTest.h"

namespace {

class FadeActionTypesTest : public FsmGraphTest {
protected:
    static float Now() { return Engine::Time::time; }
};

// Every fade action of the family, read from one graph file, runs in one parallel state and
// leaves each target at its end value.
TEST_F(FadeActionTypesTest, FamilyRunsFromAGraphFile) {
    // Capturing starts before the load, so errors logged while the graph is read count in the
    // final checks too.
    Engine::Debug::ScopedCapture log;
    Engine::CanvasGroup* panel = nullptr;
    Engine::Image* icon = nullptr;
    Engine::SpriteRenderer *glow = nullptr, *tint = nullptr, *rowA = nullptr, *rowB = nullptr;
    Engine::RectTransform* bar = nullptr;
    QvTool::Fsm::QvFsm* host = LoadGraph("Fsm/Fade/Family", "Host", [&](Engine::SceneObject& root) {
        panel = AddChild(root, "Panel")->AddComponent<Engine::CanvasGroup>();
        icon = AddChild(root, "Icon")->AddComponent<Engine::Image>();
        icon->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        glow = AddChild(root, "Glow")->AddComponent<Engine::SpriteRenderer>();
        tint = AddChild(root, "Tint")->AddComponent<Engine::SpriteRenderer>();
        bar = AddChild(root, "Bar")->AddComponent<Engine::RectTransform>();
        bar->SetSizeDelta({120, 80});
        Engine::SceneObject* row = AddChild(root, "Row");
        rowA = AddChild(*row, "A")->AddComponent<Engine::SpriteRenderer>();
        rowB = AddChild(*row, "B")->AddComponent<Engine::SpriteRenderer>();
    });
    ASSERT_NE(host, nullptr);
    QvTool::Fsm::FsmState* fade = host->GetFsm().GetState("Fade");
    ASSERT_NE(fade, nullptr);
    // The count is asserted first because the graphic fade is picked by its index, 1, further
    // down.
    ASSERT_EQ(fade->actions.size(), 6u);

    // The test assets hold no curve asset, so the eased graphic fade runs linearly.
    const auto* graphicFade = dynamic_cast<const QvTool::Fsm::Actions::GraphicFadeAlpha*>(fade->actions[1].get());
    ASSERT_NE(graphicFade, nullptr);
    while (!graphicFade->delayIsDone || Now() - graphicFade->timerFade.startTime < 0.5f) Frames(1, 0.05);
    // The icon goes from alpha 1 to 0.5 over one second, so 0.5 s into the fade about 0.75 is
    // expected. Time is counted from the fade timer, which leaves the delay out.
    EXPECT_NEAR(icon->color().a, 1.0f - 0.5f * (Now() - graphicFade->timerFade.startTime), 1e-5f);

    // At most 300 steps of 0.05 s, or 15 s of game time, so a fade that never ends fails the next
    // check instead of hanging the test.
    for (int frame = 0; frame < 300 && host->GetFsm().ActiveState() != host->GetFsm().GetState("Done"); ++frame)
        Frames(1, 0.05);
    EXPECT_EQ(host->GetFsm().ActiveState(), host->GetFsm().GetState("Done"));
    EXPECT_EQ(panel->alpha, 0.0f);
    // Red, green and blue must still be those set at load, since this fade changes alpha alone.
    EXPECT_EQ(icon->color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(glow->color.a, 0.0f);
    EXPECT_EQ(tint->color, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(bar->sizeDelta(), Engine::Vector2(120, 200));
    EXPECT_EQ(rowA->color.a, 0.0f);
    EXPECT_EQ(rowB->color.a, 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

}  // namespace
