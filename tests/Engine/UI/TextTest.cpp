/*
 * Checks the text component on a real canvas: the mesh it builds, the size it asks for, when it
 * becomes dirty, how it loads from JSON and which pixels it draws. Setters mark the text dirty,
 * and a canvas update rebuilds the mesh, so tests that read the mesh call ForceUpdateCanvases
 * first. The generator works in pixels, and the component divides by the canvas scale factor to
 * get canvas units. Tests that look at pixels go through Render, which builds a frame and submits
 * it to the software device.
 */
#include "Engine/UI/Text.h"

#include <filesystem>

#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/TextFixture.h"

using Engine::FontStyle;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::Vector3;

namespace {

/// Records what the text's mesh looks like when modifiers run.
class QuadCounter : public Engine::BaseMeshEffect {
    ENGINE_TYPE(QuadCounter, "Tests.QuadCounter", Engine::BaseMeshEffect)
public:
    // Just reads the mesh. The stream lists triangle corners, so a quad counts 4 in `verts` but 6
    // in `streamLength`.
    void ModifyMesh(Engine::VertexHelper& vh) override {
        verts = vh.currentVertCount();
        std::vector<Engine::UIVertex> stream;
        vh.GetUIVertexStream(stream);
        streamLength = static_cast<int>(stream.size());
    }
    // -1 tells a modifier that never ran from one that was given an empty mesh.
    int verts = -1;
    int streamLength = -1;
};

}  // namespace

// Named like the component it tests, which is why that class is spelled Engine::Text throughout.
class Text : public TextFixture {
protected:
    /// The frame as the software device draws it.
    static std::unique_ptr<Engine::SoftwareRenderDevice> Render() {
        // The tests that render do not update the canvases themselves, so the registry has to be
        // in place before the frame is built for their text changes to reach the mesh.
        Engine::CanvasUpdateRegistry::Install();
        Engine::DrawList list;
        Engine::RenderPipeline::BuildFrame(list);
        auto device = std::make_unique<Engine::SoftwareRenderDevice>();
        device->Submit(list);
        return device;
    }

    void SetUp() override {
        TextFixture::SetUp();
        canvas = MakeCanvas(400, 300);
        // Centred on a 400 x 300 canvas, the 200 x 100 rect has its top-left corner at (-100, 50)
        // from its pivot.
        text = MakeElement<Engine::Text>(canvas, "Label", {}, {200.0f, 100.0f});
        text->SetFont(mono.get());
        text->SetFontSize(10);
    }

    Engine::Canvas* canvas = nullptr;
    Engine::Text* text = nullptr;
};

TEST_F(Text, MeshHasOneQuadPerUnitForItsModifiers) {
    // Added before the update, so that it is there when the mesh is built.
    auto* counter = text->sceneObject()->AddComponent<QuadCounter>();
    text->SetText("<color=red>ab</color>\nc");
    Engine::Canvas::ForceUpdateCanvases();
    // The source has 11 + 2 + 8 + 1 + 1 = 23 units, tags and line break included.
    EXPECT_EQ(counter->verts, 23 * 4);
    EXPECT_EQ(counter->streamLength, 23 * 6);
    EXPECT_EQ(text->mesh().vertices.size(), 23u * 4);
    EXPECT_EQ(text->cachedTextGenerator().characterCount(), 23);
    EXPECT_EQ(text->mainTexture(), mono->texture());
}

TEST_F(Text, MeshIsInCanvasUnitsAroundThePivot) {
    canvas->SetScaleFactor(2.0f);
    text->SetText("a");
    text->SetAlignment(TextAnchor::UpperLeft);
    Engine::Canvas::ForceUpdateCanvases();
    // Pixel size 20 (box x 1..11, 14 above a baseline 16 down), halved back to canvas units from
    // the rect's top-left corner (-100, 50).
    ASSERT_EQ(text->mesh().vertices.size(), 4u);
    // Half of the pixel offsets (1, 2) from the corner: -100 + 0.5 and 50 - 1.
    EXPECT_EQ(text->mesh().vertices[0].position, Vector3(-99.5f, 49.0f, 0.0f));
    // The opposite corner is at pixel (11, 16), so -100 + 5.5 and 50 - 8.
    EXPECT_EQ(text->mesh().vertices[2].position, Vector3(-94.5f, 42.0f, 0.0f));
}

TEST_F(Text, PreferredSizeIsInCanvasUnits) {
    canvas->SetScaleFactor(2.0f);
    text->SetText("abc\nd");
    // 36 pixels divided by the scale of 2; the height is 40 / 2 in the same way.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 18.0f);   // three advances of 12 pixels
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20.0f);  // two lines of 20 pixels
    EXPECT_FLOAT_EQ(text->flexibleWidth(), -1.0f);
}

TEST_F(Text, SettersMarkItDirtyOnlyWhenTheValueChanges) {
    // These run before the changing setters, which replace the size and the font that count as
    // unchanged here.
    const std::pair<const char*, std::function<void()>> same[] = {
        {"text", [&] { text->SetText(text->text()); }},
        {"fontSize", [&] { text->SetFontSize(10); }},
        {"font", [&] { text->SetFont(mono.get()); }},
        {"fontData", [&] { text->SetFontData(text->fontData()); }},
    };
    // The rows act on one text in turn, so a new row needs a value that differs from what the
    // earlier ones left behind.
    const std::pair<const char*, std::function<void()>> changed[] = {
        {"text", [&] { text->SetText("x"); }},
        {"fontSize", [&] { text->SetFontSize(12); }},
        {"fontStyle", [&] { text->SetFontStyle(FontStyle::Bold); }},
        {"alignment", [&] { text->SetAlignment(TextAnchor::LowerRight); }},
        {"lineSpacing", [&] { text->SetLineSpacing(1.5f); }},
        {"richText", [&] { text->SetSupportRichText(false); }},
        {"alignByGeometry", [&] { text->SetAlignByGeometry(true); }},
        {"horizontalOverflow", [&] { text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow); }},
        {"verticalOverflow", [&] { text->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow); }},
        {"bestFit", [&] { text->SetResizeTextForBestFit(true); }},
        {"minSize", [&] { text->SetResizeTextMinSize(3); }},
        {"maxSize", [&] { text->SetResizeTextMaxSize(30); }},
        {"font", [&] { text->SetFont(Engine::Font::GetDefault()); }},
    };
    for (const auto& [name, set] : same) {
        // Clears the dirty flag, so that what is read below comes from this setter alone.
        Engine::Canvas::ForceUpdateCanvases();
        set();
        EXPECT_FALSE(text->verticesDirty()) << name;
    }
    for (const auto& [name, set] : changed) {
        Engine::Canvas::ForceUpdateCanvases();
        set();
        EXPECT_TRUE(text->verticesDirty()) << name;
    }
}

TEST_F(Text, AtlasRebuildOfItsFontRebuildsIt) {
    text->SetText("a");
    Engine::Canvas::ForceUpdateCanvases();
    const std::uint32_t generation = mono->atlas().generation();
    // Asks for large glyphs with new codes until the atlas runs out of room and rebuilds, which
    // shows as a new generation. The loop has no other limit.
    for (char32_t c = U'A'; mono->atlas().generation() == generation; ++c) mono->RequestCharacter(c, 100, FontStyle::Normal);
    // The text itself was not touched since its update; the rebuild alone marks it, as its old uvs
    // no longer hold.
    EXPECT_TRUE(text->verticesDirty());
    Engine::Canvas::ForceUpdateCanvases();
    // The glyph's uvs point at its new place.
    const Engine::Font::Glyph a = mono->RequestCharacter(U'a', 10, FontStyle::Normal);
    const Engine::Vector4 uv = mono->atlas().UvRect(a.atlasIndex);
    // Vertex 0 is the top-left corner, so it takes the rect's left edge (x) and its top edge (w).
    // The glyph is requested with the text's own size and style to get the same atlas entry.
    EXPECT_EQ(text->mesh().vertices[0].uv0, Engine::Vector4(uv.x, uv.w, 0.0f, 0.0f));
}

TEST_F(Text, WithoutFontItDrawsNothingAndWantsNoSize) {
    text->SetText("abc");
    // Cleared after the text is set, so the empty mesh is due to the font and not to an empty
    // string.
    text->SetFont(nullptr);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(text->mesh().vertices.empty());
    EXPECT_EQ(text->preferredWidth(), 0.0f);
    EXPECT_EQ(text->mainTexture(), Engine::Texture2D::whiteTexture());
}

TEST_F(Text, LoadsFromObjectFiles) {
    AssetFolder assets;
    assets.Write("Resources/Label.template.json", R"({"name": "Label", "components": [
        {"type": "Engine.RectTransform"},
        {"type": "Engine.Text", "text": "Hi", "color": [1, 0, 0, 1],
         "fontData": {"fontSize": 20, "alignment": 4, "richText": false, "horizontalOverflow": 1}}]})");
    // The name is relative to Resources and leaves out the file's extension.
    auto* loaded = Engine::Resources::Load<Engine::Text>("Label");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text(), "Hi");
    EXPECT_EQ(loaded->fontSize(), 20);
    // The file stores enums as numbers: 4 is row 1, column 1 of the nine anchors.
    EXPECT_EQ(loaded->alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(loaded->supportRichText());
    EXPECT_EQ(loaded->horizontalOverflow(), Engine::HorizontalWrapMode::Overflow);
    // The file names no font, so the default one is used.
    EXPECT_EQ(loaded->font(), Engine::Font::GetDefault());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Text, IsDrawnThroughTheCanvasWithItsAtlas) {
    text->SetText("a");
    text->SetFontSize(20);
    text->SetColor(Engine::Color::red());
    // The rect's top-left is device pixel (100, 100); the outlined box spans x 101..111, y 102..116.
    const auto frame = Render();
    const Engine::Color32 red(255, 0, 0, 255), black(0, 0, 0, 255);
    EXPECT_EQ(frame->PixelAt(101, 102), red);
    // The last pixel inside the box, whose right and bottom edges at 111 and 116 are exclusive.
    EXPECT_EQ(frame->PixelAt(110, 115), red);
    EXPECT_EQ(frame->PixelAt(105, 108), black);  // inside the hollow box
    // One pixel left of the box, and the next check is one pixel below it.
    EXPECT_EQ(frame->PixelAt(100, 102), black);
    EXPECT_EQ(frame->PixelAt(101, 116), black);
}

TEST_F(Text, TrueTypeGlyphsReachTheScreen) {
    // The default font is read from a file that a machine may lack, and the pixels below depend on
    // its glyphs.
    if (!std::filesystem::exists(Engine::Font::defaultFontFile())) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    text->SetFont(Engine::Font::GetDefault());
    text->SetFontSize(40);
    text->SetText("I");
    text->SetAlignment(TextAnchor::MiddleCenter);
    const auto frame = Render();
    // DejaVu's capital I is a solid bar through the middle of the line.
    EXPECT_GT(frame->PixelAt(200, 150).r, 200);
    // 30 pixels left of the centre, well outside a narrow letter of size 40.
    EXPECT_EQ(frame->PixelAt(170, 150), Engine::Color32(0, 0, 0, 255));
}
