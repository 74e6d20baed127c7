/*
 * Covers a help panel that puts a clone of the given content under its content parent. Asking for
 * the same content again keeps the clone, while different content replaces it. A separate test
 * follows the static showing query as the panel's scene object is activated and deactivated.
 */
#include "QvSystem/Puzzle/Help/PuzzleHelpPanel.h"

#include <gtest/gtest.h>

#include "QvSystem/Puzzle/TapOpenPanelTest.h"

using HelpPanel = QvPuzzle::PuzzleHelpPanel;

namespace {

using PuzzleHelpPanel = TapOpenPanelTest;

TEST_F(PuzzleHelpPanel, NewContentReplacesTheOldAtOnceTheSameContentIsKept) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Help");
    auto* help = object->AddComponent<HelpPanel>();
    help->contentParent = Engine::SceneObject::Create("Content");
    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    Engine::SceneObject* b = Engine::SceneObject::Create("B");

    help->Show(a);
    Engine::Ref<Engine::SceneObject> first = help->curContent;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "A(Clone)");
    help->Show(a);
    EXPECT_EQ(help->curContent, first);

    help->Show(b);
    // The reference taken before the switch now tests false, so the old clone is already gone when
    // Show returns and no frame has to pass in between.
    EXPECT_FALSE(first);
    ASSERT_TRUE(help->curContent);
    EXPECT_EQ(help->curContent->name, "B(Clone)");
    EXPECT_EQ(help->curContent->transform()->parent(), help->contentParent->transform());
}

TEST_F(PuzzleHelpPanel, IsShowingFollowsEnableAndDisable) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Help");
    object->AddComponent<HelpPanel>();
    EXPECT_TRUE(HelpPanel::IsShowing());
    object->SetActive(false);
    EXPECT_FALSE(HelpPanel::IsShowing());
}

}  // namespace
