/*
 * Puts three toggles in one group and checks which are on as they are switched, refused or
 * removed. The group acts on its members when one changes and at its own start, so the tests run a
 * frame before relying on a toggle being on. Listeners write to one shared log, which shows the
 * order of changes across toggles.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;

namespace {

class ToggleGroupTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        group = MakeRect("Group", {0, 0}, {300, 100})->sceneObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Toggle* t = MakeRect("T" + std::to_string(i), {100.0f * i, 0}, {40, 40})->sceneObject()->AddComponent<Toggle>();
            t->SetGroup(group);
            // Logs the index and the new state, so "2+" means toggle 2 went on.
            t->onValueChanged.AddListener([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, StartTurnsTheFirstOnAndOnlyOneStaysOn) {
    Frames(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    // Forgets what the start itself raised.
    log.clear();

    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
}

TEST_F(ToggleGroupTest, LastOneOnStaysOnUnlessSwitchOffIsAllowed) {
    Frames(1);
    toggles[0]->SetIsOn(false);
    // The group refuses to be left with none on.
    EXPECT_TRUE(toggles[0]->isOn());

    group->allowSwitchOff = true;
    toggles[0]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, LeavingTheGroupFreesTheToggle) {
    Frames(1);
    // Toggle 0 was the one on, so its leaving makes the group turn on toggle 1.
    toggles[0]->SetGroup(nullptr);
    // The group keeps one on among those left.
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{toggles[1], toggles[2]}));
    EXPECT_TRUE(toggles[1]->isOn());
    toggles[0]->SetIsOn(false);
    EXPECT_FALSE(toggles[0]->isOn());
}

}  // namespace
