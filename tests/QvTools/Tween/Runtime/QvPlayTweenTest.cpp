/*
 * Plays the tweeners below one object as a group and checks when the group reports its end.
 * MakeGroup builds two children of different length, lets the group collect them and counts its
 * onFinished events. A play sets mActive to the number of live tweeners; it falls as each one
 * ends, and the group finishes when none is left. The other tests cover empty groups,
 * deactivation, toggling, destroyed entries and a delayed start.
 */
#include "QvTools/Tween/Runtime/QvPlayTween.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tween/Runtime/QvPlayTween_Delay.h"
#include "QvTools/Tween/Runtime/TweenScale.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using namespace QvTool;
using Engine::Vector3;

class QvPlayTweenFixture : public TweenTest {
protected:
    /// A group object with two child scale tweeners (0.25 s and 0.5 s), idle at their start.
    template <class TGroup = QvPlayTween>
    TGroup* MakeGroup() {
        Engine::SceneObject* root = Engine::SceneObject::Create("Group");
        for (float duration : {0.25f, 0.5f}) {
            Engine::SceneObject* child = Engine::SceneObject::Create("Item");
            child->transform()->SetParent(root->transform(), false);
            auto* scale = child->AddComponent<TweenScale>();
            scale->from = Vector3(1, 1, 1);
            scale->to = Vector3(2, 2, 2);
            scale->SetTweenParam(QvTweenParams(duration));
            scale->ResetToStart();
        }
        auto* group = root->AddComponent<TGroup>();
        // Collects the children into mTweens, so it has to come after they are parented and have
        // their tweeners.
        group->RefreshTweens();
        group->onFinished.AddListener([this] { ++finished; });
        return group;
    }

    int finished = 0;
};

TEST_F(QvPlayTweenFixture, FinishesOnceWhenTheLastTweenerHasFinished) {
    QvPlayTween* group = MakeGroup();
    ASSERT_EQ(group->mTweens.size(), 2u);
    group->PlayForward();
    EXPECT_TRUE(group->isPlaying);
    EXPECT_EQ(group->mActive, 2);
    // Long enough for the 0.25 s tweener but not for the 0.5 s one, so one is still active and the
    // group has not finished.
    Frames(20);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(group->mActive, 1);
    group->PlayForward();  // a replay while running subscribes nothing more
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(group->isPlaying);
    // The group takes its listeners off again at the end; leftovers would count a later end twice.
    for (const auto& tween : group->mTweens) EXPECT_EQ(tween->onFinished.listenerCount(), 0u);
}

TEST_F(QvPlayTweenFixture, EmptyGroupFinishesAtOnceOnEveryPlay) {
    auto* group = Engine::SceneObject::Create("Empty")->AddComponent<QvPlayTween>();
    group->onFinished.AddListener([this] { ++finished; });
    // With nothing to wait for, each play finishes inside the call, so no frames are needed.
    group->PlayForward();
    group->PlayReverse();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(group->mActive, 0);
    EXPECT_FALSE(group->isPlaying);
}

TEST_F(QvPlayTweenFixture, DisableAfterReverseDeactivatesOnlyAfterAReversePlay) {
    QvPlayTween* group = MakeGroup();
    group->disableWhenFinished = QvPlayTween::DisableCondition::DisableAfterReverse;
    group->PlayForward();
    Frames(60);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(group->sceneObject()->activeSelf());
    group->PlayReverse();
    Frames(60);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(group->sceneObject()->activeSelf());
    group->PlayForward();  // playing activates the group again
    EXPECT_TRUE(group->sceneObject()->activeSelf());
}

TEST_F(QvPlayTweenFixture, ToggleAtTheStartPlaysForward) {
    QvPlayTween* group = MakeGroup();
    group->PlayToggle();
    EXPECT_EQ(group->curDirection, TweenDirection::Forward);
    Frames(60);
    EXPECT_EQ(finished, 1);
    // Child 1 has the longer duration, so its end scale shows that the whole group played
    // forwards.
    EXPECT_EQ(group->Parent()->transform()->GetChild(1)->localScale(), Vector3(2, 2, 2));
}

TEST_F(QvPlayTweenFixture, DestroyedEntriesAreNotCounted) {
    QvPlayTween* group = MakeGroup();
    // The entry stays in mTweens but points to nothing. Were it counted, mActive would start at 2
    // and never reach 0.
    Engine::DestroyImmediate(group->mTweens[0].Get());
    group->PlayForward();
    EXPECT_EQ(group->mActive, 1);
    Frames(60);
    EXPECT_EQ(finished, 1);
}

TEST_F(QvPlayTweenFixture, DelayedPlayWaitsOnUnscaledTime) {
    auto* group = MakeGroup<QvPlayTween_Delay>();
    group->delay = 0.5f;
    // With scaled time stopped, both the 0.5 s wait and the tweens after it can advance on
    // unscaled time alone.
    Engine::Time::timeScale = 0;
    group->PlayForward();
    EXPECT_FALSE(group->isPlaying);
    Frames(29);
    EXPECT_FALSE(group->isPlaying);
    Frames(2);
    EXPECT_TRUE(group->isPlaying);
    Frames(60);
    EXPECT_EQ(finished, 1);
}

}  // namespace
