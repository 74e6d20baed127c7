/*
 * Checks a single toggle: clicks flip it, its graphic shows the state through the alpha of its
 * tint, and changes reach listeners unless made silently. The fixture turns the fade off so the
 * alpha jumps at once; the fade test turns it back on and steps frames.
 */
#include <gtest/gtest.h>

#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;

namespace {

class ToggleTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RectTransform* rect = MakeRect("Toggle", {50, 50}, {40, 40});
        RectTransform* check = MakeRect("Check", {0, 0}, {20, 20}, rect);
        checkmark = check->sceneObject()->AddComponent<Image>();
        toggle = rect->sceneObject()->AddComponent<Toggle>();
        toggle->graphic = checkmark;
        toggle->toggleTransition = Toggle::ToggleTransition::None;
        toggle->onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
    }

    Image* checkmark = nullptr;
    Toggle* toggle = nullptr;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheck) {
    PointerEventData pointer = Pointer({50, 50});
    Send(toggle, pointer, &IPointerClickHandler::OnPointerClick);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(checkmark->tint().a, 1.0f);
    Send(toggle, pointer, &IPointerClickHandler::OnPointerClick);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(checkmark->tint().a, 0.0f);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // The two clicks left it off, so a click that got through would turn it on.
    toggle->SetInteractable(false);
    Send(toggle, pointer, &IPointerClickHandler::OnPointerClick);
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(ToggleTest, WithoutNotifyAndUnchangedRaiseNothing) {
    toggle->SetIsOnWithoutNotify(true);
    // Already on from the silent call, so this changes nothing and stays quiet.
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, FadeRunsOnUnscaledTime) {
    toggle->toggleTransition = Toggle::ToggleTransition::Fade;
    checkmark->SetTint(Color(1, 1, 1, 0));  // hidden, as the toggle shows it when off
    // Scaled time stands still, so the fade can advance on unscaled time alone.
    Time::timeScale = 0.0f;
    toggle->SetIsOn(true);
    Frames(3);
    // Three frames are half of the fade, and three more finish it.
    EXPECT_NEAR(checkmark->tint().a, 0.5f, 1e-4f);
    Frames(3);
    EXPECT_EQ(checkmark->tint().a, 1.0f);
    // The scale is static and would outlive this test.
    Time::timeScale = 1.0f;
}

}  // namespace
