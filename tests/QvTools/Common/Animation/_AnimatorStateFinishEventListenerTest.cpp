#include "QvTools/Common/Animation/_AnimatorStateFinishEventListener.h"

#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "QvTools/Common/Animation/AnimatorTest.h"
#include "QvTools/Common/Animation/_AnimatorClipFinishEventListener.h"

using QvTool::AnimatorStateEventListener;

class _AnimatorStateFinishEventListener : public AnimatorTest {
protected:
    /// Runs frames until the callback ran (at most `limit`); the callback records the state's
    /// normalized time then.
    std::function<void()> Recorder() {
        return [this] {
            ++calls;
            timeAtCall = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        };
    }
    void RunUntilCalled(int limit) {
        for (int i = 0; i < limit && calls == 0; ++i) Frames(1);
    }

    int calls = 0;
    float timeAtCall = -1.0f;
};

TEST_F(_AnimatorStateFinishEventListener, NonLoopingStateCallsBackInTheFrameItsTimeReachesOne) {
    animator->Play("Loop", 0, 0);
    AnimatorStateEventListener* listener = QvTool::_AnimatorStateFinishEventListener::Play(animator, "Once", 0, Recorder());
    ASSERT_NE(listener, nullptr);
    RunUntilCalled(120);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(timeAtCall, 1.0f);
    EXPECT_LT(timeAtCall, 1.0f + 1.5f / 60.0f);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(go->GetComponent<AnimatorStateEventListener>(), nullptr);
}

TEST_F(_AnimatorStateFinishEventListener, ReplacedStateCallsBackEarly) {
    QvTool::_AnimatorStateFinishEventListener::Play(animator, "Once", 0, Recorder());
    Frames(10);
    animator->Play("Loop", 0, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(_AnimatorStateFinishEventListener, LoopingStateCallsBackAfterOneFullLoop) {
    // Cross-fading into a loop that was not playing counts from 0.
    QvTool::_AnimatorStateFinishEventListener::CrossFade(animator, "Loop", 0.25f, Recorder(), 0);
    RunUntilCalled(200);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(timeAtCall, 1.0f, 2.0f / 60.0f);

    // Re-playing the running loop counts from where it stood when the wait began.
    calls = 0;
    animator->Play("Loop", 0, 0);
    Frames(30);
    QvTool::_AnimatorStateFinishEventListener::Play(animator, "Loop", 0, Recorder());
    RunUntilCalled(200);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(timeAtCall, 1.5f, 2.5f / 60.0f);
}

TEST_F(_AnimatorStateFinishEventListener, CurrentStateListenerFollowsWhatPlays) {
    animator->Play("Once", 0, 0.5f);
    QvTool::_AnimatorStateFinishEventListener::AddFinishEventToCurrentState(animator, Recorder(), 0);
    RunUntilCalled(120);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(timeAtCall, 1.0f);
    EXPECT_LT(timeAtCall, 1.0f + 1.5f / 60.0f);
}

TEST_F(_AnimatorStateFinishEventListener, MissingOrEmptyStateCallsBackAtOnce) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(QvTool::_AnimatorStateFinishEventListener::Play(animator, "Nope", 0, Recorder()), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Don't find stateName with Nope"));
    EXPECT_EQ(go->GetComponent<AnimatorStateEventListener>(), nullptr);

    // A state without clip has length 0: an info line, and the call back one end of frame later.
    QvTool::_AnimatorStateFinishEventListener::CrossFade(animator, "Empty", 0.0f, Recorder(), 0);
    Frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "current play state is null Empty,\ncrossFade True"));
}

TEST_F(_AnimatorStateFinishEventListener, DestroyingTheObjectDropsTheAction) {
    QvTool::_AnimatorStateFinishEventListener::Play(animator, "Once", 0, Recorder());
    Engine::Destroy(go);
    Frames(90);
    EXPECT_EQ(calls, 0);
}

// A clip listener on the same object learns of the clip's end through its end event; the state
// listener waits for its own test and is not called back by that event.
TEST_F(_AnimatorStateFinishEventListener, ClipEndEventOfAClipListenerBesideItDoesNotCallItBack) {
    std::vector<float> clipCalls, stateCalls;
    const auto at = [this](std::vector<float>& calls) {
        return [this, &calls] { calls.push_back(animator->GetCurrentAnimatorStateInfo(0).normalizedTime); };
    };
    animator->Play("Loop", 0, 0);
    ASSERT_NE(QvTool::_AnimatorClipFinishEventListener::QvAddFinishEventToCurrentState(animator, at(clipCalls), 0), nullptr);
    Frames(30);
    ASSERT_NE(QvTool::_AnimatorStateFinishEventListener::Play(animator, "Loop", 0, at(stateCalls)), nullptr);
    Frames(80);

    ASSERT_EQ(clipCalls.size(), 1u);
    EXPECT_NEAR(clipCalls[0], 1.0f, 2.0f / 60.0f);
    ASSERT_EQ(stateCalls.size(), 1u);
    EXPECT_NEAR(stateCalls[0], 1.5f, 2.5f / 60.0f);
}
