// The popup demo scene (tests/Popup) loaded headless at 800x600 and driven with the mouse through
// the input module, as popup.script drives it: two windows opened one over the other, the lower one
// brought back to the top, then both closed; chosen pixels of the screenshots show the shared
// dimming background under the top window while any window is open.

#include <string>
#include <vector>

#include "Engine/Gallery/GalleryFixture.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Tools/Time/QvTime.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

using Engine::Color32;
using Engine::Vector2;
using Ctrl = QvTool::UIPopupWindowCtrl;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

const Color32 kBlue = Hex("#3050A0FF");
const Color32 kGrey = Hex("#E0E0E0FF");
const Color32 kYellow = Hex("#F0C040FF");

/// A colour under the background: black at alpha 0.6 keeps 40 % of it.
Color32 Dimmed(const Color32& c) {
    auto keep = [](int v) { return static_cast<std::uint8_t>(v * 0.4f + 0.5f); };
    return Color32(keep(c.r), keep(c.g), keep(c.b), 255);
}

// Screen points (origin bottom-left): only the backdrop; window 1 alone; window 2 alone; both.
const Vector2 kBackdrop(100, 500);
const Vector2 kWindow1(250, 400);
const Vector2 kWindow2(625, 350);
const Vector2 kOverlap(450, 400);
const Vector2 kCloseButton(750, 527);

}  // namespace

class PopupDemo : public GalleryFixture {
protected:
    void SetUp() override {
        GalleryFixture::SetUp();
        QvTool::_StaticQvTimeCount::Reset();
        QvTool::QvTime::Reset();
        Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/Popup");
        Engine::Screen::SetPlatformSize(kWidth, kHeight, 96.0f);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Popup"));
        Frames(3);
    }
    void TearDown() override {
        GalleryFixture::TearDown();
        QvTool::_StaticQvTimeCount::Reset();
        QvTool::QvTime::Reset();
    }

    static void Click(const Vector2& screen) {
        MoveTo(screen);
        Press();
        Release();
    }
    /// The frame as written to popup-demo-<step>.png and read back.
    static Picture Shot(const std::string& step) { return Screenshot("popup-demo-" + step + ".png"); }
    static Color32 At(const Picture& picture, const Vector2& screen) {
        return picture.at(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }
    static std::string Top() {
        QvTool::UIPopupWindowPanel* window = Ctrl::CurrentWindow();
        return window ? window->sceneObject()->name : "-";
    }
};

#define EXPECT_COLOUR(picture, point, colour) \
    EXPECT_TRUE(Near(At(picture, point), colour, 4)) << Describe(At(picture, point)) << " wanted " << Describe(colour)

TEST_F(PopupDemo, TwoWindowsOpenOverTheSceneAndCloseInMixedOrder) {
    const Picture scene = Shot("0-scene");
    EXPECT_COLOUR(scene, kBackdrop, kBlue);
    EXPECT_COLOUR(scene, kWindow1, kBlue);

    // Window 1 fades in, and the background darkens with it.
    Click(Vector2(120, 50));
    Frames(10);
    const Picture opening = Shot("1-opening");
    const Color32 halfDim = At(opening, kBackdrop);
    EXPECT_GT(halfDim.b, Dimmed(kBlue).b + 10) << Describe(halfDim);
    EXPECT_LT(halfDim.b, kBlue.b - 10) << Describe(halfDim);
    Frames(40);
    const Picture one = Shot("2-window1");
    EXPECT_EQ(Top(), "Window 1(Clone)");
    EXPECT_COLOUR(one, kBackdrop, Dimmed(kBlue));
    EXPECT_COLOUR(one, kWindow1, kGrey);

    // Window 2 over it: the background lies between the two windows.
    Click(Vector2(300, 195));
    Frames(30);
    const Picture both = Shot("4-both");
    EXPECT_EQ(Top(), "Window 2(Clone)");
    EXPECT_COLOUR(both, kBackdrop, Dimmed(kBlue));
    EXPECT_COLOUR(both, kWindow1, Dimmed(kGrey));
    EXPECT_COLOUR(both, kOverlap, kYellow);
    EXPECT_COLOUR(both, kWindow2, kYellow);

    // Window 1 back on top, the background now under it and over window 2.
    Click(Vector2(570, 305));
    const Picture raised = Shot("5-raised");
    EXPECT_EQ(Top(), "Window 1(Clone)");
    EXPECT_COLOUR(raised, kOverlap, kGrey);
    EXPECT_COLOUR(raised, kWindow2, Dimmed(kYellow));

    // The close button closes window 1; window 2's config then hides the close button.
    Click(kCloseButton);
    EXPECT_TRUE(Ctrl::IsCloseingWindow(Ctrl::CurrentWindow()->sceneObject()));
    Frames(40);
    const Picture two = Shot("7-window2");
    EXPECT_EQ(Top(), "Window 2(Clone)");
    EXPECT_COLOUR(two, kWindow1, Dimmed(kBlue));
    EXPECT_COLOUR(two, kOverlap, kYellow);
    EXPECT_COLOUR(two, kCloseButton, Dimmed(kBlue));

    // A background click closes the last one: the dimming is gone.
    Click(kBackdrop);
    Frames(30);
    const Picture end = Shot("9-end");
    EXPECT_FALSE(Ctrl::HasWindow());
    for (const Vector2& point : {kBackdrop, kWindow1, kOverlap, kWindow2, kCloseButton}) EXPECT_COLOUR(end, point, kBlue);
}
