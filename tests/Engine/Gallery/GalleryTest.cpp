// The gallery scene rendered headless at two screen sizes: chosen pixels of the PNGs it writes, and
// pointer input driven through the input module onto its widgets.

#include <algorithm>
#include <string>

#include "Engine/Gallery/GalleryFixture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

using Engine::Color32;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

namespace {

struct ScreenSize {
    int width;
    int height;
};

const Color32 kBackground = Hex("#202020FF");
const std::string kRowColours[10] = {"#E6194BFF", "#3CB44BFF", "#FFE119FF", "#4363D8FF", "#F58231FF",
                                     "#911EB4FF", "#46F0F0FF", "#F032E6FF", "#BCF60CFF", "#FABEBEFF"};

bool IsRed(const Color32& c) { return c.r >= 200 && c.g <= 60 && c.b <= 60; }

}  // namespace

class Gallery : public GalleryFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        GalleryFixture::SetUp();
        LoadGallery(GetParam().width, GetParam().height);
    }

    /// The gallery as drawn now, written and read back: gallery-<w>x<h>.png for the picture itself,
    /// gallery-<w>x<h>-<case>.png for the others, since test cases may run at once in one folder.
    static Picture Shot() {
        const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
        std::string testCase = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        testCase = testCase.substr(0, testCase.find('/'));
        const bool picture = testCase == "WritesThePictureAtTheScreenSize";
        return Screenshot("gallery-" + size + (picture ? "" : "-" + testCase) + ".png");
    }
    /// Screen pixels per reference pixel: the scaler matches width and height halfway (in log
    /// space) against 1280x720.
    static float Scale() { return std::sqrt(GetParam().width / 1280.0f * (GetParam().height / 720.0f)); }
};

TEST_P(Gallery, WritesThePictureAtTheScreenSize) {
    const Picture picture = Shot();
    EXPECT_EQ(picture.width, GetParam().width);
    EXPECT_EQ(picture.height, GetParam().height);
    EXPECT_EQ(picture.at(GetParam().width / 2, 2), kBackground);  // the camera's clear above the panel
}

TEST_P(Gallery, SpritesOverlapInSortingOrder) {
    const Picture picture = Shot();
    // The circle (order 2) lies over both hexagons although the file lists it first; hexagon A
    // (order 1) and hexagon C (order 0) show where only they are.
    struct Probe {
        float x;
        const char* colour;
    };
    for (const Probe& p : {Probe{-1.3f, "#FF8000FF"}, Probe{-0.7f, "#00C0FFFF"}, Probe{0.0f, "#00C0FFFF"},
                           Probe{0.6f, "#80FF00FF"}, Probe{-2.0f, "#202020FF"}}) {
        const Vector2 device = DeviceOf(Vector3(p.x, -1.5f, 0.0f));
        EXPECT_TRUE(Near(picture.at(device), Hex(p.colour)))
            << "world x " << p.x << ": " << Describe(picture.at(device)) << ", wanted " << p.colour;
    }
}

TEST_P(Gallery, SlicedPanelKeepsItsCornersRoundWhenStretched) {
    const Picture picture = Shot();
    const Rect panel = DeviceRect("Canvas/Panel");
    const Color32 blue = Hex("#3050A0FF");
    const float border = 16.0f * Scale();
    // The corner pixel is outside the rounded corner; the left edge and the top edge just past the
    // corner's curve are filled. A stretched (not sliced) sprite would leave the top edge open far
    // further in.
    EXPECT_EQ(picture.at(Vector2(panel.xMin() + 1.0f, panel.yMin() + 1.0f)), kBackground);
    EXPECT_EQ(picture.at(Vector2(panel.xMax() - 1.5f, panel.yMax() - 1.5f)), kBackground);
    EXPECT_TRUE(Near(picture.at(Vector2(panel.xMin() + 1.0f, panel.center().y)), blue));
    EXPECT_TRUE(Near(picture.at(Vector2(panel.xMin() + 1.25f * border, panel.yMin() + 2.5f)), blue));
    EXPECT_TRUE(Near(picture.at(Vector2(panel.xMin() + 6.0f * border, panel.yMin() + 1.5f)), blue));
}

TEST_P(Gallery, FilledImagesStopAtTheirFillAmount) {
    const Picture picture = Shot();
    const Color32 green = Hex("#00FF00FF");
    const Rect bar = DeviceRect("Canvas/Fill Horizontal");
    EXPECT_EQ(picture.at(At(bar, 0.05f, 0.5f)), green);
    EXPECT_EQ(picture.at(At(bar, 0.45f, 0.5f)), green);
    EXPECT_EQ(picture.at(At(bar, 0.55f, 0.5f)), kBackground);
    EXPECT_EQ(picture.at(At(bar, 0.95f, 0.5f)), kBackground);

    // A quarter turn clockwise from the bottom fills the bottom-left quarter only.
    const Color32 yellow = Hex("#FFFF00FF");
    const Rect dial = DeviceRect("Canvas/Fill Radial");
    EXPECT_EQ(picture.at(At(dial, 0.25f, 0.75f)), yellow);
    EXPECT_EQ(picture.at(At(dial, 0.45f, 0.95f)), yellow);
    EXPECT_EQ(picture.at(At(dial, 0.05f, 0.55f)), yellow);
    EXPECT_EQ(picture.at(At(dial, 0.75f, 0.75f)), kBackground);
    EXPECT_EQ(picture.at(At(dial, 0.25f, 0.25f)), kBackground);
    EXPECT_EQ(picture.at(At(dial, 0.75f, 0.25f)), kBackground);
}

TEST_P(Gallery, RichTextColoursOnlyItsFirstWord) {
    const Picture picture = Shot();
    auto* text = Find<Engine::Text>("Canvas/Panel/Rich Text");
    const Rect textRect = DeviceRect("Canvas/Panel/Rich Text");
    const Rect panel = DeviceRect("Canvas/Panel");

    // The device box of the quads of raw characters [first, last].
    auto quads = [&](int first, int last) {
        const auto& verts = text->cachedTextGenerator().verts();
        const float h = static_cast<float>(Engine::Screen::height());
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = first * 4; i < (last + 1) * 4 && i < static_cast<int>(verts.size()); ++i) {
            const Vector3 world = text->rectTransform()->TransformPoint(verts[i].position / text->pixelsPerUnit());
            x0 = std::min(x0, world.x);
            x1 = std::max(x1, world.x);
            y0 = std::min(y0, h - world.y);
            y1 = std::max(y1, h - world.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    };
    const std::string tag = "<color=#FF0000FF>";
    const int red = static_cast<int>(tag.size());          // "red" is raw characters red .. red + 2
    const int rest = red + static_cast<int>(std::string("red</color> ").size());  // from "and" on
    ASSERT_GE(text->cachedTextGenerator().verts().size(), static_cast<std::size_t>((rest + 3) * 4));

    const Rect word = quads(red, red + 2);
    EXPECT_GE(word.xMin(), textRect.xMin() - 1.0f);
    EXPECT_GT(picture.Count(Pixels(word), IsRed), 20);
    const Rect others = quads(rest, static_cast<int>(text->text().size()) - 1);
    EXPECT_EQ(picture.Count(Pixels(others), IsRed), 0);
    EXPECT_GT(picture.Count(Pixels(others), [](const Color32& c) { return c == Color32(255, 255, 255, 255); }), 20);
    const Rect leftOfText = Rect::MinMaxRect(panel.xMin(), panel.yMin(), textRect.xMin(), panel.yMax());
    EXPECT_EQ(picture.Count(Pixels(leftOfText), IsRed), 0);
}

TEST_P(Gallery, ScrollViewMaskClipsTheRowsBelowItsViewport) {
    const Picture picture = Shot();
    // Rows are 36 high with 4 between them in a 200-high viewport: rows 0 to 4 show, 5 on do not.
    for (int row = 0; row < 10; ++row) {
        const int shown = picture.CountExactly(Hex(kRowColours[row]));
        if (row < 5) EXPECT_GT(shown, 0) << "row " << row;
        else EXPECT_EQ(shown, 0) << "row " << row;
    }
    // The hidden rows are there all the same: the content runs on well past the view's bottom edge.
    EXPECT_GT(DeviceRect("Canvas/Scroll View/Viewport/Content").yMax(),
              DeviceRect("Canvas/Scroll View/Viewport").yMax() + 100.0f);
}

TEST_P(Gallery, LayoutGroupPlacesItsCellsSideBySide) {
    const Picture picture = Shot();
    // 320 reference pixels wide, 10 between cells: three cells of 100 from x = 20, y 20 to 100 from
    // the bottom, all scaled by the canvas scaler.
    const float s = Scale();
    const float h = static_cast<float>(GetParam().height);
    const float midY = h - 60.0f * s;
    struct Probe {
        float x;
        const char* colour;
    };
    for (const Probe& p : {Probe{22.0f, "#800000FF"}, Probe{70.0f, "#800000FF"}, Probe{118.0f, "#800000FF"},
                           Probe{125.0f, "#202020FF"}, Probe{132.0f, "#008000FF"}, Probe{228.0f, "#008000FF"},
                           Probe{235.0f, "#202020FF"}, Probe{242.0f, "#000080FF"}, Probe{338.0f, "#000080FF"},
                           Probe{345.0f, "#202020FF"}})
        EXPECT_EQ(picture.at(Vector2(p.x * s, midY)), Hex(p.colour)) << "reference x " << p.x;
    EXPECT_EQ(picture.at(Vector2(70.0f * s, h - 22.0f * s)), Hex("#800000FF"));
    EXPECT_EQ(picture.at(Vector2(70.0f * s, h - 98.0f * s)), Hex("#800000FF"));
    EXPECT_EQ(picture.at(Vector2(70.0f * s, h - 104.0f * s)), kBackground);
}

TEST_P(Gallery, ClickOnTheButtonRaisesOnClick) {
    int clicks = 0;
    Find<Engine::Button>("Canvas/Button")->onClick.AddListener([&] { ++clicks; });
    const Rect button = ScreenRect("Canvas/Button");

    MoveTo(button.center());
    Press();
    EXPECT_EQ(clicks, 0);
    Release();
    EXPECT_EQ(clicks, 1);

    // Just outside it: nothing there takes the click.
    MoveTo(Vector2(button.xMin() - 4.0f, button.center().y));
    Press();
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_P(Gallery, DraggingTheSliderHandleSetsTheValue) {
    auto* slider = Find<Engine::Slider>("Canvas/Slider");
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    ASSERT_FLOAT_EQ(slider->value(), 0.25f);
    const Rect area = ScreenRect("Canvas/Slider/Handle Slide Area");
    const Vector2 handle = ScreenRect("Canvas/Slider/Handle Slide Area/Handle").center();

    MoveTo(handle);
    Press();
    for (float f : {0.4f, 0.6f, 0.75f}) MoveTo(Vector2(area.xMin() + f * area.width, handle.y));
    Release();
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), slider->value());

    // The handle and the fill are drawn where the value now is.
    Frames(1);
    const Picture picture = LastFrame();
    const Rect device = DeviceRect("Canvas/Slider/Handle Slide Area");
    EXPECT_EQ(picture.at(At(device, 0.75f, 0.5f)), Color32(255, 255, 255, 255));
    EXPECT_EQ(picture.at(At(device, 0.6f, 0.5f)), Hex("#FF00FFFF"));
}

TEST_P(Gallery, DraggingTheScrollViewMovesItsContentUpToTheEnd) {
    auto* content = Find<Engine::RectTransform>("Canvas/Scroll View/Viewport/Content");
    const float s = Scale();
    const Rect view = ScreenRect("Canvas/Scroll View/Viewport");
    const float startY = content->anchoredPosition().y;
    // Pressed near the bottom of the view and pulled up: the drag begins past the threshold, and
    // from there the content follows the pointer in canvas units.
    const Vector2 press(view.center().x, view.yMin() + 10.0f * s);
    const Vector2 begin = press + Vector2(0.0f, 12.0f);
    MoveTo(press);
    Press();
    MoveTo(begin);
    MoveTo(begin + Vector2(0.0f, 60.0f * s));
    EXPECT_NEAR(content->anchoredPosition().y - startY, 60.0f, 0.5f);

    // Pulled past the end it stops there: 396 of content in a 200 view.
    MoveTo(begin + Vector2(0.0f, 250.0f * s));
    EXPECT_NEAR(content->anchoredPosition().y, 196.0f, 0.01f);
    Release();
    Frames(5);
    EXPECT_NEAR(content->anchoredPosition().y, 196.0f, 0.01f);

    const Picture picture = LastFrame();
    EXPECT_GT(picture.CountExactly(Hex(kRowColours[9])), 0);
    EXPECT_EQ(picture.CountExactly(Hex(kRowColours[0])), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Gallery, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{800, 600}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
