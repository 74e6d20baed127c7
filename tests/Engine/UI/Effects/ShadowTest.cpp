/*
 * Checks the mesh an image ends up with when a shadow or outline effect is attached. Each test
 * changes the effect, rebuilds the image and reads its vertices; effect copies come first so that
 * the graphic is drawn over them. With an effect the four shared corners become six vertices per
 * quad.
 */
#include "Engine/UI/Effects/Shadow.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/UI/Effects/Outline.h"
#include "Engine/UI/Image.h"

namespace {

using Engine::Vector3;

class Shadow : public EngineTest {
protected:
    Engine::Image* MakeImage() {
        auto* image = Engine::SceneObject::Create("Badge")->AddComponent<Engine::Image>();
        // Half alpha makes it visible whether the effect multiplies by the graphic's alpha.
        image->SetColor({1, 1, 1, 0.5f});
        return image;
    }
};

TEST_F(Shadow, DrawsAMovedTintedCopyUnderTheGraphic) {
    Engine::Image* image = MakeImage();
    image->Rebuild();
    // A copy, because the next rebuild changes the image's mesh.
    const std::vector<Engine::UIVertex> plain = image->mesh().vertices;
    ASSERT_EQ(plain.size(), 4u);
    auto* shadow = image->sceneObject()->AddComponent<Engine::Shadow>();
    shadow->SetEffectDistance({2, -3});
    image->Rebuild();
    const std::vector<Engine::UIVertex>& verts = image->mesh().vertices;
    ASSERT_EQ(verts.size(), 12u);  // the shadow's triangles, then the graphic's
    // Vertices 0 and 6 are the same corner in the shadow and in the graphic.
    EXPECT_EQ(verts[0].position, Vector3(verts[6].position + Vector3(2, -3, 0)));
    EXPECT_EQ(verts[0].color, Engine::Color32(0, 0, 0, 64));  // 0.5 of the graphic's 0.5
    EXPECT_EQ(verts[6].color, plain[0].color);

    shadow->SetUseGraphicAlpha(false);
    EXPECT_TRUE(image->verticesDirty());
    image->Rebuild();
    // Without the graphic's alpha the shadow keeps its own 0.5: 127.5 rounds to 128.
    EXPECT_EQ(image->mesh().vertices[0].color, Engine::Color32(0, 0, 0, 128));
    shadow->SetEnabled(false);
    image->Rebuild();
    EXPECT_EQ(image->mesh().vertices.size(), 4u);
}

TEST_F(Shadow, OutlineDrawsFourCopiesAroundTheGraphic) {
    Engine::Image* image = MakeImage();
    image->sceneObject()->AddComponent<Engine::Outline>();
    image->Rebuild();
    const std::vector<Engine::UIVertex>& verts = image->mesh().vertices;
    // Four copies and the graphic make 5 * 6 = 30 vertices, so the graphic starts at 24.
    ASSERT_EQ(verts.size(), 30u);
    const Vector3 original = verts[24].position;
    EXPECT_EQ(verts[0].position, Vector3(original + Vector3(1, -1, 0)));
    EXPECT_EQ(verts[6].position, Vector3(original + Vector3(1, 1, 0)));
    EXPECT_EQ(verts[12].position, Vector3(original + Vector3(-1, -1, 0)));
    EXPECT_EQ(verts[18].position, Vector3(original + Vector3(-1, 1, 0)));
}

}  // namespace
