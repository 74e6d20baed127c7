#pragma once
// Text ("Engine.Text"): a graphic that draws a string with a font, and reports its size to layouts.
//
// Its mesh is the TextGenerator's output for its rectangle (one quad per UTF-16 unit, see
// TextGenerator.h) divided by pixelsPerUnit(), so mesh modifiers on the object see every quad.
// It draws with its font's atlas texture. Every setter that changes a value marks the vertices and
// the layout dirty (a new font also the material); setting the value it has does nothing. When the
// font's atlas packs itself again, an enabled text rebuilds its mesh.
//
// Authored as {"type": "Engine.Text", "text": "Hello", "color": [..], "fontData": {...}} (FontData.h
// lists the fontData keys). A text without font draws nothing and wants no size. Main thread only.

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Reflector.h"
#include "Engine/UI/FontData.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/MaskableGraphic.h"
#include "Engine/UI/TextGenerationSettings.h"
#include "Engine/UI/TextGenerator.h"

namespace Engine {

class Text : public MaskableGraphic, public ILayoutElement {
    ENGINE_TYPE(Text, "Engine.Text", MaskableGraphic)
public:
    Text() = default;

    const std::string& text() const { return m_text; }
    void SetText(const std::string& value);

    /// The whole settings record; SetFontData applies all of it at once.
    const FontData& fontData() const { return m_FontData; }
    void SetFontData(const FontData& value);

    Font* font() const { return m_FontData.font.Get(); }
    void SetFont(Font* value);
    int fontSize() const { return m_FontData.fontSize; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return m_FontData.fontStyle; }
    void SetFontStyle(FontStyle value);
    TextAnchor alignment() const { return m_FontData.alignment; }
    void SetAlignment(TextAnchor value);
    float lineSpacing() const { return m_FontData.lineSpacing; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return m_FontData.richText; }
    void SetSupportRichText(bool value);
    bool alignByGeometry() const { return m_FontData.alignByGeometry; }
    void SetAlignByGeometry(bool value);
    HorizontalWrapMode horizontalOverflow() const { return m_FontData.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return m_FontData.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    bool resizeTextForBestFit() const { return m_FontData.bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return m_FontData.minSize; }
    void SetResizeTextMinSize(int value);
    int resizeTextMaxSize() const { return m_FontData.maxSize; }
    void SetResizeTextMaxSize(int value);

    /// Canvas pixels per text unit: its canvas's scale factor, 1 without a canvas.
    float pixelsPerUnit() const;
    /// The generator settings for a rectangle of `extents` (text units).
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;

    /// The generator of the mesh: after a rebuild it holds the quads, characters and lines.
    TextGenerator& cachedTextGenerator() const { return m_generator; }
    /// The generator the layout sizes are measured with.
    TextGenerator& cachedTextGeneratorForLayout() const { return m_layoutGenerator; }

    /// The font's atlas texture; the white texture when there is no font.
    Texture2D* mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    /// The longest line without wrapping, in text units.
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    /// All lines, wrapped at the current width, in text units.
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    /// Fields "text", "fontData".
    static void Reflect(Reflector<Text>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Changed();
    void OnFontTextureRebuilt(Font* rebuilt);

    std::string m_text;
    FontData m_FontData;
    mutable TextGenerator m_generator;
    mutable TextGenerator m_layoutGenerator;
    EventToken m_rebuiltToken = 0;
};

}  // namespace Engine
