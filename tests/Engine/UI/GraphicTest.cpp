/*
 * Checks the shared behaviour of UI graphics: when their mesh is rebuilt, how attached effects
 * alter it, which points they accept as hits, and what colours and positions reach the draw list.
 * Small test components record calls, count builds or refuse hits so that the effect of each step
 * can be observed. Property changes mark a graphic dirty, and the canvas update then rebuilds it,
 * so tests run that update before reading the mesh.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ICanvasRaycastFilter.h"
#include "Engine/UI/Image.h"
#include "UITest.h"

using namespace Engine;

namespace {

// Shared by all recording effects to show their relative order; the fixture empties it before each
// test.
std::vector<std::string> g_calls;

/// Records its call and moves every vertex right by `shift`, so order shows in the mesh too.
class RecordingEffect : public BaseMeshEffect {
    ENGINE_TYPE(RecordingEffect, "Tests.RecordingEffect", BaseMeshEffect)
public:
    std::string label;
    float shift = 0.0f;
    void ModifyMesh(VertexHelper& vh) override {
        // The count is logged before the vertices change, so it shows what the effect received.
        g_calls.push_back(label + ":" + std::to_string(vh.currentVertCount()));
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            // Doubling and then shifting gives different results in a different order: with
            // "third" before "first", -5 would end at -19 instead of -18.
            v.position.x = v.position.x * 2.0f + shift;
            vh.SetUIVertex(v, i);
        }
    }
};

/// A custom mesh, one triangle, counting its builds.
class TriangleGraphic : public MaskableGraphic {
    ENGINE_TYPE(TriangleGraphic, "Tests.TriangleGraphic", MaskableGraphic)
public:
    // Counts real mesh builds, which separates a skipped rebuild from one that gives the same
    // mesh.
    int builds = 0;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        ++builds;
        vh.Clear();
        vh.AddVert(Vector3(0, 0, 0), Color32(color()), Vector2(0, 0));
        vh.AddVert(Vector3(0, 10, 0), Color32(color()), Vector2(0, 1));
        vh.AddVert(Vector3(10, 0, 0), Color32(color()), Vector2(1, 0));
        vh.AddTriangle(0, 1, 2);
    }
};

class RefuseAll : public UIBehaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE(RefuseAll, "Tests.RefuseAll", UIBehaviour)
public:
    bool IsRaycastLocationValid(const Vector2&, const Camera*) const override { return false; }
};

}  // namespace

class GraphicTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_calls.clear();
    }
};

TEST_F(GraphicTest, ModifiersRunInComponentOrderWhileEnabled) {
    auto* image = MakeElement<Image>(MakeCanvas(), "Image", {}, Vector2(10.0f, 10.0f));
    auto add = [image](const std::string& label, float shift) {
        auto* e = image->sceneObject()->AddComponent<RecordingEffect>();
        e->label = label;
        e->shift = shift;
        return e;
    };
    add("first", 1.0f);
    RecordingEffect* second = add("second", 100.0f);
    add("third", 0.0f);
    second->SetEnabled(false);
    // Switching an effect off must mark the graphic dirty by itself, or the old mesh would stay.
    EXPECT_TRUE(image->verticesDirty());

    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:4", "third:4"}));
    // x = -5 through first (2x + 1 = -9) then third (2x = -18).
    EXPECT_FLOAT_EQ(image->mesh().vertices[0].position.x, -18.0f);

    g_calls.clear();
    second->SetEnabled(true);
    CanvasUpdateRegistry::PerformUpdate();
    // The effect returns to its place between the others, not to the end.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:4", "second:4", "third:4"}));
}

TEST_F(GraphicTest, DirtyGraphicRebuildsOncePerUpdate) {
    auto* g = MakeElement<TriangleGraphic>(MakeCanvas(), "Triangle");
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(g->builds, 1);
    EXPECT_EQ(g->mesh().indices.size(), 3u);

    g->SetColor(Color::red());
    g->SetColor(Color::blue());
    // Two real changes and one repeat before the update lead to a single build with the last
    // colour.
    g->SetColor(Color::blue());
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(g->builds, 2);
    EXPECT_EQ(g->mesh().vertices[0].color, Color32(0, 0, 255, 255));

    CanvasUpdateRegistry::PerformUpdate();
    // Setting the colour it already has does not mark the graphic dirty, so the count stays at 2.
    g->SetColor(Color::blue());
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(g->builds, 2);

    // A resize rebuilds through the dimension notice.
    g->rectTransform()->SetSizeDelta(Vector2(50.0f, 50.0f));
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(g->builds, 3);
}

TEST_F(GraphicTest, RaycastHonoursRectFiltersAndGroups) {
    Canvas* canvas = MakeCanvas(1280, 720);
    auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
    auto* panel = MakeElement<Image>(canvas, "Panel", {}, Vector2(400.0f, 400.0f));
    auto* image = MakeElement<Image>(panel, "Image", {}, Vector2(100.0f, 100.0f));
    image->SetColor(Color(0, 0, 0, 0.01f));  // nearly transparent graphics still take hits
    const Vector2 centre(640.0f, 360.0f);
    EXPECT_TRUE(image->Raycast(centre, nullptr));
    EXPECT_TRUE(image->Raycast(centre + Vector2(49.0f, -49.0f), nullptr));
    // The image reaches 50 from its centre: 49 is inside and 51 outside.
    EXPECT_FALSE(image->Raycast(centre + Vector2(51.0f, 0.0f), nullptr));

    group->blocksRaycasts = false;
    EXPECT_FALSE(image->Raycast(centre, nullptr));
    auto* inner = panel->sceneObject()->AddComponent<CanvasGroup>();
    // The canvas group still blocks, but the panel's group stops the search for parent groups
    // before reaching it.
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(image->Raycast(centre, nullptr));

    // The filter sits on the parent panel, so a hit on the image also has to pass the filters of
    // its ancestors.
    auto* filter = panel->sceneObject()->AddComponent<RefuseAll>();
    EXPECT_FALSE(image->Raycast(centre, nullptr));
    // A disabled filter has no say.
    filter->SetEnabled(false);
    EXPECT_TRUE(image->Raycast(centre, nullptr));
}

TEST_F(GraphicTest, DrawColoursCarryTintMaterialAndGroupAlpha) {
    Canvas* canvas = MakeCanvas(200, 100);
    canvas->sceneObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = MakeElement<Image>(canvas, "Image");
    image->SetColor(Color(1.0f, 0.5f, 1.0f, 1.0f));
    image->SetTint(Color(0.5f, 1.0f, 1.0f, 1.0f));
    DrawList list;
    canvas->BuildDrawCommands(list, nullptr);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.texture, nullptr);
    // Colour and tint multiply per channel, and the group scales alpha: red 1 * 0.5, green 0.5 *
    // 1, blue 1 * 1, alpha 1 * 1 * 0.5. Each half is 127.5, rounded to 128.
    EXPECT_EQ(c.vertices[0].color, Color32(128, 128, 255, 128));
    // Bottom-left corner of a 100x100 rect at the centre of a 200x100 screen, in device pixels.
    EXPECT_EQ(c.vertices[0].position, Vector2(50.0f, 100.0f));
    // The opposite corner, top right. Device y runs downwards, so the top of the screen is 0.
    EXPECT_EQ(c.vertices[2].position, Vector2(150.0f, 0.0f));
}
