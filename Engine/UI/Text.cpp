/*
 * Holds a string and its font settings, and turns them into a mesh and layout sizes by way of
 * TextGenerator. Setters store a value only if it differs and then mark what depends on it dirty;
 * the work happens later, when OnPopulateMesh or a preferred size is asked for. Both routes build
 * their input with GetGenerationSettings and divide the generator's scaled pixels by the same
 * scale factor. Between OnEnable and OnDisable the text also listens for atlas rebuilds, which
 * make the texture coordinates of its mesh stale.
 */
#include "Engine/UI/Text.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

/// Stores `value`; false (nothing stored) when the field already has it.
template <class V>
bool Assign(V& field, const V& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void Text::Reflect(Reflector<Text>& r) { r.Field("text", &Text::m_text).Field("fontData", &Text::m_FontData); }

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(const std::string& value) {
    if (Assign(m_text, value)) Changed();
}

void Text::SetFontData(const FontData& value) {
    // Compared before Assign overwrites the old font; afterwards the two would always be equal.
    const bool newFont = m_FontData.font != value.font;
    if (!Assign(m_FontData, value)) return;
    if (newFont) SetMaterialDirty();
    Changed();
}

void Text::SetFont(Font* value) {
    if (m_FontData.font.Get() == value) return;
    m_FontData.font = Ref<Font>(value);
    SetMaterialDirty();
    Changed();
}

void Text::SetFontSize(int value) {
    if (Assign(m_FontData.fontSize, value)) Changed();
}
void Text::SetFontStyle(FontStyle value) {
    if (Assign(m_FontData.fontStyle, value)) Changed();
}
void Text::SetAlignment(TextAnchor value) {
    if (Assign(m_FontData.alignment, value)) Changed();
}
void Text::SetLineSpacing(float value) {
    if (Assign(m_FontData.lineSpacing, value)) Changed();
}
void Text::SetSupportRichText(bool value) {
    if (Assign(m_FontData.richText, value)) Changed();
}
void Text::SetAlignByGeometry(bool value) {
    if (Assign(m_FontData.alignByGeometry, value)) Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (Assign(m_FontData.horizontalOverflow, value)) Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (Assign(m_FontData.verticalOverflow, value)) Changed();
}
void Text::SetResizeTextForBestFit(bool value) {
    if (Assign(m_FontData.bestFit, value)) Changed();
}
void Text::SetResizeTextMinSize(int value) {
    if (Assign(m_FontData.minSize, value)) Changed();
}
void Text::SetResizeTextMaxSize(int value) {
    if (Assign(m_FontData.maxSize, value)) Changed();
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    // A missing canvas or a scale of zero or less falls back to 1, which keeps the divisions by
    // scaleFactor in this class valid.
    return c && c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings s;
    s.font = font();
    s.color = color();
    s.fontSize = m_FontData.fontSize;
    s.lineSpacing = m_FontData.lineSpacing;
    s.richText = m_FontData.richText;
    s.scaleFactor = pixelsPerUnit();
    s.fontStyle = m_FontData.fontStyle;
    s.textAnchor = m_FontData.alignment;
    s.alignByGeometry = m_FontData.alignByGeometry;
    s.resizeTextForBestFit = m_FontData.bestFit;
    s.resizeTextMinSize = m_FontData.minSize;
    s.resizeTextMaxSize = m_FontData.maxSize;
    s.verticalOverflow = m_FontData.verticalOverflow;
    s.horizontalOverflow = m_FontData.horizontalOverflow;
    // Passed on unscaled, like the font sizes; the generator multiplies them by scaleFactor
    // itself.
    s.generationExtents = extents;
    const RectTransform* rt = rectTransform();
    s.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    return s;
}

Texture2D* Text::mainTexture() const {
    const Font* f = font();
    return f ? f->texture() : Texture2D::whiteTexture();
}

float Text::preferredWidth() const {
    const TextGenerationSettings s = GetGenerationSettings(Vector2(0.0f, 0.0f));
    // The width is measured without wrapping, so zero extents suffice. A widest line of 150 pixels
    // at scale 2 gives 75 units.
    return m_layoutGenerator.GetPreferredWidth(m_text, s) / s.scaleFactor;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // The height depends on the rect's present width, so a layout has to settle the width before
    // it asks for this. A width of zero means no wrapping.
    const TextGenerationSettings s = GetGenerationSettings(Vector2(rt ? rt->rect().width : 0.0f, 0.0f));
    return m_layoutGenerator.GetPreferredHeight(m_text, s) / s.scaleFactor;
}

void Text::OnEnable() {
    Super::OnEnable();
    // The handler captures a raw this, so the token must be kept for OnDisable to remove it.
    m_rebuiltToken = Font::textureRebuilt.Add(this, [this](Font* rebuilt) { OnFontTextureRebuilt(rebuilt); });
}

void Text::OnDisable() {
    Font::textureRebuilt.Remove(m_rebuiltToken);
    m_rebuiltToken = 0;
    Super::OnDisable();
}

void Text::OnFontTextureRebuilt(Font* rebuilt) {
    // The event is shared by all fonts; rebuilds of other atlases do not concern this text.
    if (rebuilt != font()) return;
    // Drops the cached result, so that the next Populate places the quads with fresh texture
    // coordinates. Layout is not marked, since the glyphs' sizes stay the same.
    m_generator.Invalidate();
    SetVerticesDirty();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Cleared before the font check, so a text that lost its font ends up with an empty mesh.
    vh.Clear();
    if (!font()) return;
    const RectTransform* rt = rectTransform();
    const TextGenerationSettings s = GetGenerationSettings(rt ? rt->rect().size() : Vector2(0.0f, 0.0f));
    m_generator.Populate(m_text, s);
    const float unitsPerPixel = 1.0f / s.scaleFactor;
    const std::vector<UIVertex>& verts = m_generator.verts();
    UIVertex quad[4];
    // Takes whole groups of four. Writing the bound as i + 3 also avoids unsigned wrap-around when
    // the list is empty.
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            quad[k] = verts[i + k];
            quad[k].position *= unitsPerPixel;
        }
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace Engine
