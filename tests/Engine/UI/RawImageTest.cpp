/*
 * Checks that a raw image draws the chosen part of its texture and takes its native size from that
 * part.
 */
#include "Engine/UI/RawImage.h"

#include "UITest.h"

using namespace Engine;

class RawImageTest : public UITest {};

TEST_F(RawImageTest, ShowsTheUvRectOfItsTexture) {
    Canvas* canvas = MakeCanvas(200, 100);
    auto* raw = MakeElement<RawImage>(canvas, "Raw", {}, Vector2(40.0f, 20.0f));
    Texture2D* texture = SolidTexture(Color32(0, 255, 0, 255), 8, 8);
    raw->SetTexture(texture);
    raw->SetUVRect(Rect(0.25f, 0.5f, 0.5f, 0.25f));

    DrawList list;
    canvas->BuildDrawCommands(list, nullptr);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.texture, texture);
    // Bottom-left (uv 0.25, 0.5) and top-right (0.75, 0.75), v flipped for the device.
    EXPECT_EQ(c.vertices[0].uv, Vector2(0.25f, 0.5f));
    // The device's v runs the other way: 1 - 0.75 = 0.25 here, while 0.5 maps to itself.
    EXPECT_EQ(c.vertices[2].uv, Vector2(0.75f, 0.25f));

    // The native size counts only the shown part: 8 * 0.5 = 4 by 8 * 0.25 = 2.
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(4.0f, 2.0f));
}
