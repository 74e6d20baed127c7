#include "Engine/UI/RectMask2D.h"

#include "Engine/UI/Image.h"
#include "UITest.h"

using namespace Engine;

class RectMask2DTest : public UITest {};

TEST_F(RectMask2DTest, NestedMasksClipToTheirIntersection) {
    Canvas* canvas = MakeCanvas(200, 100);
    // Screen x 50..150, y 20..80; then x 80..180, y 0..100 inside it.
    auto* outer = MakeElement<RectMask2D>(canvas, "Outer", {}, Vector2(100.0f, 60.0f));
    outer->sceneObject()->AddComponent<Image>();
    auto* inner = MakeElement<RectMask2D>(outer, "Inner", Vector2(30.0f, 0.0f), Vector2(100.0f, 100.0f));
    auto* content = MakeElement<Image>(inner, "Content", {}, Vector2(300.0f, 300.0f));
    content->SetColor(Color::red());

    DrawList list;
    canvas->BuildDrawCommands(list, nullptr);
    ASSERT_EQ(list.commands.size(), 2u);
    // The mask's own graphic is not clipped by it.
    EXPECT_FALSE(list.commands[0].clipped);
    EXPECT_TRUE(list.commands[1].clipped);
    EXPECT_EQ(list.commands[1].clip, (RectInt{80, 20, 70, 60}));

    // Padding shrinks the area; a graphic left entirely outside it is not drawn.
    inner->padding = Vector4(0.0f, 0.0f, 0.0f, 0.0f);
    outer->padding = Vector4(10.0f, 0.0f, 0.0f, 0.0f);
    content->rectTransform()->SetSizeDelta(Vector2(10.0f, 10.0f));
    content->rectTransform()->SetAnchoredPosition(Vector2(-60.0f, 0.0f));  // screen x 65..75, left of the clip
    list.Clear();
    canvas->BuildDrawCommands(list, nullptr);
    EXPECT_EQ(list.commands.size(), 1u);

    // A graphic that is not maskable ignores the masks.
    content->maskable = false;
    list.Clear();
    canvas->BuildDrawCommands(list, nullptr);
    ASSERT_EQ(list.commands.size(), 1u);  // batched with the unclipped outer image
    EXPECT_EQ(list.vertexCount(), 8);
}

TEST_F(RectMask2DTest, PointsOutsideTheMaskMissGraphicsBelowIt) {
    Canvas* canvas = MakeCanvas(200, 100);
    auto* mask = MakeElement<RectMask2D>(canvas, "Mask", {}, Vector2(40.0f, 40.0f));
    auto* image = MakeElement<Image>(mask, "Image", {}, Vector2(100.0f, 100.0f));
    EXPECT_TRUE(image->Raycast(Vector2(100.0f, 50.0f), nullptr));
    EXPECT_FALSE(image->Raycast(Vector2(130.0f, 50.0f), nullptr));  // in the image, outside the mask
    mask->SetEnabled(false);
    EXPECT_TRUE(image->Raycast(Vector2(130.0f, 50.0f), nullptr));
}
