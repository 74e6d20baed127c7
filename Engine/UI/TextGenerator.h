#pragma once
// TextGenerator: sets a string in a rectangle and gives its glyph quads.
//
// Populate lays the text out in lines (breaks at "\n", word wrap, best fit, vertical truncation,
// alignment) and gives EXACTLY one quad per UTF-16 unit of the string, in string order, each quad
// four vertices top-left, top-right, bottom-right, bottom-left. Units that draw nothing get a
// degenerate quad (four equal vertices at the pen position): line breaks, spaces and other
// characters without ink, rich-text tags, the second unit of a surrogate pair (the glyph is on the
// first), and characters of lines cut by truncation. Effects can so find a character's quad at
// unit index * 4 (or * 6 in the triangle stream). A tab is four spaces wide.
//
// Output space: scaled pixels (see TextGenerationSettings), y up, relative to the rectangle's
// pivot; glyph positions sit on whole pixels. Vertex colours are the settings' colour, or a
// <color> tag's colour with its alpha multiplied by the settings' alpha. uv0 points into the font's
// atlas. Lines: the first line's top is the rectangle's top (for upper alignments); each next
// line's top is lineSpacing line heights lower.
//
// Populate with the same string and settings as the last call does nothing. A null font gives
// nothing (no quads, no lines). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/UI/TextGenerationSettings.h"
#include "Engine/UI/UICharInfo.h"
#include "Engine/UI/UILineInfo.h"
#include "Engine/UI/UIVertex.h"

namespace Engine {

class TextGenerator {
public:
    /// Generates the quads, characters and lines. False only when there is no font.
    bool Populate(const std::string& text, const TextGenerationSettings& settings);
    /// Forgets the last input, so the next Populate generates again (after a font atlas rebuild).
    void Invalidate() { m_valid = false; }

    /// Four vertices per UTF-16 unit.
    const std::vector<UIVertex>& verts() const { return m_verts; }
    /// One per UTF-16 unit.
    const std::vector<UICharInfo>& characters() const { return m_characters; }
    const std::vector<UILineInfo>& lines() const { return m_lines; }
    int vertexCount() const { return static_cast<int>(m_verts.size()); }
    int characterCount() const { return static_cast<int>(m_characters.size()); }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    /// Units before the first one cut by truncation (all of them when nothing was cut).
    int characterCountVisible() const { return m_visibleCount; }
    /// The box of the advance boxes of the kept lines, in output space.
    Rect rectExtents() const { return m_extents; }
    /// The size best fit chose (the settings' fontSize without best fit), in text units.
    int fontSizeUsedForBestFit() const { return m_fontSizeUsed; }

    /// Width of the longest line, without wrapping, in output space.
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    /// Height of all lines, wrapped at the extents' width as the settings say, never truncated.
    float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

private:
    std::vector<UIVertex> m_verts;
    std::vector<UICharInfo> m_characters;
    std::vector<UILineInfo> m_lines;
    int m_visibleCount = 0;
    Rect m_extents;
    int m_fontSizeUsed = 0;

    bool m_valid = false;
    std::uint32_t m_lastAtlasGeneration = 0;
    std::string m_lastText;
    TextGenerationSettings m_lastSettings;
};

}  // namespace Engine
