/*
 * Checks that the component switches its animator to a named state after a random wait of one to
 * six seconds, once or repeatedly. The fixture builds a player on the inherited animated object,
 * and the tests then step frames and poll the layer's state.
 */
#include "QvTools/Common/Animation/AnimatorRandomWaitPlay.h"

#include <gtest/gtest.h>

#include "Engine/Time/Time.h"
#include "QvTools/Common/Animation/AnimatorTest.h"

class AnimatorRandomWaitPlay : public AnimatorTest {
protected:
    QvTool::AnimatorRandomWaitPlay* AddPlayer(bool repeat) {
        // The object stays inactive while the fields are filled in, so the component first becomes
        // active with its full setup.
        go->SetActive(false);
        auto* player = go->AddComponent<QvTool::AnimatorRandomWaitPlay>();
        player->animator = animator;
        player->stateName = "Loop";
        player->isRepeat = repeat;
        go->SetActive(true);
        return player;
    }
    bool Playing(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    /// Seconds of game time until the layer shows `state`; -1 when it does not within `limit` s.
    double SecondsUntil(const char* state, double limit) {
        const double start = Engine::Time::time;
        while (Engine::Time::time - start < limit) {
            Frames(1);
            if (Playing(state)) return Engine::Time::time - start;
        }
        return -1;
    }
};

TEST_F(AnimatorRandomWaitPlay, WithoutRepeatPlaysOnceAfterOneToSixSeconds) {
    AddPlayer(false);
    const double waited = SecondsUntil("Loop", 7);
    EXPECT_GE(waited, 1.0);
    // The state is polled once a frame, so a six second wait may be seen up to 1/60 s late.
    EXPECT_LE(waited, 6.0 + 1.0 / 60.0);

    animator->Play("Once", 0, 0);
    // Seven seconds outlasts the longest wait of six, so a second play would be noticed.
    EXPECT_EQ(SecondsUntil("Loop", 7), -1);
}

TEST_F(AnimatorRandomWaitPlay, RepeatsUntilDisabled) {
    QvTool::AnimatorRandomWaitPlay* player = AddPlayer(true);
    ASSERT_GT(SecondsUntil("Loop", 7), 0);
    animator->Play("Once", 0, 0);
    ASSERT_GT(SecondsUntil("Loop", 7), 0);

    player->SetEnabled(false);
    animator->Play("Once", 0, 0);
    EXPECT_EQ(SecondsUntil("Loop", 7), -1);
}
