/*
 * Checks that AddEffect runs a shadow's alpha up and down between 0 and 1 while red and blue stay
 * as they were, and that a null shadow gives null back.
 */
#include "QvTools/Tween/Runtime/TweenShadowAlpha.h"

#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using QvTool::TweenShadowAlpha;

class TweenShadowAlphaFixture : public TweenTest {};

TEST_F(TweenShadowAlphaFixture, AddEffectBlinksBetweenClearAndOpaqueOnUnscaledTime) {
    auto* shadow = Engine::SceneObject::Create("Label")->AddComponent<Engine::Shadow>();
    shadow->SetEffectColor({0.2f, 0.4f, 0.6f, 0.5f});
    TweenShadowAlpha* blink = TweenShadowAlpha::AddEffect(shadow, 0.5f);
    ASSERT_NE(blink, nullptr);
    Engine::Time::timeScale = 0;
    std::vector<float> alphas;
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.25);  // the first frame steps twice: in Start and in Update
        alphas.push_back(shadow->effectColor().a);
    }
    // Half a cycle lasts 0.5 s, two frames of 0.25 s, so the double first step already reaches 1.
    // Steps of a half are exact in binary, so plain equality holds.
    EXPECT_EQ(alphas, (std::vector<float>{1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f}));
    EXPECT_FLOAT_EQ(shadow->effectColor().r, 0.2f);
    EXPECT_FLOAT_EQ(shadow->effectColor().b, 0.6f);
    EXPECT_TRUE(blink->enabled());
    EXPECT_EQ(TweenShadowAlpha::AddEffect(nullptr, 0.5f), nullptr);
}

}  // namespace
