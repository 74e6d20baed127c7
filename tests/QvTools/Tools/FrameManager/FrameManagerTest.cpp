/*
 * Checks how the frame rate and the render interval are chosen. The manager keeps the entered
 * settings in order, applies the latest one still entered and returns to its default when none is
 * left. Both results land in engine-wide statics, which the tests read directly. Further tests
 * cover the direct setters with their limits, the state while the manager is disabled or gone, and
 * the on-screen readout with its buttons.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/LogLines.h"
#include "Engine/Platform/Application.h"
#include "Engine/Time/OnDemandRendering.h"
#include "Engine/UI/Text.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/FrameManager/FrameDebug.h"
#include "QvTools/Tools/FrameManager/FrameManager.h"
#include "QvTools/Tools/FrameManager/FrameSetter.h"

using Engine::Application;
using Engine::OnDemandRendering;
using Engine::SceneObject;
using QvTool::FrameManager;

namespace {

class FrameManagerTest : public QvToolsTest, protected LogLines {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        // The interval is static and outlives a test, so it is set to 1 here and again in
        // TearDown.
        OnDemandRendering::renderFrameInterval = 1;
        Listen();
        SceneObject* object = SceneObject::Create("Frames");
        object->SetActive(false);
        manager = object->AddComponent<FrameManager>();
        // Each entry holds a name, a rate and an interval. The second A is a trap: a lookup has to
        // stop at the first match, so A must give 40 and not 99.
        manager->qualitySettings = {{"A", 40, 1}, {"B", 50, 2}, {"A", 99, 9}};
        object->SetActive(true);
        // Lets the manager start, so that the default is already applied when a test begins.
        Frames(1);
    }
    void TearDown() override {
        StopListening();
        OnDemandRendering::renderFrameInterval = 1;
        QvToolsTest::TearDown();
    }

    FrameManager* manager = nullptr;
};

TEST_F(FrameManagerTest, StartingAppliesTheDefault) {
    // Compares addresses: the manager must point at its own default setting, not at an equal copy.
    EXPECT_EQ(manager->curApplySetting(), &manager->defaultSetting);
    EXPECT_EQ(Application::targetFrameRate, 30);
    EXPECT_EQ(OnDemandRendering::renderFrameInterval, 1);
}

TEST_F(FrameManagerTest, TheMostRecentlyEnteredSettingStillEnteredApplies) {
    struct Step {
        bool enter;
        const char* name;
        int expectedRate;
    };
    // Each step gives the rate expected after it. In the third case A is entered again while B is
    // on top: it moves up instead of being listed twice, so leaving A once gives B's 50 and
    // leaving B the default 30. The fourth case leaves settings that were not entered, which must
    // change nothing.
    const std::vector<std::vector<Step>> cases = {
        {{true, "A", 40}, {true, "B", 50}, {false, "B", 40}, {false, "A", 30}},
        {{true, "A", 40}, {true, "B", 50}, {false, "A", 50}, {false, "B", 30}},
        {{true, "A", 40}, {true, "B", 50}, {true, "A", 40}, {false, "A", 50}, {false, "B", 30}},
        {{false, "B", 30}, {true, "B", 50}, {false, "A", 50}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const Step& step : cases[i]) {
            if (step.enter) FrameManager::EnterSetting(step.name);
            else FrameManager::ExitSetting(step.name);
            EXPECT_EQ(Application::targetFrameRate, step.expectedRate) << "case " << i << (step.enter ? " enter " : " exit ") << step.name;
        }
        // Only the last case ends with B still entered. For the others this is one more exit
        // without an entry, and each case starts from an empty list.
        FrameManager::ExitSetting("B");
        EXPECT_TRUE(manager->enteredSettings().empty());
        EXPECT_EQ(Application::targetFrameRate, 30);
    }
    EXPECT_EQ(OnDemandRendering::renderFrameInterval, 1);
    // Leaving a known setting that is not entered is no error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameManagerTest, AnUnknownSettingLogsAndChangesNothing) {
    FrameManager::EnterSetting("A");
    FrameManager::EnterSetting("Z");
    EXPECT_EQ(errors, std::vector<std::string>{"Don't found setting name of Z"});
    EXPECT_EQ(Application::targetFrameRate, 40);
    EXPECT_EQ(manager->enteredSettings().size(), 1u);
}

TEST_F(FrameManagerTest, TheDirectSettersClamp) {
    struct Case {
        int rate, expectedRate, interval, expectedInterval;
    };
    // The rate is held within 1 to 120 and the interval within 0 to 10, so 500 becomes 120 and -3
    // becomes 0, while 60 and 3 pass unchanged.
    for (const Case& c : {Case{0, 1, -3, 0}, Case{500, 120, 30, 10}, Case{1, 1, 3, 3}, Case{60, 60, 0, 0}}) {
        FrameManager::SetTargetFrameRate(c.rate);
        FrameManager::SetRenderFrameInterval(c.interval);
        EXPECT_EQ(Application::targetFrameRate, c.expectedRate) << c.rate;
        EXPECT_EQ(OnDemandRendering::renderFrameInterval, c.expectedInterval) << c.interval;
    }
}

TEST_F(FrameManagerTest, DisabledThroughTheSetterTheTargetIsTheSettersAndTheStackIsFrozen) {
    auto* setter = SceneObject::Create("Setter")->AddComponent<QvTool::FrameSetter>();
    setter->SetEnableFrameManager(false);
    EXPECT_FALSE(manager->enabled());
    EXPECT_EQ(Application::targetFrameRate, 60);
    // Calls made while disabled are dropped, not kept for later: the rate stays at the 60 that
    // came with the setter, and A does not turn up after the manager is enabled again.
    FrameManager::EnterSetting("A");
    FrameManager::SetTargetFrameRate(10);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_TRUE(manager->enteredSettings().empty());

    setter->SetEnableFrameManager(true);
    FrameManager::EnterSetting("B");
    EXPECT_EQ(Application::targetFrameRate, 50);
    EXPECT_EQ(OnDemandRendering::renderFrameInterval, 2);
}

TEST_F(FrameManagerTest, WithoutAManagerTheStaticsDoNothing) {
    Engine::DestroyImmediate(manager->sceneObject());
    // Differs from the default and from each rate used here, so any write by the calls below would
    // show. Not even the unknown name Z is logged.
    Application::targetFrameRate = 45;
    FrameManager::SetTargetFrameRate(10);
    FrameManager::EnterSetting("Z");
    FrameManager::SetEnableFrame(true);
    EXPECT_EQ(Application::targetFrameRate, 45);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameManagerTest, TheReadoutShowsTheEffectiveRateAndTheButtonsStayInRange) {
    auto* text = SceneObject::Create("Readout")->AddComponent<Engine::Text>();
    auto* debug = text->sceneObject()->AddComponent<QvTool::FrameDebug>();
    debug->textInfo = text;
    struct Case {
        int rate, interval;
        const char* expected;
    };
    // The number in brackets is the rate divided by the interval, 60 / 3 = 20. An interval of 0
    // shows the full rate instead of dividing by zero.
    for (const Case& c : {Case{60, 3, "TargetFrameRate:60\nRenderInterval:3(20)"}, Case{60, 1, "TargetFrameRate:60\nRenderInterval:1(60)"},
                          Case{30, 0, "TargetFrameRate:30\nRenderInterval:0(30)"}}) {
        Application::targetFrameRate = c.rate;
        OnDemandRendering::renderFrameInterval = c.interval;
        Frames(1);
        EXPECT_EQ(text->text(), c.expected);
    }
    // The buttons have to stop at the same limits of 120 and 1 as the direct setter.
    Application::targetFrameRate = 120;
    debug->AddTargetFrame();
    EXPECT_EQ(Application::targetFrameRate, 120);
    Application::targetFrameRate = 1;
    debug->SubTargetFrame();
    EXPECT_EQ(Application::targetFrameRate, 1);
    // A higher render level means a smaller interval, so adding at 0 has nowhere to go and
    // subtracting raises the interval to 1.
    OnDemandRendering::renderFrameInterval = 0;
    debug->AddRenderLevel();
    EXPECT_EQ(OnDemandRendering::renderFrameInterval, 0);
    debug->SubRenderLevel();
    EXPECT_EQ(OnDemandRendering::renderFrameInterval, 1);
}

}  // namespace
