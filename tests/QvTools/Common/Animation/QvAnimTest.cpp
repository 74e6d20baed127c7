/*
 * Checks how the component starts its default state, on start or on enable, and how it passes clip
 * events on to listeners. The fixture prepares it on an inactive object, so a test can set the
 * options before activation triggers them.
 */
#include "QvTools/Common/Animation/QvAnim.h"

#include <gtest/gtest.h>

#include "QvTools/Common/Animation/AnimatorTest.h"

class QvAnim : public AnimatorTest {
protected:
    QvTool::QvAnim* AddAnim() {
        go->SetActive(false);
        auto* qvAnim = go->AddComponent<QvTool::QvAnim>();
        // Reset fills in the animator reference from the object, which the first test confirms.
        qvAnim->Reset();
        return qvAnim;
    }
};

TEST_F(QvAnim, StartPlaysTheDefaultStateWithItsSpeed) {
    QvTool::QvAnim* qvAnim = AddAnim();
    EXPECT_EQ(qvAnim->anim.Get(), animator);
    qvAnim->defaultAnimName = "Loop";
    qvAnim->playOnStart = true;
    qvAnim->randomNormalizedOnStart = true;
    qvAnim->setSpeedOnStart = true;
    qvAnim->animSpeed = 2.0f;
    go->SetActive(true);
    Frames(1);

    const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Loop"));
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
}

TEST_F(QvAnim, PlayOnEnablePlaysTheDefaultState) {
    QvTool::QvAnim* qvAnim = AddAnim();
    qvAnim->defaultAnimName = "Loop";
    qvAnim->SetPlayOnEnable(true);
    go->SetActive(true);
    // No frame runs after activation, so enabling alone must have played the state.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Loop"));
}

TEST_F(QvAnim, RelaysTheClipEvents) {
    auto* qvAnim = go->AddComponent<QvTool::QvAnim>();
    int events = 0;
    qvAnim->onAnimEventExtra.AddListener([&] { ++events; });
    Engine::AnimationEvent extra;
    extra.time = 0.5f;
    extra.functionName = "AnimExtraEvent";
    animator->AddClipEvent(loopClip.get(), extra);
    animator->Play("Loop", 0, 0);
    // Forty frames are about 0.67 s: past the event at 0.5 s, but short of its next pass at 1.5 s.
    Frames(40);
    EXPECT_EQ(events, 1);
}
