/*
 * Checks the scale factor computed from screen size or dpi, and how it reaches the canvas. Some
 * tests call the computation directly with made-up sizes; another lets the scaler drive a canvas
 * and reads back its factor, rectangle and local scale.
 */
#include "Engine/UI/CanvasScaler.h"

#include "UITest.h"

using namespace Engine;

class CanvasScalerTest : public UITest {};

TEST_F(CanvasScalerTest, ScaleWithScreenSizeFactors) {
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float width, height;
        float expected;
    };
    using M = CanvasScaler::ScreenMatchMode;
    // Reference 800x600: 1600x900 is 2x wide and 1.5x tall; 400x600 is 0.5x wide and 1x tall.
    const Case cases[] = {
        {M::MatchWidthOrHeight, 0.0f, 1600, 900, 2.0f},  {M::MatchWidthOrHeight, 1.0f, 1600, 900, 1.5f},
        {M::MatchWidthOrHeight, 0.5f, 1600, 900, 1.7320508f}, {M::Expand, 0.0f, 1600, 900, 1.5f},
        {M::Shrink, 0.0f, 1600, 900, 2.0f},              {M::MatchWidthOrHeight, 0.0f, 400, 600, 0.5f},
        {M::MatchWidthOrHeight, 0.5f, 400, 600, 0.70710678f}, {M::Expand, 0.0f, 400, 600, 0.5f},
        {M::Shrink, 0.0f, 400, 600, 1.0f},
    };
    auto* scaler = MakeCanvas()->sceneObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(800.0f, 600.0f);
    // A match of 0 takes the width ratio and 1 the height ratio. At 0.5 the result is their
    // geometric mean, not the average: sqrt(2 * 1.5) = 1.732 rather than 1.75. Expand takes the
    // smaller ratio and Shrink the larger, whatever the match value.
    for (const Case& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.width, c.height, 96.0f), c.expected, 1e-5f)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

TEST_F(CanvasScalerTest, CanvasRectFollowsTheScreenThroughTheFactor) {
    Canvas* canvas = MakeCanvas(1600, 900);
    auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(800.0f, 600.0f);
    scaler->matchWidthOrHeight = 1.0f;
    // Applies the fields set above at once, with no frame stepped. Matching height gives 900 / 600
    // = 1.5.
    scaler->Handle();
    auto* rt = canvas->rectTransform();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    EXPECT_NEAR(rt->rect().width, 1600.0f / 1.5f, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 600.0f, 1e-3f);

    // A resize applies at once, without waiting for the scaler's Update.
    Screen::SetPlatformSize(800, 1200, 96.0f);
    // Height still decides: 1200 / 600 = 2. The rectangle is the screen divided by the factor,
    // 400x600, and the local scale of 2 brings it back to 800x1200 pixels.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_NEAR(rt->rect().width, 400.0f, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 600.0f, 1e-3f);
    EXPECT_NEAR(rt->localScale().x, 2.0f, 1e-6f);

    // Disabling gives up the scaler's hold on the canvas, whose factor goes back to 1 instead of
    // keeping the last computed 2.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

TEST_F(CanvasScalerTest, ConstantPhysicalSizeUsesTheScreenDpi) {
    auto* scaler = MakeCanvas()->sceneObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(100, 100, 144.0f), 2.0f);  // 144 dpi over 72 points per inch
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(100, 100, 0.0f), 96.0f / 72.0f);  // unknown dpi: the fallback
}
