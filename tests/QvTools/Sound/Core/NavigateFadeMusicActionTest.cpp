/*
 * Checks that a navigation fade action adds one entry to the manager's music stack when played
 * forward and removes it when played backward. A repeat in the same direction returns false and
 * leaves the stack alone.
 */
#include "QvTools/Sound/Core/NavigateFadeMusicAction.h"

#include <gtest/gtest.h>

#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::NavigateFadeMusicAction;
using QvTool::SoundManager;

class NavigateFadeMusicActionTest : public SoundTest {};

TEST_F(NavigateFadeMusicActionTest, EachDirectionAppliesOnce) {
    SoundManager* m = MakeManager();
    NavigateFadeMusicAction action = NavigateFadeMusicAction::Default();
    action.fadeTime = 0.5f;
    action.percent = 0.25f;

    EXPECT_TRUE(action.PlayForward());
    EXPECT_FALSE(action.PlayForward());
    ASSERT_EQ(m->listNavigateMusicValue.size(), 1u);
    EXPECT_FLOAT_EQ(m->listNavigateMusicValue.back().percent, 0.25f);
    EXPECT_FLOAT_EQ(m->listNavigateMusicValue.back().fadeTime, 0.5f);
    // The target share changes in the call itself, before any frame of the 0.5 s fade.
    EXPECT_FLOAT_EQ(SoundManager::externalMusicPercent, 0.25f);

    EXPECT_TRUE(action.PlayBackward());
    EXPECT_FALSE(action.PlayBackward());
    EXPECT_TRUE(m->listNavigateMusicValue.empty());
    EXPECT_FLOAT_EQ(SoundManager::externalMusicPercent, 1.0f);
}
