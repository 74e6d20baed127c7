/*
 * Checks the fade of single characters in a text by running the effect's mesh pass on a hand-made
 * mesh. The fixture gives the effect one row; a test picks a tween value and reads back one alpha
 * for each character. The log lines written during the pass are gathered too, and the last test
 * goes through the text's own rebuild instead.
 */
#include "QvTools/Tween/Runtime/TweenTextEffectAlpha.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/VertexHelper.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using QvTool::TweenTextEffectAlpha;

/// Counts the rebuilds of its graphic's mesh.
class RebuildCounter : public Engine::BaseMeshEffect {
    ENGINE_TYPE(RebuildCounter, "Tests.RebuildCounter", Engine::BaseMeshEffect)
public:
    void ModifyMesh(Engine::VertexHelper&) override { ++rebuilds; }
    int rebuilds = 0;
};

class TweenTextEffectAlphaFixture : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // The handler captures this, so TearDown has to remove it by its token before the fixture
        // is gone.
        m_token = Engine::Application::logMessageReceived.Add(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Log) infos.push_back(text);
            });
        text = Engine::SceneObject::Create("Title")->AddComponent<Engine::Text>();
        effect = text->sceneObject()->AddComponent<TweenTextEffectAlpha>();
        // Three characters, starting at index 2 counted from 0, fade in while the value goes from
        // 0.2 to 0.6.
        effect->tableEffect.Rows = std::make_shared<TweenTextEffectAlpha::TableEffect::RowList>(
            TweenTextEffectAlpha::TableEffect::RowList{{2, 3, {0.2f, 0.6f}}});
    }
    void TearDown() override {
        Engine::Application::logMessageReceived.Remove(m_token);
        TweenTest::TearDown();
    }

    /// Six characters of one quad each, every vertex at alpha 200.
    static Engine::VertexHelper SixCharacters() {
        Engine::VertexHelper vh;
        for (int c = 0; c < 6; ++c) {
            Engine::UIVertex quad[4];
            // 200 differs from the faded alphas the tests expect (0, 127 and 255), so an untouched
            // character can be told apart.
            for (Engine::UIVertex& v : quad) v.color = {255, 255, 255, 200};
            vh.AddUIVertexQuad(quad);
        }
        return vh;
    }

    /// The alpha of each character's vertices after a rebuild at `value` (-1 when they differ).
    std::vector<int> AlphasAt(float value) {
        effect->SetValue(value);
        // ModifyMesh changes the mesh in place, so each call needs a new one, or alphas from an
        // earlier value would carry over.
        Engine::VertexHelper vh = SixCharacters();
        effect->ModifyMesh(vh);
        std::vector<Engine::UIVertex> stream;
        vh.GetUIVertexStream(stream);
        std::vector<int> alphas;
        // The stream holds two triangles for each quad, six vertices instead of four, so character
        // c starts at c * 6.
        for (std::size_t c = 0; c * 6 < stream.size(); ++c) {
            int alpha = stream[c * 6].color.a;
            for (std::size_t k = 1; k < 6; ++k)
                if (stream[c * 6 + k].color.a != alpha) alpha = -1;
            alphas.push_back(alpha);
        }
        return alphas;
    }

    Engine::Text* text = nullptr;
    TweenTextEffectAlpha* effect = nullptr;
    std::vector<std::string> infos;

private:
    Engine::EventToken m_token = 0;
};

TEST_F(TweenTextEffectAlphaFixture, RowFadesItsCharactersInAcrossItsRange) {
    EXPECT_EQ(AlphasAt(0.1f), (std::vector<int>{200, 200, 0, 0, 0, 200}));
    // Half of 255 is 127.5, cut to 127. The vertex's own 200 plays no part inside the row, as the
    // full 255 further on shows.
    EXPECT_EQ(AlphasAt(0.4f), (std::vector<int>{200, 200, 127, 127, 127, 200}));
    EXPECT_EQ(AlphasAt(0.7f), (std::vector<int>{200, 200, 255, 255, 255, 200}));
    EXPECT_EQ(AlphasAt(0.2f), (std::vector<int>{200, 200, 0, 0, 0, 200}));
    EXPECT_EQ(AlphasAt(0.6f), (std::vector<int>{200, 200, 255, 255, 255, 200}));
}

TEST_F(TweenTextEffectAlphaFixture, EachVertexInTheRangeWritesAnInfoLine) {
    AlphasAt(0.3f);
    // Three characters of six stream vertices make 18 lines, from index 2 * 6 = 12 to 5 * 6 - 1 =
    // 29. At 0.3 a quarter of the range is done, and 63.75 is cut to 63.
    ASSERT_EQ(infos.size(), 18u);
    EXPECT_EQ(infos.front(), "12 设置为63");
    EXPECT_EQ(infos.back(), "29 设置为63");
}

TEST_F(TweenTextEffectAlphaFixture, RowPastTheEndStopsAtTheLastVertex) {
    // The row asks for characters 4 to 13, but the mesh ends with character 5, so only stream
    // vertices 24 to 35 can change.
    effect->tableEffect.Rows->front() = {4, 10, {0.2f, 0.6f}};
    EXPECT_EQ(AlphasAt(0.7f), (std::vector<int>{200, 200, 200, 200, 255, 255}));
}

TEST_F(TweenTextEffectAlphaFixture, SettingTheValueRebuildsTheTextOnceItWasBuilt) {
    auto* counter = text->sceneObject()->AddComponent<RebuildCounter>();
    effect->SetValue(0.5f);
    EXPECT_EQ(counter->rebuilds, 0);  // never built with the effect yet
    text->Rebuild();
    effect->SetValue(0.7f);
    // One comes from Rebuild and one from SetValue itself, which rebuilds at once, without waiting
    // for a frame.
    EXPECT_EQ(counter->rebuilds, 2);
    EXPECT_FLOAT_EQ(effect->value(), 0.7f);
}

}  // namespace
