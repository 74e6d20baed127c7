/*
 * Checks a listener that puts an end event on a clip, calls an action when the clip finishes, and
 * then removes both the event and itself. The fixture's recorder counts the calls and notes the
 * state's time at the call. The tests cover the normal end, a state or clip that cannot be waited
 * for, and a listener destroyed early.
 */
#include "QvTools/Common/Animation/_AnimatorClipFinishEventListener.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "QvTools/Common/Animation/AnimatorTest.h"
#include "QvTools/Tools/Extension/QvExtensionAnimator.h"

using QvTool::AnimatorClipEventListener;

class _AnimatorClipFinishEventListener : public AnimatorTest {
protected:
    // The action captures the fixture, so it must not run after the test has ended.
    std::function<void()> Recorder() {
        return [this] {
            ++calls;
            timeAtCall = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        };
    }

    int calls = 0;
    float timeAtCall = -1.0f;
};

TEST_F(_AnimatorClipFinishEventListener, EndEventCallsBackOnceAndIsTakenOffAfter) {
    animator->Play("Loop", 0, 0);
    AnimatorClipEventListener* listener = QvTool::_AnimatorClipFinishEventListener::QvPlay(animator, "Once", Recorder(), 0);
    ASSERT_NE(listener, nullptr);
    Frames(2);
    ASSERT_NE(QvTool::QvExtension::GetFinishEvent(animator, onceClip.get()), nullptr);
    EXPECT_EQ(animator->GetClipEvents(onceClip.get()).size(), 1u);

    // The cap of 120 frames, two seconds, keeps a callback that never comes from hanging the test.
    for (int i = 0; i < 120 && calls == 0; ++i) Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(timeAtCall, 1.0f);
    // One more frame lets the listener's removal take effect before the object is searched.
    Frames(1);
    EXPECT_EQ(go->GetComponent<AnimatorClipEventListener>(), nullptr);
    EXPECT_TRUE(animator->GetClipEvents(onceClip.get()).empty());

    // Replaying the clip later finds no stale end event.
    animator->Play("Once", 0, 0);
    Frames(70);
    EXPECT_EQ(calls, 1);
}

// The action still runs when nothing can be waited for, so a caller that chains on it does not
// stall; the null result tells that no listener was made.
TEST_F(_AnimatorClipFinishEventListener, MissingStateOrClipCallsBackAtOnce) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(QvTool::_AnimatorClipFinishEventListener::QvCrossFade(animator, "Nope", 0.1f, Recorder(), 0), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Don't find stateName with Nope"));

    animator->Play("Empty", 0, 0);
    EXPECT_EQ(QvTool::_AnimatorClipFinishEventListener::QvAddFinishEventToCurrentState(animator, Recorder(), 0), nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Add event error"));
    EXPECT_EQ(go->GetComponent<AnimatorClipEventListener>(), nullptr);
}

TEST_F(_AnimatorClipFinishEventListener, DestroyedListenerDropsItsActionAndEvent) {
    animator->Play("Once", 0, 0);
    AnimatorClipEventListener* listener =
        QvTool::_AnimatorClipFinishEventListener::QvAddFinishEventToCurrentState(animator, Recorder(), 0);
    ASSERT_NE(listener, nullptr);
    // The event is on the clip as soon as the call returns, with no frame in between.
    EXPECT_EQ(animator->GetClipEvents(onceClip.get()).size(), 1u);
    Engine::DestroyImmediate(listener);
    EXPECT_TRUE(animator->GetClipEvents(onceClip.get()).empty());
    // This runs past the clip's end at one second, where the dropped action would have been
    // called.
    Frames(70);
    EXPECT_EQ(calls, 0);
}
