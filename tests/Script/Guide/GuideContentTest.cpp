// The tutorial's authored content as the code asks for it: the five levels, the root template and its
// graphs, and the four tutorial sounds.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Fsm/Core/Graph/FsmGraph.h"
#include "QvTools/QvToolsTest.h"
#include "Script/Game/ContentChecks.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/Guide/GuideCtrl.h"

using GuideContentTest = QvToolsTest;

// Loads the real tutorial assets and compares them with the values the tutorial relies on.
// Changing a level's size, goal or step limit means changing the tables here too.
TEST_F(GuideContentTest, TheRootHoldsFiveLevelModeLevelsOfGrowingSize) {
    RuloContent::RealAssets assets;
    // Capturing starts before the first load, so an error logged by any load in the test is
    // counted at the end.
    Engine::Debug::ScopedCapture log;
    auto* root = Engine::Resources::Load<Engine::SceneObject>("Guide/GuideRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf()) << "the app root shows it";
    // The controller sits on a child named "Guide" and not on the root, so renaming that child
    // breaks the lookup.
    Engine::Transform* holder = root->transform()->Find("Guide");
    ASSERT_NE(holder, nullptr);
    auto* guide = holder->sceneObject()->GetComponent<Rulo::GuideCtrl>();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->levels.size(), 5u);
    // Both tables go by level index. The boards are square, so one size serves for rows and
    // columns.
    const int sizes[5] = {3, 3, 3, 5, 7};
    const int finish[5] = {1, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Rulo::SObj_RuloLevel* level = guide->levels[i].Get();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->row, sizes[i]);
        EXPECT_EQ(level->colume, sizes[i]);
        EXPECT_FALSE(level->isEndless);
        EXPECT_EQ(level->genernalNumbers, 0) << "no random pieces";
        EXPECT_EQ(level->limitStep, 1) << "the setup turn is step 0, the player's move step 1";
        EXPECT_TRUE(level->finishWithLessThanItems.enable);
        EXPECT_EQ(level->finishWithLessThanItems.value, finish[i]);
        // A level's name may contain neither a colon nor a comma.
        EXPECT_EQ(level->name.find_first_of(":,"), std::string::npos);
    }
    for (const char* graph : {"Fsm/Board/RuloCtrlGuide", "Fsm/Guide/GuideCtrl", "Fsm/Guide/GuideHand"})
        EXPECT_NE(Engine::Resources::Load<QvTool::Fsm::FsmGraph>(graph), nullptr) << graph;
    // A load can return an object and still log an error, which the null checks alone would miss.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(GuideContentTest, TheTutorialSoundsAreDistinctAndLoudEnough) {
    RuloContent::RealAssets assets;
    Engine::Debug::ScopedCapture log;
    // Only the names listed here are compared with each other, so a new tutorial sound has to be
    // added to be covered.
    const std::vector<std::string> names = {"confetti01", "confetti02", "guideDone", "guideFinish"};
    RuloContent::ExpectDistinctAudibleSounds(names, 0.2f, 1.5f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}
