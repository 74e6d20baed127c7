/*
 * Checks canvas placement, nesting, draw order and rendered pixels. Screen size and scale factor
 * determine a root canvas's rectangle, and building draw commands turns the graphics below it into
 * coloured quads. The tests read those quads, or rasterise them with the software device, to see
 * which graphic was drawn where and in what order. The camera passed to the build selects the
 * canvases: null gives the overlays, a camera gives those that render through it.
 */
#include "Engine/UI/Canvas.h"

#include <memory>

#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GraphicRegistry.h"
#include "Engine/UI/Image.h"
#include "UITest.h"

using namespace Engine;

class CanvasTest : public UITest {
protected:
    /// The colour of every quad drawn, in draw order (graphics here are one quad each).
    static std::vector<Color32> QuadColours(const DrawList& list) {
        std::vector<Color32> out;
        // Steps four vertices at a time, because one command may batch several quads; the first
        // corner's colour stands for the whole quad.
        for (const DrawCommand& c : list.commands)
            for (std::size_t v = 0; v < c.vertices.size(); v += 4) out.push_back(c.vertices[v].color);
        return out;
    }

    // Gives each image its own colour, which later serves as its identity in the draw list.
    static Image* Coloured(Component* parent, const std::string& name, const Color& colour) {
        auto* image = MakeElement<Image>(parent, name);
        image->SetColor(colour);
        return image;
    }
};

TEST_F(CanvasTest, OverlayCanvasCoversTheScreen) {
    Canvas* canvas = MakeCanvas(800, 600);
    auto* rt = canvas->rectTransform();
    // The rectangle is relative to the pivot at its centre, hence the negative origin, while the
    // position puts that centre in the middle of the screen.
    EXPECT_EQ(rt->rect(), Rect(-400.0f, -300.0f, 800.0f, 600.0f));
    EXPECT_EQ(rt->position(), Vector3(400.0f, 300.0f, 0.0f));
    EXPECT_TRUE(canvas->isRootCanvas());

    Screen::SetPlatformSize(1024, 768, 96.0f);
    EXPECT_EQ(rt->rect().size(), Vector2(1024.0f, 768.0f));
    EXPECT_EQ(canvas->pixelRect(), Rect(0.0f, 0.0f, 1024.0f, 768.0f));

    canvas->SetScaleFactor(2.0f);
    // The rectangle shrinks to 1024 / 2 by 768 / 2 while the local scale doubles, so the canvas
    // still covers the same pixels and its centre stays put.
    EXPECT_EQ(rt->rect().size(), Vector2(512.0f, 384.0f));
    EXPECT_EQ(rt->localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(rt->position(), Vector3(512.0f, 384.0f, 0.0f));

    // Zero is refused: an error naming the object is logged and the previous factor of 2 stays in
    // force.
    canvas->SetScaleFactor(0.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Canvas'"), std::string::npos) << errors[0];
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
}

TEST_F(CanvasTest, CanvasOnAPlainObjectGetsARectTransform) {
    Screen::SetPlatformSize(300, 200, 96.0f);
    SceneObject* object = SceneObject::Create("Plain");
    // The object is created without a RectTransform, so adding the canvas has to supply one.
    auto* canvas = object->AddComponent<Canvas>();
    ASSERT_NE(canvas->rectTransform(), nullptr);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(300.0f, 200.0f));
}

TEST_F(CanvasTest, NestedCanvasesReportTheirRoot) {
    Canvas* root = MakeCanvas();
    root->SetScaleFactor(2.0f);
    auto* nested = MakeElement<Canvas>(root, "Nested");
    auto* image = MakeElement<Image>(nested, "Image");
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 2.0f);
    EXPECT_EQ(image->canvas(), nested);
    // A nested canvas keeps its own rect; only roots place themselves.
    EXPECT_EQ(nested->rectTransform()->rect().size(), Vector2(100.0f, 100.0f));

    // With the nested canvas off, the image belongs to the next enabled canvas above it, and the
    // registry must list it there as well.
    nested->SetEnabled(false);
    EXPECT_EQ(image->canvas(), root);
    EXPECT_EQ(GraphicRegistry::GetGraphicsForCanvas(root), std::vector<Graphic*>{image});
}

TEST_F(CanvasTest, DrawOrderIsCanvasSortingThenHierarchy) {
    Canvas* root = MakeCanvas();
    auto* sorted = MakeElement<Canvas>(root, "Sorted");
    // The override takes this canvas out of its parent's order. Though it is the first child, its
    // order of 1 puts D after everything in the root.
    sorted->overrideSorting = true;
    sorted->sortingOrder = 1;
    Coloured(sorted, "D", Color(0, 0, 0.4f));
    auto* a = Coloured(root, "A", Color(0.1f, 0, 0));
    auto* b = Coloured(root, "B", Color(0.2f, 0, 0));
    auto* inline_ = MakeElement<Canvas>(b, "Inline");
    Coloured(inline_, "C", Color(0.3f, 0, 0));
    Canvas* below = MakeCanvas(1280, 720, "Below");
    below->sortingOrder = -1;
    Coloured(below, "E", Color(0, 0.5f, 0));

    DrawList list;
    Canvas::BuildAllDrawCommands(list, nullptr);
    // E comes first with order -1, then A, B and C at order 0, then D at 1. C follows B because
    // its canvas is a child of B and has no sorting override, so it also shares the root's batch.
    const std::vector<Color32> expected = {Color(0, 0.5f, 0), Color(0.1f, 0, 0), Color(0.2f, 0, 0), Color(0.3f, 0, 0),
                                           Color(0, 0, 0.4f)};
    EXPECT_EQ(QuadColours(list), expected);
    // One command per sorting canvas: the untextured quads inside each batch together.
    EXPECT_EQ(list.commands.size(), 3u);

    // Sibling order is draw order, and moving a sibling moves its draw.
    a->transform()->SetAsLastSibling();
    list.Clear();
    Canvas::BuildAllDrawCommands(list, nullptr);
    // Index 0 is still E from the canvas below, so index 1 is the first quad of the root, now B
    // instead of A.
    EXPECT_EQ(QuadColours(list)[1], Color32(Color(0.2f, 0, 0)));
    EXPECT_GT(a->depth(), b->depth());

    // Overlays are not drawn by a camera pass.
    list.Clear();
    const Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Canvas::BuildAllDrawCommands(list, camera);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(CanvasTest, RenderedOverlayScalesWithTheScreen) {
    Canvas* canvas = MakeCanvas(200, 100);
    auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(200.0f, 100.0f);
    auto* image = MakeElement<Image>(canvas, "Red", Vector2(10.0f, 10.0f), Vector2(50.0f, 20.0f));
    image->SetColor(Color::red());
    auto* rt = image->rectTransform();
    // With anchors and pivot all at the bottom left, the position (10, 10) is the offset of the
    // image's lower-left corner from the canvas's corner. Other anchors would move the pixels
    // probed below.
    rt->SetAnchorMin(Vector2(0.0f, 0.0f));
    rt->SetAnchorMax(Vector2(0.0f, 0.0f));
    rt->SetPivot(Vector2(0.0f, 0.0f));
    CanvasUpdateRegistry::Install();

    struct Probe {
        int x, y;
        bool red;
    };
    // Each call sets the screen size before building the frame, so the scaler's new factor is
    // already in the geometry that gets rasterised.
    auto render = [](int w, int h) {
        Screen::SetPlatformSize(w, h, 96.0f);
        DrawList list;
        RenderPipeline::BuildFrame(list);
        auto device = std::make_unique<SoftwareRenderDevice>();
        device->Submit(list);
        return device;
    };
    // At 200x100 the rect covers x 10..60 and, in device rows, y 70..90.
    const auto small = render(200, 100);
    // Probes sit on both sides of each edge: the lower bound is filled and the upper is not, so
    // column 59 is red and 60 is not. Rows count from the top, so a span of 10..30 from the bottom
    // becomes 70..90.
    for (const Probe& p : {Probe{10, 70, true}, Probe{59, 89, true}, Probe{9, 80, false}, Probe{60, 80, false},
                           Probe{30, 69, false}, Probe{30, 90, false}})
        EXPECT_EQ(small->PixelAt(p.x, p.y) == Color32(255, 0, 0, 255), p.red) << "200x100 at " << p.x << "," << p.y;
    // At 400x200 the scale factor is 2: x 20..120, y 140..180.
    const auto large = render(400, 200);
    for (const Probe& p : {Probe{20, 140, true}, Probe{119, 179, true}, Probe{19, 160, false}, Probe{120, 160, false},
                           Probe{60, 139, false}, Probe{60, 180, false}})
        EXPECT_EQ(large->PixelAt(p.x, p.y) == Color32(255, 0, 0, 255), p.red) << "400x200 at " << p.x << "," << p.y;
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAtPlaneDistance) {
    Screen::SetPlatformSize(1280, 720, 96.0f);
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas(1280, 720);
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 50.0f;
    // Mode, camera and distance are plain field assignments, so the placement is refreshed
    // explicitly before it is read.
    Canvas::UpdateScreenCanvases();
    auto* rt = canvas->rectTransform();
    EXPECT_EQ(rt->rect().size(), Vector2(1280.0f, 720.0f));
    // The camera is at z -10, and a plane 50 units ahead lies at z 40.
    EXPECT_EQ(rt->position(), Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_NEAR(rt->lossyScale().y, 10.0f / 720.0f, 1e-6f);  // ten world units of height over 720 pixels

    auto* image = MakeElement<Image>(canvas, "Full", {}, Vector2(1280.0f, 720.0f));
    EXPECT_TRUE(image->Raycast(Vector2(640.0f, 360.0f), camera));
    DrawList list;
    // The list needs the output size, since the camera path projects world positions into its
    // pixels.
    list.width = 1280;
    list.height = 720;
    Canvas::BuildAllDrawCommands(list, nullptr);
    EXPECT_TRUE(list.commands.empty());  // not an overlay
    Canvas::BuildAllDrawCommands(list, camera);
    ASSERT_EQ(list.commands.size(), 1u);
    // Vertices 0 and 2 are opposite corners of the quad, so these two points are enough to show
    // that it fills the whole 1280x720 view.
    EXPECT_NEAR(list.commands[0].vertices[0].position.x, 0.0f, 1e-2f);
    EXPECT_NEAR(list.commands[0].vertices[0].position.y, 720.0f, 1e-2f);
    EXPECT_NEAR(list.commands[0].vertices[2].position.x, 1280.0f, 1e-2f);
    EXPECT_NEAR(list.commands[0].vertices[2].position.y, 0.0f, 1e-2f);
}
