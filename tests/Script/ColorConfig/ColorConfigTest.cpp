/*
 * Checks how colour pairs are drawn from config tables, held by the manager and passed on to
 * images. A piece takes a colour between the two ends of the pair according to its number, while
 * the background gradient fades from the old pair to the new one. The manager draws its pairs once
 * it has its configs, and OnColorValueChange and OnColorBackChange hand a changed pair to the
 * components that follow it. Listeners and the source of the largest number are static, so the
 * fixture calls ResetRun before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/QvToolsTest.h"
#include "Script/ColorConfig/ColorConfig.h"
#include "Script/ColorConfig/ColorConfigManager.h"
#include "Script/ColorConfig/GradientImage.h"
#include "Script/ColorConfig/GradientImageColorConfig.h"
#include "Script/ColorConfig/ImageColorValueSetter.h"

using Engine::Color;
using Rulo::ColorConfig;
using Rulo::ColorConfigManager;
using Rulo::ColorUnit;

namespace {

// Green and blue end at different values, so a mix-up of the two would show, and alpha runs from 0
// so that it has to be interpolated as well.
const ColorUnit kPair{Color(0.0f, 0.0f, 0.0f, 0.0f), Color(1.0f, 0.8f, 0.4f, 1.0f)};

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class ColorPairs : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        ColorConfigManager::ResetRun();
    }
    void TearDown() override {
        QvToolsTest::TearDown();
        ColorConfigManager::ResetRun();
    }

    static std::unique_ptr<ColorConfig> Config(std::initializer_list<ColorUnit> rows) {
        auto config = std::make_unique<ColorConfig>();
        config->tableColorUnit.Rows = std::make_shared<Rulo::TableColorUnit::RowList>(rows);
        return config;
    }
    /// A started manager drawing from one-pair configs.
    ColorConfigManager* MakeManager(const ColorUnit& items, const ColorUnit& background) {
        itemConfig = Config({items});
        backConfig = Config({background});
        Engine::SceneObject* object = Engine::SceneObject::Create("Colours");
        // The object is active, so the manager wakes before it has its configs; it is the frame
        // below, which runs its Start, that gives it the pairs.
        auto* manager = object->AddComponent<ColorConfigManager>();
        // The manager gets plain pointers, so the fixture's members have to keep both configs
        // alive for as long as it uses them.
        manager->itemBGConfig = itemConfig.get();
        manager->backgroundConfig = backConfig.get();
        Frames(1);
        return manager;
    }

    std::unique_ptr<ColorConfig> itemConfig;
    std::unique_ptr<ColorConfig> backConfig;
};

}  // namespace

TEST_F(ColorPairs, InterpolationRunsFromOneToTheLargestNumber) {
    struct Case {
        int valueMax;
        int value;
        float t;
    };
    // The fraction is (value - 1) / (valueMax - 1), held within 0 to 1: 5 of 9 gives 4/8 = 0.5,
    // and 12 of 9 gives 11/8, cut to 1. A largest number of 1 would divide by zero, hence the last
    // row.
    const Case cases[] = {
        {9, 1, 0.0f}, {9, 5, 0.5f}, {9, 9, 1.0f}, {9, 12, 1.0f}, {9, 0, 0.0f}, {9, -3, 0.0f},
        {5, 3, 0.5f}, {2, 2, 1.0f},
        // No range to spread over: the start colour.
        {1, 5, 0.0f}, {0, 5, 0.0f}, {-4, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.valueMax) + " " + std::to_string(c.value));
        ExpectColor(ColorConfig::InterpolateColors(kPair, c.valueMax, c.value),
                    kPair.colorStart + (kPair.colorEnd - kPair.colorStart) * c.t);
    }
}

TEST_F(ColorPairs, RandomPairNeverRepeatsThePreviousOneAndAnEmptyTableGivesTheDefault) {
    auto config = Config({{Color::red(), Color::red()}, {Color::green(), Color::green()}, {Color::blue(), Color::blue()}});
    std::set<int> seen;
    // No row has the index -1, so the first draw cannot count as a repeat.
    int previous = -1;
    for (int i = 0; i < 60; ++i) {
        config->GetRandomColorUnit();
        EXPECT_NE(config->PreIndex(), previous);
        previous = config->PreIndex();
        seen.insert(previous);
    }
    // With the previous row ruled out each draw has two to choose from, so 60 draws that miss a
    // row are practically impossible.
    EXPECT_EQ(seen.size(), 3u);

    // A table of one row has to repeat it: the rule against repeats gives way here.
    auto single = Config({{Color::red(), Color::blue()}});
    EXPECT_EQ(single->GetRandomColorUnit().colorEnd, Color::blue());
    EXPECT_EQ(single->GetRandomColorUnit().colorEnd, Color::blue());

    auto empty = Config({});
    Engine::Debug::ScopedCapture log;
    const ColorUnit fallback = empty->GetRandomColorUnit();
    EXPECT_EQ(fallback.colorStart, Color::white());
    EXPECT_EQ(fallback.colorEnd, Color::white());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST_F(ColorPairs, PieceTintUsesNineAsTheLargestNumberUntilALevelIsPluggedIn) {
    ColorConfigManager* manager = MakeManager(kPair, kPair);
    ExpectColor(manager->GetItemBgColor(5), ColorConfig::InterpolateColors(kPair, 9, 5));
    // A source that answers 0 counts as no level at all, and 9 stays the largest number.
    ColorConfigManager::maxNumSource = [] { return 0; };
    ExpectColor(manager->GetItemBgColor(5), ColorConfig::InterpolateColors(kPair, 9, 5));
    ColorConfigManager::maxNumSource = [] { return 5; };
    // With 5 as the largest number the fraction is 4/4 = 1, the end colour; against 9 the same
    // piece was halfway.
    ExpectColor(manager->GetItemBgColor(5), kPair.colorEnd);
}

// A scene's manager has its configs before it wakes; a board built while the scene wakes tints its
// pieces before any Start has run, so the pair must be there already.
TEST_F(ColorPairs, ManagerWithItsConfigsDrawsThePairWhenItWakes) {
    // Two rows: a second draw would always give the other one.
    itemConfig = Config({kPair, {Color::red(), Color::blue()}});
    backConfig = Config({kPair});
    Engine::SceneObject* object = Engine::SceneObject::Create("Colours");
    object->SetActive(false);
    auto* manager = object->AddComponent<ColorConfigManager>();
    manager->itemBGConfig = itemConfig.get();
    manager->backgroundConfig = backConfig.get();
    object->SetActive(true);
    const int drawn = itemConfig->PreIndex();
    // Read before any frame has run; a negative index would mean that waking drew nothing.
    ASSERT_GE(drawn, 0);
    Frames(1);
    EXPECT_EQ(itemConfig->PreIndex(), drawn);
}

TEST_F(ColorPairs, ValueSetterTintsByNumberAndFollowsANewPair) {
    ColorConfigManager* manager = MakeManager(kPair, kPair);
    Engine::SceneObject* piece = Engine::SceneObject::Create("Piece");
    auto* image = piece->AddComponent<Engine::Image>();
    auto* setter = piece->AddComponent<Rulo::ImageColorValueSetter>();
    Frames(1);
    // No source is set, so 9 is the largest number and gives the end colour.
    setter->RefreshImage(9);
    ExpectColor(image->color(), kPair.colorEnd);
    manager->curItemColorUnit = {Color::red(), Color::blue()};
    // The setter is not told its number again: it has to remember the 9 to arrive at the end
    // colour of the new pair.
    manager->OnColorValueChange();
    ExpectColor(image->color(), Color::blue());

    Engine::DestroyImmediate(piece);
    manager->OnColorValueChange();  // the destroyed listener is gone
    EXPECT_TRUE(ColorConfigManager::listItems.empty());
}

TEST_F(ColorPairs, GradientFadesBothEndsToANewBackgroundPair) {
    const ColorUnit first{Color::red(), Color::green()};
    ColorConfigManager* manager = MakeManager(kPair, first);
    Engine::SceneObject* bg = Engine::SceneObject::Create("Bg");
    auto* gradient = bg->AddComponent<Rulo::GradientImage>();
    auto* follower = bg->AddComponent<Rulo::GradientImageColorConfig>();
    // In its first frame the follower puts the current background pair on the gradient at once,
    // without a fade.
    Frames(1);
    EXPECT_EQ(gradient->colorStart, Color::red());
    EXPECT_EQ(gradient->colorEnd, Color::green());

    manager->curBackColorUnit = {Color::blue(), Color::white()};
    manager->OnColorBackChange();
    // The call only begins the fade, so the old colour is still there until a frame runs.
    EXPECT_EQ(gradient->colorStart, Color::red());
    Frames(60);  // one of the two seconds
    // The fade is linear: halfway from red (1, 0, 0) to blue (0, 0, 1) is (0.5, 0, 0.5), and from
    // green to white (0.5, 1, 0.5).
    ExpectColor(gradient->colorStart, Color(0.5f, 0.0f, 0.5f, 1.0f));
    ExpectColor(gradient->colorEnd, Color(0.5f, 1.0f, 0.5f, 1.0f));
    // One frame more than the second that is left, so that rounding in the summed time cannot stop
    // the fade just short of the exact end colours.
    Frames(61);
    EXPECT_EQ(gradient->colorStart, Color::blue());
    EXPECT_EQ(gradient->colorEnd, Color::white());
    EXPECT_EQ(follower->switchBgTime, 2.0f);
}

TEST_F(ColorPairs, GradientQuadPutsTheStartColourLeftOrOnTop) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Gradient");
    auto* gradient = object->AddComponent<Rulo::GradientImage>();
    object->GetComponent<Engine::RectTransform>()->SetSizeDelta({100.0f, 40.0f});
    struct Corner {
        float x, y, u, v;
        bool start;
    };
    struct Case {
        Rulo::GradientImage::GradientDirection direction;
        Corner corners[4];
    };
    using D = Rulo::GradientImage::GradientDirection;
    // Corners lie around the centre of the 100 by 40 rectangle. The start colour is on the left (x
    // = -50) for Horizontal and on top (y = 20) for Vertical.
    const Case cases[] = {
        {D::Horizontal, {{-50, -20, 0, 0, true}, {50, -20, 1, 0, false}, {50, 20, 1, 1, false}, {-50, 20, 0, 1, true}}},
        {D::Vertical, {{-50, -20, 0, 0, false}, {-50, 20, 0, 1, true}, {50, 20, 1, 1, true}, {50, -20, 1, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        gradient->gradientDirection = c.direction;
        gradient->Rebuild();
        const Engine::UIMesh& mesh = gradient->mesh();
        ASSERT_EQ(mesh.vertices.size(), 4u);
        // Horizontal lists the corners anticlockwise and Vertical clockwise, both from the bottom
        // left, so 0 to 2 is a diagonal in each and the same indices make two triangles that fill
        // the quad.
        EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 2, 3, 0}));
        for (int i = 0; i < 4; ++i) {
            const Engine::UIVertex& v = mesh.vertices[static_cast<std::size_t>(i)];
            const Corner& want = c.corners[i];
            EXPECT_FLOAT_EQ(v.position.x, want.x) << i;
            EXPECT_FLOAT_EQ(v.position.y, want.y) << i;
            EXPECT_FLOAT_EQ(v.uv0.x, want.u) << i;
            EXPECT_FLOAT_EQ(v.uv0.y, want.v) << i;
            // The defaults: white start, black end.
            const std::uint8_t level = want.start ? 255 : 0;
            EXPECT_EQ(v.color.r, level) << i;
            EXPECT_EQ(v.color.a, 255) << i;
        }
    }
    // The gradient draws nothing for this type, and the rebuild must also drop the four vertices
    // left from the last case.
    gradient->SetType(Engine::Image::Type::Sliced);
    gradient->Rebuild();
    EXPECT_TRUE(gradient->mesh().vertices.empty());
}
