/*
 * Drives a dropdown through its whole cycle: choosing by code, opening by click, picking, and
 * closing without a pick. The fixture builds the template by hand, wires it to the dropdown and
 * records each change notice in a vector, so tests can tell a silent change from an announced one.
 * Clicks go straight to a component's handler, while key presses and the removal of the open list
 * are checked after a frame has run.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;

namespace {

/// A dropdown under a screen-sized root, with the usual template: Template / Viewport / Content /
/// Item (a Toggle) / Item Label.
class DropdownTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        root = MakeRect("Root", {400, 300}, {800, 600});
        RectTransform* rect = MakeRect("Dropdown", {0, 0}, {160, 30}, root);
        RectTransform* label = MakeRect("Label", {0, 0}, {150, 30}, rect);
        caption = label->sceneObject()->AddComponent<Text>();
        RectTransform* pattern = MakeRect("Template", {0, -90}, {160, 150}, rect);
        RectTransform* viewport = MakeRect("Viewport", {0, 0}, {160, 150}, pattern);
        // Content is 28 high and its item 20; the 8 left over must survive as a margin when the
        // list is filled.
        RectTransform* content = MakeRect("Content", {0, 61}, {160, 28}, viewport);
        RectTransform* item = MakeRect("Item", {0, 0}, {160, 20}, content);
        item->sceneObject()->AddComponent<Toggle>();
        RectTransform* itemLabel = MakeRect("Item Label", {0, 0}, {150, 20}, item);
        auto* itemText = itemLabel->sceneObject()->AddComponent<Text>();

        dropdown = rect->sceneObject()->AddComponent<Dropdown>();
        dropdown->template_ = pattern;
        dropdown->captionText = caption;
        dropdown->itemText = itemText;
        dropdown->AddOptions({"Low", "Medium", "High"});
        // The listener is added after the options, so the record starts with changes made by the
        // tests.
        dropdown->onValueChanged.AddListener([this](int v) { picked.push_back(v); });
    }
    // The open list is looked up under the root, not under the dropdown; null means there is none.
    SceneObject* List() const {
        Transform* t = root->Find("Dropdown List");
        return t ? t->sceneObject() : nullptr;
    }
    // Needs an open list, since the result of List() is used without a null check.
    std::vector<Toggle*> Items() const { return List()->GetComponentsInChildren<Toggle>(); }
    // The target is given directly, so the pointer position (0, 0) does not decide what is hit.
    void Click(Component* target) {
        PointerEventData pointer = Pointer({0, 0});
        Send(target, pointer, &IPointerClickHandler::OnPointerClick);
    }

    RectTransform* root = nullptr;
    Text* caption = nullptr;
    Dropdown* dropdown = nullptr;
    std::vector<int> picked;
};

TEST_F(DropdownTest, CaptionShowsTheChosenOption) {
    EXPECT_EQ(caption->text(), "Low");
    dropdown->SetValue(7);  // clamped to the last option
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    EXPECT_EQ(picked, (std::vector<int>{2}));

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    // Clearing puts the value back from 2 to 0 without a notice, so the earlier entry is still the
    // only one.
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(DropdownTest, ClickOpensAListMadeFromTheTemplate) {
    dropdown->SetValue(1);
    Click(dropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(List()->activeInHierarchy());
    // The list is a separate object; the template it came from stays inactive.
    EXPECT_FALSE(dropdown->template_->sceneObject()->activeSelf());

    const std::vector<Toggle*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    const char* labels[] = {"Low", "Medium", "High"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->GetComponentInChildren<Text>()->text(), labels[i]);
        EXPECT_EQ(items[i]->isOn(), i == 1);
        // Items are 20 high and stack downwards: y is 0, -20 and -40.
        EXPECT_FLOAT_EQ(items[i]->rectTransform()->anchoredPosition().y, -20.0f * i);
    }
    auto* content = static_cast<RectTransform*>(items[0]->transform()->parent());
    EXPECT_FLOAT_EQ(content->rect().height, 3 * 20.0f + 8.0f);
}

TEST_F(DropdownTest, PickingAnItemSetsTheValueAndCloses) {
    Click(dropdown);
    Click(Items()[2]);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "High");
    EXPECT_FALSE(dropdown->IsExpanded());
    // The dropdown reports closed at once, but the list and its blocker are looked for after one
    // frame, which gives their removal time to happen.
    Frames(1);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(root->Find("Blocker"), nullptr);
}

TEST_F(DropdownTest, EscapeOrAClickOutsideCloses) {
    Click(dropdown);
    Input::QueueKey(KeyCode::Escape, true);
    // The release is queued too, so Escape does not stay held for the rest of the test.
    Input::QueueKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());

    Click(dropdown);
    // The blocker is a button under the root that takes clicks outside the list.
    Click(root->Find("Blocker")->sceneObject()->GetComponent<Button>());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(picked.empty());
}

TEST_F(DropdownTest, TemplateWithoutItemIsAnError) {
    // The template is inactive, so the search has to include inactive objects. Removing the Toggle
    // alone leaves the Item object in place.
    Toggle* item = dropdown->template_->sceneObject()->GetComponentInChildren<Toggle>(true);
    DestroyImmediate(item);
    Debug::ScopedCapture log;
    Click(dropdown);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(log.Contains(LogType::Error, "Dropdown 'Dropdown'"));
}

}  // namespace
