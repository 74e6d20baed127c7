/*
 * Checks which UI images a screen point hits, in what order, and which pointer events follow. Most
 * tests build canvases and images and ask HitsAt, which calls the event system's raycast directly
 * without running a frame. Two others send mouse input through the module and compare the recorded
 * calls. The screen-rect raycaster from the base fixture is switched off, so the hits come from
 * the GraphicRaycaster that MakeCanvas adds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Events/EventsTestFixture.h"
#include "Engine/Events/GraphicRaycaster.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;
using Calls = std::vector<std::string>;

namespace {

/// Overlay canvases on the default 1280x720 screen, so canvas units are screen pixels.
class GraphicRaycasterTest : public EventsTestFixture {
protected:
    // Screen and canvas state is reset before anything is built on it, so sizes or canvases left
    // from another test cannot shift the hits.
    void SetUp() override {
        EventsTestFixture::SetUp();
        Screen::Reset();
        Canvas::Reset();
        MakeEventSystem();
        // MakeEventSystem always adds this raycaster; disabled, it cannot mix its results with
        // those of the canvases.
        raycaster->SetEnabled(false);
    }
    // The reverse of SetUp: the base fixture goes first, then the canvas state, then the screen
    // state.
    void TearDown() override {
        EventsTestFixture::TearDown();
        Canvas::Reset();
        Screen::Reset();
    }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        SceneObject* object = SceneObject::Create(name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        // Without this component the canvas would still hold images, but nothing would look for
        // hits on them.
        object->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    /// An image covering the screen rect (x, y, w, h) under `parent` (a canvas or a child of one).
    static Image* MakeImage(const std::string& name, Component* parent, Rect screen, bool record = true) {
        SceneObject* object = SceneObject::Create(name);
        auto* rect = object->ReplaceTransform<RectTransform>();
        rect->SetParent(parent->transform(), false);
        // Place by world position: overlay world units are screen pixels.
        rect->SetSizeDelta({screen.width, screen.height});
        // The rect is placed by its centre. For {200, 0, 100, 100} that is (250, 50), so the image
        // covers x from 200 to 300.
        rect->SetPosition({screen.x + screen.width / 2, screen.y + screen.height / 2, 0});
        // With record false the image can still be hit but has no handler of its own.
        if (record) object->AddComponent<EventRecorder>();
        return object->AddComponent<Image>();
    }
    /// A plain rect (no graphic) under `parent`, for groups.
    static RectTransform* MakePanel(const std::string& name, Component* parent) {
        auto* rect = SceneObject::Create(name)->ReplaceTransform<RectTransform>();
        rect->SetParent(parent->transform(), false);
        return rect;
    }
    // Returns the names of the objects hit, topmost first, exactly as RaycastAll ordered them. No
    // pointer events are sent, so the call list stays untouched.
    Calls HitsAt(Vector2 point) {
        PointerEventData data(system);
        data.position = point;
        std::vector<RaycastResult> results;
        system->RaycastAll(data, results);
        Calls names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->name);
        return names;
    }
};

TEST_F(GraphicRaycasterTest, TopmostFirstAndOnlyRaycastTargets) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas, {0, 0, 200, 200});
    Image* dim = MakeImage("Dim", canvas, {0, 0, 200, 200});
    dim->SetColor(Color(0, 0, 0, 0.01f));
    Image* label = MakeImage("Label", canvas, {0, 0, 200, 200});
    // Label is the last sibling and would come first, but it opts out and is missing from the
    // hits.
    label->raycastTarget = false;
    EXPECT_EQ(HitsAt({100, 100}), (Calls{"Dim", "Back"})) << "an almost transparent graphic still takes the hit";
    EXPECT_TRUE(HitsAt({300, 100}).empty());
    EXPECT_TRUE(HitsAt({-5, 100}).empty()) << "off the screen";

    dim->SetEnabled(false);
    EXPECT_EQ(HitsAt({100, 100}), (Calls{"Back"}));
    // With the raycaster disabled, even Back, which is still a raycast target, is no longer found.
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(HitsAt({100, 100}).empty());
}

TEST_F(GraphicRaycasterTest, RaycastsAtRestStillSeeEveryChangeBetweenThem) {
    // The raycaster keeps what it found while nothing changes; each step changes one thing.
    Canvas* canvas = MakeCanvas("Canvas");
    Image* back = MakeImage("Back", canvas, {0, 0, 200, 200});
    Image* mid = MakeImage("Mid", canvas, {0, 0, 200, 200});
    RectTransform* nested = MakePanel("Nested", canvas);
    // The nested canvas gets no GraphicRaycaster of its own, yet Top is expected among the hits of
    // the outer canvas.
    nested->sceneObject()->AddComponent<Canvas>();
    Image* top = MakeImage("Top", nested->sceneObject()->GetComponent<Canvas>(), {0, 0, 200, 200});
    // The steps run in order on the same objects, so each expected list builds on all changes
    // before it. For instance, destroying Back also removes Top, because an earlier step made Top
    // its child; only New and Mid are left.
    const struct {
        const char* change;
        std::function<void()> apply;
        Calls hits;
    } steps[] = {
        {"nothing", [] {}, {"Top", "Mid", "Back"}},
        {"not a raycast target", [&] { mid->raycastTarget = false; }, {"Top", "Back"}},
        {"a target again, moved first", [&] { mid->raycastTarget = true; mid->transform()->SetAsFirstSibling(); },
         {"Top", "Back", "Mid"}},
        {"deactivated", [&] { top->sceneObject()->SetActive(false); }, {"Back", "Mid"}},
        {"active again under another parent", [&] { top->sceneObject()->SetActive(true); top->transform()->SetParent(back->transform()); },
         {"Top", "Back", "Mid"}},
        {"added", [&] { MakeImage("New", canvas, {0, 0, 200, 200}); }, {"New", "Top", "Back", "Mid"}},
        {"destroyed", [&] { DestroyImmediate(back->sceneObject()); }, {"New", "Mid"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(HitsAt({100, 100}), step.hits);
        // The second query has no change before it, so it must give the same answer from what was
        // kept.
        EXPECT_EQ(HitsAt({100, 100}), step.hits) << "asked again at rest";
    }
}

TEST_F(GraphicRaycasterTest, OverlayCanvasesBySortingOrder) {
    Canvas* high = MakeCanvas("High", 5);
    // Created after High, so creation order alone would not explain why High comes first; the
    // sorting order 5 against 0 does.
    Canvas* low = MakeCanvas("Low", 0);
    MakeImage("OnHigh", high, {0, 0, 100, 100});
    MakeImage("OnLow", low, {0, 0, 100, 100});
    EXPECT_EQ(HitsAt({50, 50}), (Calls{"OnHigh", "OnLow"}));
}

TEST_F(GraphicRaycasterTest, CanvasGroupsThatDoNotBlockRaycastsHideTheirGraphics) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Below", canvas, {0, 0, 400, 400});
    RectTransform* panel = MakePanel("Panel", canvas);
    auto* group = panel->sceneObject()->AddComponent<CanvasGroup>();
    // The group sits on the panel and affects the graphics below it in the hierarchy, here Top but
    // not Below.
    group->blocksRaycasts = false;
    MakeImage("Top", panel, {0, 0, 100, 100});
    RectTransform* inner = MakePanel("Inner", panel);
    auto* own = inner->sceneObject()->AddComponent<CanvasGroup>();
    // Cuts Inner off from the panel's group, so Own can be hit although the panel does not block
    // raycasts.
    own->ignoreParentGroups = true;
    MakeImage("Own", inner, {200, 200, 100, 100});

    EXPECT_EQ(HitsAt({50, 50}), (Calls{"Below"}));
    EXPECT_EQ(HitsAt({250, 250}), (Calls{"Own", "Below"})) << "a group ignoring its parents decides alone";
    // Takes effect at the next query, with no frame in between.
    group->blocksRaycasts = true;
    EXPECT_EQ(HitsAt({50, 50}), (Calls{"Top", "Below"}));
}

TEST_F(GraphicRaycasterTest, PressOnABlockedGroupGoesToTheObjectBelow) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Below", canvas, {0, 0, 400, 400});
    RectTransform* panel = MakePanel("Panel", canvas);
    // Top covers the point (50, 50) used below, but the whole press must pass through it to Below.
    panel->sceneObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeImage("Top", panel, {0, 0, 100, 100});

    MoveTo(50, 50);
    Press();
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"Below.Enter", "Below.Down", "Below.InitDrag", "Below.Up", "Below.Click"}));

    // Spans x from 500 to 600, clear of Below, which ends at 400. The pointer therefore leaves
    // Below and the press finds no object at all.
    MakeImage("Nothing", panel, {500, 0, 100, 100}, false);
    MoveTo(550, 50);
    Press();
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"Below.Exit"})) << "over a blocked graphic alone nothing is hit";
}

TEST_F(GraphicRaycasterTest, PressDragReleaseAcrossThreeImages) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("A", canvas, {0, 0, 100, 100});
    MakeImage("B", canvas, {100, 0, 100, 100});
    MakeImage("C", canvas, {200, 0, 100, 100});
    MoveTo(50, 50);
    Press();
    // A move of 20 pixels that stays on A: far enough to start the drag, so BeginDrag and the
    // first Drag come before A's Exit.
    MoveTo(70, 50);
    MoveTo(150, 50);
    MoveTo(250, 50);
    // Released over C, so C gets the Drop while A, which was pressed and dragged, gets Up and
    // EndDrag but no Click.
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "A.Down", "A.InitDrag", "A.BeginDrag", "A.Drag", "A.Exit", "B.Enter",
                                  "A.Drag", "B.Exit", "C.Enter", "A.Drag", "A.Up", "C.Drop", "A.EndDrag"}));
}

TEST_F(GraphicRaycasterTest, CameraCanvasHitsCarryTheCameraAndDistance) {
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 50;
    // This test runs no frame, so the canvas has to be fitted to the camera by hand before the
    // image is laid out on it.
    Canvas::UpdateScreenCanvases();
    // Fill the canvas: stretch anchors.
    Image* full = MakeImage("Full", canvas, {}, false);
    full->rectTransform()->SetAnchorMin({0, 0});
    full->rectTransform()->SetAnchorMax({1, 1});
    full->rectTransform()->SetSizeDelta({0, 0});
    // MakeImage placed the rect by world position, which does not match this canvas; zero relative
    // to the anchors puts it back on the canvas plane.
    full->rectTransform()->SetAnchoredPosition3D({0, 0, 0});

    PointerEventData data(system);
    // The centre of the 1280x720 screen.
    data.position = {640, 360};
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    // Stops the test here on a wrong count, since the lines below read the first element.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].module->eventCamera(), camera);
    EXPECT_NEAR(results[0].distance, 50.0f - camera->nearClipPlane, 0.01f) << "rays start on the near plane";
}

}  // namespace
