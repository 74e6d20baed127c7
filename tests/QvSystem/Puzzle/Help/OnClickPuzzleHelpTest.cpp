/*
 * Checks the help button of a puzzle: Init gives it the content, a click opens a popup from a
 * template and places a copy of that content inside, and CheckAndClose takes the popup down again.
 * The tests watch the window stack for what is open and the error log for a button left without
 * content. Init comes before any click, since the content decides whether the button is visible
 * and usable.
 */
#include "QvSystem/Puzzle/Help/OnClickPuzzleHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QvSystem/Puzzle/Help/PuzzleHelpPanel.h"
#include "QvSystem/Puzzle/TapOpenPanelTest.h"
#include "QvTools/Common/Platform/PlatformUtils.h"

using QvPuzzle::PuzzleHelpPanel;
using Names = std::vector<std::string>;

namespace {

// Expected from both Init and TryClickHelp when there is no content.
constexpr const char* kNoContent = "Puzzle Error - 设置了引导按钮，但是没有设置对应的引导内容";

class OnClickPuzzleHelp : public TapOpenPanelTest {
protected:
    void SetUp() override {
        TapOpenPanelTest::SetUp();
        MakeStack();
        Frames(1);
        // The button gets its root and its template here, but not the content; each test passes
        // that to Init or leaves it out.
        button = Engine::SceneObject::Create("HelpButton")->AddComponent<QvPuzzle::OnClickPuzzleHelp>();
        button->goParent = Engine::SceneObject::Create("HelpRoot");
        button->panelTemplate = HelpTemplate("Help");
        tips = Engine::SceneObject::Create("Tips");
    }

    /// An inactive help popup template `name` with a "Content" child as its content parent.
    static PuzzleHelpPanel* HelpTemplate(const std::string& name) {
        auto* help = WindowTemplate<PuzzleHelpPanel>(name);
        Engine::SceneObject* content = Engine::SceneObject::Create("Content");
        content->transform()->SetParent(help->transform());
        help->contentParent = content;
        return help;
    }

    QvPuzzle::OnClickPuzzleHelp* button = nullptr;
    Engine::SceneObject* tips = nullptr;
};

TEST_F(OnClickPuzzleHelp, ButtonWithoutContentLogsStaysHiddenAndOpensNothing) {
    button->Init(nullptr);
    EXPECT_TRUE(Logged(kNoContent));
    EXPECT_FALSE(button->sceneObject()->activeSelf());
    // Clears the message from Init so that the next check proves the click logs one itself.
    errors.clear();
    EXPECT_FALSE(button->TryClickHelp());
    EXPECT_TRUE(Logged(kNoContent));
    button->Show();
    EXPECT_TRUE(button->goParent->activeSelf());  // untouched: Show needs content
    // Hide works without content but Show does not, so the root stays off after this pair.
    button->Hide();
    button->Show();
    EXPECT_FALSE(button->goParent->activeSelf());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(OnClickPuzzleHelp, ClickOpensTheHelpPopupWithTheContentKeptAcrossReopens) {
    button->Init(tips);
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    ASSERT_TRUE(button->TryClickHelp());
    EXPECT_EQ(Stack(), Names{"Help(Clone)"});
    EXPECT_TRUE(PuzzleHelpPanel::IsShowing());
    ASSERT_TRUE(button->CurPanel);
    // Held across the close to show that the content object survives it: the reference must still
    // be valid after reopening and name the same object, not a second copy.
    Engine::Ref<Engine::SceneObject> content = button->CurPanel->curContent;
    ASSERT_TRUE(content);
    EXPECT_EQ(content->name, "Tips(Clone)");
    EXPECT_EQ(content->transform()->parent(), button->CurPanel->contentParent->transform());

    button->CheckAndClose();
    // The stack is checked one frame after the request to close.
    Frames(1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(PuzzleHelpPanel::IsShowing());

    ASSERT_TRUE(button->TryClickHelp());
    EXPECT_TRUE(content);
    EXPECT_EQ(button->CurPanel->curContent, content);
}

TEST_F(OnClickPuzzleHelp, CheckAndCloseLeavesAnotherCurrentWindowOpen) {
    button->Init(tips);
    button->TryClickHelp();
    auto* other = WindowTemplate<QvTool::UIPopupWindowPanel>("Other");
    // Other is now the current window and Help lies below it, so CheckAndClose must not touch the
    // stack; closing the current window blindly would take Other away.
    QvTool::UIPopupWindowCtrl::OpenDialogByTemplate(other->sceneObject());
    button->CheckAndClose();
    Frames(1);
    EXPECT_EQ(Stack(), (Names{"Help(Clone)", "Other(Clone)"}));
}

TEST_F(OnClickPuzzleHelp, InactiveOrDisabledButtonOpensNothing) {
    button->Init(tips);
    // The component's enabled flag and the object's active flag are tried one at a time, since
    // either alone must block the click.
    button->SetEnabled(false);
    EXPECT_FALSE(button->TryClickHelp());
    button->SetEnabled(true);
    button->sceneObject()->SetActive(false);
    EXPECT_FALSE(button->TryClickHelp());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(OnClickPuzzleHelp, DesktopOverrideReplacesThePhoneTemplateOffPhones) {
    PuzzleHelpPanel* phone = button->panelTemplate.Get();
    PuzzleHelpPanel* pc = HelpTemplate("HelpPC");
    struct Case {
        QvTool::PlatformType platform;
        bool withOverride;
        PuzzleHelpPanel* expected;
    };
    // The override wins only when it is set and the platform is not a phone. On PC without an
    // override the phone template is the fallback.
    for (const Case c : {Case{QvTool::PlatformType::Mobiles, true, phone}, Case{QvTool::PlatformType::PC, true, pc},
                         Case{QvTool::PlatformType::PC, false, phone}}) {
        // Sets the platform by hand and marks it as initialised, so the result does not depend on
        // the machine running the tests.
        QvTool::PlatformUtils::mType = c.platform;
        QvTool::PlatformUtils::isInit = true;
        button->overrideTemplatePC = c.withOverride ? pc : nullptr;
        EXPECT_EQ(button->GetTemplate(), c.expected);
    }
}

}  // namespace
