/*
 * Checks the draw commands that a sprite renderer adds for one camera, and its world bounds,
 * colours and sorting layer. The tests place a sprite, call BuildDrawCommands directly without the
 * pipeline, and compare vertices with positions worked out by hand. Vertices are in device space,
 * with y growing downwards, while sprite rects and pivots count from the bottom. That difference
 * explains most of the expected numbers.
 */
#include "Engine/Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderTest.h"

using Engine::Color;
using Engine::Color32;
using Engine::DrawList;
using Engine::Material;
using Engine::Rect;
using Engine::Screen;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class SpriteRenderer : public RenderTest {
protected:
    void SetUp() override {
        // Resets the screen and the run-time assets, so it has to come before the screen size,
        // camera and texture are set up.
        RenderTest::SetUp();
        // One world unit is one pixel; the world origin is device pixel (50, 50).
        Screen::SetPlatformSize(100, 100, 96.0f);
        camera = MakeCamera(50.0f);
        // The asset store owns the texture from here on and the fixture keeps a plain pointer. Its
        // 40x40 size gives the uvs round values.
        texture = Engine::RenderAssets::Adopt(std::make_unique<Engine::Texture2D>(40, 40));
    }

    // Starts from an empty list, so the result holds just this renderer's commands as seen by the
    // fixture's camera.
    DrawList Build(const Engine::SpriteRenderer& renderer) const {
        DrawList list;
        renderer.BuildDrawCommands(list, *camera);
        return list;
    }

    Engine::Camera* camera = nullptr;
    Engine::Texture2D* texture = nullptr;
};

}  // namespace

TEST_F(SpriteRenderer, QuadFollowsPivotPixelsPerUnitAndFlip) {
    // A 10x20 pixel sprite at 2 pixels per unit is 5x10 units; corners are TL, TR, BR, BL on screen.
    struct Case {
        // With the pivot at the bottom-left, the sprite starts at the origin's pixel (50, 50) and
        // reaches 5 right and 10 up, so its top-left is (50, 40). Centring the pivot moves it by
        // half of that, to (47.5, 45).
        Vector2 pivot;
        bool flipX, flipY;
        // A flip mirrors the positions about the pivot and leaves the uvs alone, so the corner
        // named top-left may end up right of or below the other one.
        Vector2 topLeft, bottomRight;
        Vector2 topLeftUV;
    } cases[] = {
        {{0.0f, 0.0f}, false, false, {50.0f, 40.0f}, {55.0f, 50.0f}, {0.25f, 0.0f}},
        {{0.5f, 0.5f}, false, false, {47.5f, 45.0f}, {52.5f, 55.0f}, {0.25f, 0.0f}},
        {{0.0f, 0.0f}, true, false, {50.0f, 40.0f}, {45.0f, 50.0f}, {0.25f, 0.0f}},
        {{0.0f, 1.0f}, false, true, {50.0f, 50.0f}, {55.0f, 40.0f}, {0.25f, 0.0f}},  // mirrored about the top
    };
    for (const Case& c : cases) {
        // The rect covers x 10 to 20 and y 20 to 40 of the texture. Divided by 40, u runs from
        // 0.25 to 0.5, and v from 0.5 to 1, which is 0.5 to 0 counted from the top.
        Engine::Sprite* sprite = Engine::Sprite::Create(texture, Rect(10.0f, 20.0f, 10.0f, 20.0f), c.pivot, 2.0f);
        Engine::SpriteRenderer* renderer = MakeSpriteObject("S", sprite);
        renderer->flipX = c.flipX;
        renderer->flipY = c.flipY;
        const DrawList list = Build(*renderer);
        ASSERT_EQ(list.commands.size(), 1u);
        const auto& v = list.commands[0].vertices;
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0].position, c.topLeft) << c.pivot.x << "," << c.pivot.y << " flip " << c.flipX << c.flipY;
        EXPECT_EQ(v[2].position, c.bottomRight);
        // uvs follow the corners: rect (10, 20)-(20, 40) of a 40x40 texture, device v from the top.
        EXPECT_EQ(v[0].uv, c.topLeftUV);
        EXPECT_EQ(v[2].uv, Vector2(0.5f, 0.5f));
        EXPECT_EQ(list.commands[0].texture, texture);
        // Removes this case's object before the next one is made, so they do not pile up in the
        // scene.
        Engine::DestroyImmediate(renderer->sceneObject());
    }
}

TEST_F(SpriteRenderer, TransformScalesAndRotatesTheQuad) {
    Engine::Sprite* sprite = Engine::Sprite::Create(texture, Rect(0.0f, 0.0f, 10.0f, 10.0f), {0.5f, 0.5f}, 1.0f);
    Engine::SpriteRenderer* renderer = MakeSpriteObject("S", sprite, {10.0f, 0.0f, 0.0f});
    // Scale applies before rotation: 10x10 becomes 20x10, and the quarter turn makes it 10x20. The
    // centre stays at x 10 because the pivot is in the middle.
    renderer->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    renderer->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    // Turned a quarter counter-clockwise: 20 wide becomes 20 tall.
    const Engine::Bounds bounds = renderer->bounds();
    EXPECT_EQ(bounds.center, Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(bounds.size(), Vector3(10.0f, 20.0f, 0.0f));
}

TEST_F(SpriteRenderer, ColourTimesMaterialColourAndMaterialMovesUvs) {
    Engine::Sprite* sprite = Engine::Sprite::Create(texture, Rect(0.0f, 0.0f, 40.0f, 40.0f), {0.5f, 0.5f}, 1.0f);
    Engine::SpriteRenderer* renderer = MakeSpriteObject("S", sprite);
    renderer->color = Color(1.0f, 0.5f, 1.0f, 1.0f);
    // The first access gives the renderer a material apart from the shared default and later calls
    // return the same one, so the changes below do not reach other sprites.
    Material* material = renderer->material();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, Material::defaultSpriteMaterial());
    EXPECT_EQ(renderer->material(), material);
    material->color = Color(0.5f, 1.0f, 1.0f, 0.5f);
    material->mainTextureScale = Vector2(0.5f, 0.5f);
    material->mainTextureOffset = Vector2(0.25f, 0.5f);
    const DrawList list = Build(*renderer);
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    // The colours multiply channel by channel, alpha included: green is 0.5 * 1 and alpha 1 * 0.5.
    // The product is then converted to 8 bits.
    EXPECT_EQ(v[0].color, Color32(Color(0.5f, 0.5f, 1.0f, 0.5f)));
    // Top-left engine uv (0, 1) -> (0.25, 1.0) -> device v 0; bottom-right (1, 0) -> (0.75, 0.5).
    EXPECT_EQ(v[0].uv, Vector2(0.25f, 0.0f));
    EXPECT_EQ(v[2].uv, Vector2(0.75f, 0.5f));
}

TEST_F(SpriteRenderer, DrawsNothingWithoutASpriteOrBehindTheCamera) {
    Engine::SpriteRenderer* empty = MakeSpriteObject("Empty", nullptr);
    EXPECT_TRUE(Build(*empty).empty());
    Engine::Sprite* sprite = Engine::Sprite::Create(texture, Rect(0.0f, 0.0f, 4.0f, 4.0f), {0.5f, 0.5f}, 1.0f);
    // The camera sits at z -10 and looks towards +z, so a sprite at z -20 is behind it.
    Engine::SpriteRenderer* behind = MakeSpriteObject("Behind", sprite, {0.0f, 0.0f, -20.0f});
    EXPECT_TRUE(Build(*behind).empty());
}

TEST_F(SpriteRenderer, SortingLayerByNameOrId) {
    const int board = Engine::SortingLayer::Add("Board");
    // Sorting needs no picture, so the sprite stays null.
    Engine::SpriteRenderer* renderer = MakeSpriteObject("S", nullptr);
    EXPECT_EQ(renderer->sortingLayerID(), 0);
    EXPECT_EQ(renderer->sortingLayerName(), "Default");
    renderer->SetSortingLayerName("Board");
    EXPECT_EQ(renderer->sortingLayerID(), board);
    Engine::Debug::ScopedCapture log;
    // An unknown name or id logs an error that quotes it and changes nothing, so the layer is
    // still Board at the end.
    renderer->SetSortingLayerName("Nowhere");
    renderer->SetSortingLayerID(77);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'Nowhere'"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "77"));
    EXPECT_EQ(renderer->sortingLayerName(), "Board");
}
