/*
 * Checks that a state played by name starts at its beginning, and that an unknown name is reported
 * as a warning.
 */
#include "QvTools/Common/Animation/QvAnimatorPlayer.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "QvTools/Common/Animation/AnimatorTest.h"

class QvAnimatorPlayer : public AnimatorTest {};

TEST_F(QvAnimatorPlayer, PlaysAStateFromTheStartAndWarnsOfAMissingOne) {
    auto* player = go->AddComponent<QvTool::QvAnimatorPlayer>();
    Frames(1);
    Engine::Debug::ScopedCapture log;
    player->Play("Nope");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Don't find state name to : Nope"));
    player->Play("Loop");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    // No frame runs after Play, so the time is still exactly zero.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}
