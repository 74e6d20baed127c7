/*
 * Runs the animator helpers against the fixture's animator, which starts on layer 0 in the "Once"
 * state playing onceClip. Lookups by state name and by clip name are checked apart, then finish
 * events are added and removed through the animator and read back with GetClipEvents. The playing
 * query is checked by stepping the animator by hand, so the results depend on the order of the
 * Play and Step calls.
 */
#include "QvTools/Tools/Extension/QvExtensionAnimator.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "QvTools/Common/Animation/AnimatorTest.h"

using namespace QvTool;

class QvExtensionAnimator : public AnimatorTest {};

TEST_F(QvExtensionAnimator, StateAndClipLookups) {
    // State names and clip names are separate: "Loop" is a state and "LoopClip" the clip, so each
    // lookup must fail on the other's name. The state also belongs to layer 0 alone.
    EXPECT_TRUE(QvExtension::HasState(animator, "Loop", 0));
    EXPECT_FALSE(QvExtension::HasState(animator, "LoopClip", 0));
    EXPECT_FALSE(QvExtension::HasState(animator, "Loop", 1));
    EXPECT_EQ(QvExtension::GetRuntimeClip(animator, "LoopClip"), loopClip.get());
    EXPECT_EQ(QvExtension::GetCurrentClip(animator, 0), onceClip.get());
    EXPECT_EQ(QvExtension::GetRuntimeCurrentClip(animator, 0), onceClip.get());

    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(QvExtension::GetRuntimeClip(animator, "Loop"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Don't find animation name :Loop\n"));
    // "Empty" is a state without a clip, so the current clip becomes null although a state is
    // playing.
    animator->Play("Empty", 0, 0);
    EXPECT_EQ(QvExtension::GetRuntimeCurrentClip(animator, 0), nullptr);
}

TEST_F(QvExtensionAnimator, FinishEventIsOnePerClipAndReplacedByAnotherName) {
    QvExtension::AddFinishEventToAnimationClip(animator, onceClip.get(), "_QvCallback");
    // Adding the same function name twice must leave a single event, or the callback would run
    // twice at the clip's end.
    QvExtension::AddFinishEventToAnimationClip(animator, onceClip.get(), "_QvCallback");
    auto events = animator->GetClipEvents(onceClip.get());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].functionName, "_QvCallback");
    EXPECT_FLOAT_EQ(events[0].time, 1.0f);

    QvExtension::AddFinishEventToAnimationClip(animator, onceClip.get(), "Other");
    events = animator->GetClipEvents(onceClip.get());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].functionName, "Other");
}

TEST_F(QvExtensionAnimator, RemoveFinishEventKeepsOtherEventsAndOtherAnimators) {
    Engine::SceneObject* twinObj = Engine::SceneObject::Create("Twin");
    auto* twin = twinObj->AddComponent<Engine::Animator>();
    // Both animators share one controller and so the same clip, which shows that events are kept
    // per animator and not on the clip itself.
    twin->SetRuntimeAnimatorController(controller.get());
    EXPECT_TRUE(QvExtension::AddFinishEvent(animator, "OnceClip", "_QvCallback"));
    EXPECT_TRUE(QvExtension::AddFinishEvent(twin, "OnceClip", "_QvCallback"));
    EXPECT_TRUE(twin->GetClipEvents(onceClip.get()).size() == 1u);

    // Someone else's event remains after ours is gone.
    Engine::AnimationEvent other;
    other.time = 0.5f;
    other.functionName = "OnAnimationEvent";
    animator->AddClipEvent(onceClip.get(), other);
    QvExtension::RemoveFinishEvent(animator, "OnceClip");
    const auto events = animator->GetClipEvents(onceClip.get());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].functionName, "OnAnimationEvent");
    EXPECT_EQ(QvExtension::GetFinishEvent(animator, onceClip.get()), nullptr);
    EXPECT_EQ(twin->GetClipEvents(onceClip.get()).size(), 1u);

    // Removing again is a no-op.
    QvExtension::RemoveFinishEvent(animator, onceClip.get());
    EXPECT_EQ(animator->GetClipEvents(onceClip.get()).size(), 1u);
    Engine::Debug::ScopedCapture log;
    EXPECT_FALSE(QvExtension::AddFinishEvent(animator, "Missing", "_QvCallback"));
}

TEST_F(QvExtensionAnimator, IsPlayingUntilANonLoopingStateEnds) {
    EXPECT_TRUE(QvExtension::IsPlaying(animator, 0));
    EXPECT_TRUE(QvExtension::IsPlaying(animator, "Once", 0));
    EXPECT_FALSE(QvExtension::IsPlaying(animator, "Loop", 0));
    EXPECT_TRUE(QvExtension::IsPlaying(animator, Engine::Animator::StringToHash("Once"), 0));
    // 1.5 s takes the non-looping state past its end. The looping one below still counts as
    // playing after 3.5 s.
    animator->Step(1.5f);
    EXPECT_FALSE(QvExtension::IsPlaying(animator, 0));

    animator->Play("Loop", 0, 0);
    animator->Step(3.5f);
    EXPECT_TRUE(QvExtension::IsPlaying(animator, "Loop", 0));
    // A null animator is accepted and counts as not playing.
    EXPECT_FALSE(QvExtension::IsPlaying(nullptr, 0));
}
