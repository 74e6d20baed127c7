/*
 * Checks the frame rate counter, the text that shows it, and the analysis that measures the scene
 * with one child switched off at a time. Frames advances the clock by a fixed step, so the
 * expected figures follow from frame counts and not from the speed of the machine. The counter
 * publishes through a static event, which the first fixture records; the analysis keeps its
 * results per child until it is begun again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Text.h"
#include "QvTools/Common/Debug/FPSAnalytics.h"
#include "QvTools/Common/Debug/FPSBehaviour.h"
#include "QvTools/Common/Debug/FPSTextViewer.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;
using QvTool::FPSBehaviour;

namespace {

class FPSBehaviourTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        token = FPSBehaviour::eventOnCurrentFPS.Add([this](int fps) { figures.push_back(fps); });
    }
    void TearDown() override {
        // The event is static and the handler captures this fixture, so it must be removed before
        // the fixture goes away.
        FPSBehaviour::eventOnCurrentFPS.Remove(token);
        QvToolsTest::TearDown();
    }

    Engine::EventToken token = 0;
    std::vector<int> figures;
};

// Frames of 1/64 s keep the virtual clock exact.
constexpr double kFrame = 1.0 / 64.0;

TEST_F(FPSBehaviourTest, ThirtyTwoFramesInAHalfSecondGiveSixtyFour) {
    FPSBehaviour::Load();
    // It starts in frame 1, at 1/64 s: the first period ends in frame 34, which it counts too.
    Frames(65, kFrame);
    // 34 frames in the half-second period give 34 * 2 = 68. The next period ends in frame 66 and
    // counts 32 frames, hence 64.
    EXPECT_EQ(figures, std::vector<int>{68});
    Frames(1, kFrame);
    EXPECT_EQ(figures, (std::vector<int>{68, 64}));
    EXPECT_EQ(FPSBehaviour::CurrentFps(), 64);
}

TEST_F(FPSBehaviourTest, RegainingTheFocusRestartsTheSchedule) {
    FPSBehaviour::Load();
    Frames(20, kFrame);
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    // Without the restart a figure would arrive in frame 34, the 14th of these 32.
    Frames(32, kFrame);
    EXPECT_TRUE(figures.empty()) << "half a second from the focus, not from the start";
    Frames(1, kFrame);
    EXPECT_EQ(figures.size(), 1u);
}

TEST_F(FPSBehaviourTest, TheViewerShowsTheFigureOnTheTextItAdds) {
    auto* viewer = SceneObject::Create("Fps")->AddComponent<QvTool::FPSTextViewer>();
    // Enough frames for at least one figure to arrive, which figures.back() below depends on.
    Frames(40);
    auto* text = viewer->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), std::to_string(figures.back()) + " FPS");
}

class FPSAnalyticsTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        root = SceneObject::Create("Scene parts");
        analytics = root->AddComponent<QvTool::FPSAnalytics>();
        for (const char* name : {"Sky", "Sea", "Land"}) {
            SceneObject* child = SceneObject::Create(name);
            child->transform()->SetParent(root->transform());
            children.push_back(child);
        }
    }

    SceneObject* root = nullptr;
    QvTool::FPSAnalytics* analytics = nullptr;
    std::vector<SceneObject*> children;
};

TEST_F(FPSAnalyticsTest, MeasuresEachActiveChildSwitchedOffAndRaisesAShortMeasurement) {
    // An inactive child is skipped: it gets no result and is not switched on afterwards.
    children[1]->SetActive(false);
    analytics->distanceTime = 0.2f;
    analytics->Begin();
    EXPECT_EQ(analytics->distanceTime, 1);
    EXPECT_EQ(analytics->log(), "loading ....");
    EXPECT_FALSE(children[0]->activeSelf());
    // The raised one-second measurement of the first child ends within these two seconds, and the
    // analysis has moved on to the third.
    Frames(60 * 2);
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_FALSE(children[2]->activeSelf());
    Frames(60 * 2);
    EXPECT_EQ(analytics->log(), "Analytics Done!");
    ASSERT_EQ(analytics->dictAna.size(), 2u);
    ASSERT_NE(analytics->Result(children[0]), nullptr);
    EXPECT_NEAR(*analytics->Result(children[0]), 60, 2);
    EXPECT_EQ(analytics->Result(children[1]), nullptr);
    EXPECT_NE(analytics->Result(children[2]), nullptr);
    EXPECT_TRUE(children[2]->activeSelf());

    analytics->Begin();
    EXPECT_TRUE(analytics->dictAna.empty()) << "a new analysis starts from nothing";
}

TEST_F(FPSAnalyticsTest, StopAndARestartSwitchTheMeasuredChildBackOn) {
    analytics->Begin();
    Frames(10);
    ASSERT_FALSE(children[0]->activeSelf());
    // Beginning again while a child is being measured restores it and starts over with the first,
    // so the second is still on.
    analytics->Begin();
    EXPECT_FALSE(children[0]->activeSelf()) << "measured again from the start";
    EXPECT_TRUE(children[1]->activeSelf());
    Frames(10);
    analytics->Stop();
    EXPECT_TRUE(children[0]->activeSelf());
    // Runs well past the stop to show that no measurement resumes and no result is stored.
    Frames(60 * 8);
    for (SceneObject* child : children) EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(analytics->dictAna.empty());
}

}  // namespace
