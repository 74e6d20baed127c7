/*
 * Checks random animator speeds, first for a component that collects the animators below its
 * object, then for one that drives a single animator.
 */
#include "QvTools/Common/Animation/AnimatorsRandomSpeed.h"

#include <gtest/gtest.h>

#include "QvTools/Common/Animation/AnimatorRandomSpeed.h"
#include "QvTools/Common/Animation/AnimatorTest.h"

class AnimatorsRandomSpeed : public AnimatorTest {};

TEST_F(AnimatorsRandomSpeed, EachFoundAnimatorGetsASpeedInTheRange) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    go->transform()->SetParent(root->transform(), false);
    Engine::SceneObject* hidden = Engine::SceneObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform(), false);
    // The inactive child shows that Find also collects animators on hidden objects.
    hidden->SetActive(false);
    auto* second = hidden->AddComponent<Engine::Animator>();

    auto* many = root->AddComponent<QvTool::AnimatorsRandomSpeed>();
    many->Find();
    ASSERT_EQ(many->animators.size(), 2u);
    Frames(1);
    for (const Engine::Animator* a : {animator, second}) {
        EXPECT_GE(a->speed, 0.9f);
        EXPECT_LE(a->speed, 1.1f);
    }
    // Different speeds show that each animator gets its own draw.
    EXPECT_NE(animator->speed, second->speed);

    auto* one = root->AddComponent<QvTool::AnimatorRandomSpeed>();
    // Equal ends leave 3 as the one possible draw, which also overwrites the earlier speed.
    one->rangeSpeed = {3.0f, 3.0f};
    Frames(1);
    EXPECT_EQ(one->animator.Get(), animator);
    EXPECT_FLOAT_EQ(animator->speed, 3.0f);
}
