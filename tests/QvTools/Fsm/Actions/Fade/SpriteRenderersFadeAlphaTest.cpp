/*
 * Fades the alpha of a list of sprite renderers, either together or one after another with a gap
 * between them. Most of the tests create sprites, add the action to the "Fade" state through Make,
 * enter the state and step the clock while reading the alphas. Start values are recorded per list
 * position on enter, so the tests destroy or add entries around that moment to see how the two
 * lists stay matched.
 */
#include "QvTools/Fsm/Actions/Fade/SpriteRenderersFadeAlpha.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/SpriteRenderer.h"
#include "QvTools/Fsm/Actions/Fade/FadeTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

using QvTool::Fsm::Actions::SpriteRenderersFadeAlpha;

namespace {

using Renderers = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

class SpriteRenderersFadeAlphaTest : public FadeTest {
protected:
    /// Renderers on objects of their own, at the given alphas over a colour of (0.3, 0.6, 0.9).
    static Renderers Sprites(std::initializer_list<float> alphas) {
        Renderers sprites;
        for (const float alpha : alphas) {
            // Each renderer gets its own object, so a test can destroy one without touching the
            // others.
            auto* renderer = Engine::SceneObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
            renderer->color = Engine::Color(0.3f, 0.6f, 0.9f, alpha);
            sprites.emplace_back(renderer);
        }
        return sprites;
    }
    // Adds the fade to the host's "Fade" state; this must come before Enter, and further settings
    // can be made on the returned action until then.
    static SpriteRenderersFadeAlpha& Make(QvFsm* host, const Renderers& sprites, float time, float to = 0.0f) {
        auto& fade = State(host, "Fade").AddAction<SpriteRenderersFadeAlpha>();
        fade.scripts = QvTool::Fsm::FsmListCompontent<Engine::SpriteRenderer>(sprites);
        fade.time = time;
        fade.toValue = to;
        return fade;
    }
    static float Alpha(const Engine::Ref<Engine::SpriteRenderer>& sprite) { return sprite->color.a; }
};

TEST_F(SpriteRenderersFadeAlphaTest, TogetherHoldsThroughTheDelayFadesLiveEntriesAndSkipsDestroyedOnes) {
    QvFsm* host = Host();
    const Renderers sprites = Sprites({1.0f, 0.8f, 0.5f});
    Engine::DestroyImmediate(sprites[1]->sceneObject());
    auto& fade = Make(host, sprites, 1.0f);
    fade.delay = 0.5f;
    Enter(host, fade);
    // The destroyed middle entry still takes a place, with 0 as its value, so that later start
    // values keep the index of their sprite.
    EXPECT_EQ(fade.fromScriptValues, (std::vector<float>{1.0f, 0.0f, 0.5f}));

    // Changed from outside during the delay; the next frame must put the recorded start value of 1
    // back.
    sprites[0]->color.a = 0.1f;
    Frames(1, kStep);
    EXPECT_FALSE(fade.delayIsDone);
    EXPECT_EQ(Alpha(sprites[0]), 1.0f);
    while (!fade.delayIsDone) Frames(1, kStep);
    Frames(2, kStep);
    const float progress = (Now() - fade.timerFade.startTime) / 1.0f;
    EXPECT_NEAR(Alpha(sprites[0]), 1.0f - progress, 1e-5f);
    // Each sprite runs from its own start value: at progress 0.5 the first stands at 0.5 and the
    // third at 0.25.
    EXPECT_NEAR(Alpha(sprites[2]), 0.5f - 0.5f * progress, 1e-5f);
    EXPECT_FLOAT_EQ(sprites[2]->color.b, 0.9f);

    while (!fade.finished) Frames(1, kStep);
    EXPECT_EQ(Alpha(sprites[0]), 0.0f);
    EXPECT_EQ(Alpha(sprites[2]), 0.0f);
}

TEST_F(SpriteRenderersFadeAlphaTest, NoFadeTimeWritesEveryEndValueOnEnter) {
    QvFsm* host = Host();
    const Renderers sprites = Sprites({1.0f, 0.4f});
    auto& fade = Make(host, sprites, 0.0f, 0.25f);
    // A delay of 3 s and the one-by-one order are both set to show that a fade time of 0 overrides
    // them: both sprites have the end value as soon as the action has entered.
    fade.delay = 3.0f;
    fade.oneByOne = true;
    Enter(host, fade);
    EXPECT_TRUE(fade.finished);
    EXPECT_EQ(Alpha(sprites[0]), 0.25f);
    EXPECT_EQ(Alpha(sprites[1]), 0.25f);
}

// The gap is waited out on the fade timer of the target that just became current, so a later
// target first shows its fade at the progress the gap used up, and jumps to the end once the gap
// reaches the fade time.
TEST_F(SpriteRenderersFadeAlphaTest, OneByOneGapEatsIntoEachLaterFade) {
    constexpr double dt = 1.0 / 60.0;
    // With a fade time of 1 s, a gap of 0.5 s makes a later target first appear at progress 0.5,
    // and a gap of 1.5 s is capped at 1, the end value.
    struct Case {
        float distance;
        float firstShownProgress;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.5f, 1.0f}}) {
        SCOPED_TRACE(c.distance);
        QvFsm* host = Host();
        const Renderers sprites = Sprites({1.0f, 1.0f, 1.0f});
        auto& fade = Make(host, sprites, 1.0f);
        fade.oneByOne = true;
        fade.distance = c.distance;
        Enter(host, fade);

        // -1 marks an event not seen yet, so each entry is filled once, on the first frame that
        // shows it.
        std::vector<float> firstShown(3, -1.0f), startedAt(3, -1.0f), endedAt(3, -1.0f);
        // 600 frames are 10 s. The longest case takes about 4 s: one full fade, then two gaps of
        // 1.5 s, each followed by a jump to the end.
        for (int frame = 0; frame < 600 && !fade.finished; ++frame) {
            Frames(1, dt);
            for (int i = 0; i < 3; ++i) {
                const float alpha = Alpha(sprites[static_cast<std::size_t>(i)]);
                // The fade runs from 1 to 0, so 1 - alpha is its progress. When a target jumps
                // straight to the end, its start and its end are noted in the same frame.
                if (firstShown[i] < 0.0f && alpha < 1.0f) firstShown[i] = 1.0f - alpha, startedAt[i] = Now();
                if (endedAt[i] < 0.0f && alpha < 1e-4f) endedAt[i] = Now();
            }
        }
        ASSERT_TRUE(fade.finished);
        // Only the first target has no gap before it and shows its whole fade. Times are read once
        // per frame, hence the allowance of two and a half frames.
        EXPECT_NEAR(endedAt[0] - startedAt[0], 1.0f, 2.5 * dt);
        for (int i = 1; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(firstShown[i], c.firstShownProgress, 2.5 * dt);
            EXPECT_NEAR(startedAt[i] - endedAt[i - 1], c.distance, 2.5 * dt);
        }
        Engine::DestroyImmediate(host->sceneObject());
    }
}

TEST_F(SpriteRenderersFadeAlphaTest, OneByOneMovesPastADestroyedEntryOneFrameLater) {
    QvFsm* host = Host();
    const Renderers sprites = Sprites({1.0f, 1.0f, 1.0f});
    auto& fade = Make(host, sprites, 0.5f);
    fade.oneByOne = true;
    Enter(host, fade);
    // Destroyed after enter, while the first sprite is the current one, so the fade meets the gap
    // in the list when it moves on.
    Engine::DestroyImmediate(sprites[1]->sceneObject());
    int framesOnDestroyed = 0;
    while (!fade.finished) {
        Frames(1, kStep);
        if (fade.curIndex() == 1) ++framesOnDestroyed;
    }
    EXPECT_EQ(framesOnDestroyed, 1);
    EXPECT_EQ(Alpha(sprites[0]), 0.0f);
    EXPECT_EQ(Alpha(sprites[2]), 0.0f);
}

// An entry added to a bound list after enter has no start value: it is left alone during the fade
// and gets the end value when the fade finishes.
TEST_F(SpriteRenderersFadeAlphaTest, EntryAddedDuringTheFadeIsGuarded) {
    for (const bool oneByOne : {false, true}) {
        SCOPED_TRACE(oneByOne);
        QvFsm* host = Host();
        auto list = std::make_unique<QvTool::Fsm::_FsmVarList<Engine::Ref<Engine::SpriteRenderer>>>();
        list->name = "sprites";
        list->value = Sprites({1.0f});
        // The pointer is taken before the move hands the list over to the machine, and is used to
        // change the list later.
        auto* variable = list.get();
        host->GetFsm().AddVariable(std::move(list));
        auto& fade = Make(host, {}, 1.0f);
        // Binding comes after Make, which assigns `scripts` and would replace it.
        fade.scripts.SetFsmVariable(variable);
        fade.oneByOne = oneByOne;
        Enter(host, fade);

        const Renderers late = Sprites({0.9f});
        // The start values were recorded on enter for one sprite, so this second entry has none at
        // its index.
        variable->value.push_back(late[0]);
        Frames(1, kStep);
        EXPECT_EQ(Alpha(late[0]), 0.9f);
        while (!fade.finished) Frames(1, kStep);
        EXPECT_EQ(Alpha(variable->value[0]), 0.0f);
        EXPECT_EQ(Alpha(late[0]), 0.0f);
        Engine::DestroyImmediate(host->sceneObject());
    }
}

}  // namespace
