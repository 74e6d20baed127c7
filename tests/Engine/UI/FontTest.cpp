/*
 * Checks how a font opens its file, falls back when it cannot, and renders characters into its
 * atlas on request. Glyphs are kept per character, size and style, and a static event tells
 * listeners when an atlas texture is replaced. Tests that need the real default font skip
 * themselves where its file is not installed.
 */
#include "Engine/UI/Font.h"

#include <filesystem>

#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/UI/TextFixture.h"

using Engine::FontStyle;
using Engine::LogType;

class Font : public TextFixture {};

TEST_F(Font, MissingFileFallsBackToMonospaceWithOneWarning) {
    // Capture starts before the font exists, so a warning from any later step is counted.
    Engine::Debug::ScopedCapture log;
    Engine::Font font("/nonexistent/Nope.ttf");
    // The warning quotes this name although it is set after construction, so the failed open is
    // reported later than the constructor, at a glyph request.
    font.name = "Nope";
    EXPECT_EQ(font.GetGlyphMetrics(U'a', 10, FontStyle::Normal).advance, 6);
    EXPECT_EQ(font.GetGlyphMetrics(U'a', 10, FontStyle::Bold).advance, 6);
    EXPECT_GE(font.RequestCharacter(U'a', 10, FontStyle::Italic).atlasIndex, 0);
    EXPECT_TRUE(font.isFallback());
    // Three requests in three styles still give a single warning.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Font 'Nope' cannot open '/nonexistent/Nope.ttf'"));
}

TEST_F(Font, DefaultIsDejaVuSansWithItsStyledFaces) {
    if (!std::filesystem::exists(Engine::Font::defaultFontFile())) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    Engine::Font* font = Engine::Font::GetDefault();
    EXPECT_EQ(font, Engine::Font::GetDefault());
    EXPECT_EQ(font->name, "DejaVuSans");
    EXPECT_FALSE(font->isFallback());
    // Differing advances show that bold has a face of its own; the fallback above gives 6 for
    // both.
    EXPECT_NE(font->GetGlyphMetrics(U'A', 32, FontStyle::Bold).advance, font->GetGlyphMetrics(U'A', 32, FontStyle::Normal).advance);
}

TEST_F(Font, EachCharacterSizeAndStyleIsRenderedOnce) {
    const int a = mono->RequestCharacter(U'a', 10, FontStyle::Normal).atlasIndex;
    EXPECT_EQ(mono->RequestCharacter(U'a', 10, FontStyle::Normal).atlasIndex, a);
    const int b = mono->RequestCharacter(U'b', 10, FontStyle::Normal).atlasIndex;
    const int big = mono->RequestCharacter(U'a', 20, FontStyle::Normal).atlasIndex;
    const int bold = mono->RequestCharacter(U'a', 10, FontStyle::Bold).atlasIndex;
    // Five requests so far, but the repeated 'a' shares its glyph, which leaves four.
    EXPECT_EQ(mono->atlas().glyphCount(), 4);
    for (int index : {a, b, big, bold}) EXPECT_GE(index, 0);
    EXPECT_NE(a, b);
    EXPECT_NE(a, big);
    EXPECT_NE(a, bold);
    // A space has no ink, so it gets no place in the atlas.
    EXPECT_EQ(mono->RequestCharacter(U' ', 10, FontStyle::Normal).atlasIndex, -1);
    EXPECT_EQ(mono->texture(), mono->atlas().texture());
}

TEST_F(Font, TextureRebuiltFiresWhenTheAtlasGrows) {
    int fired = 0;
    const Engine::EventToken token = Engine::Font::textureRebuilt.Add([&](Engine::Font* f) {
        EXPECT_EQ(f, mono.get());
        ++fired;
    });
    // Glyphs of size 100 are 58x70: a dozen fill the first texture.
    for (char32_t c = U'A'; c <= U'Z'; ++c) mono->RequestCharacter(c, 100, FontStyle::Normal);
    // The event is static and the listener refers to the local counter, so it must be removed
    // before the test ends.
    Engine::Font::textureRebuilt.Remove(token);
    EXPECT_GE(fired, 1);
    // One notice per new atlas generation, none missed or doubled.
    EXPECT_EQ(static_cast<std::uint32_t>(fired), mono->atlas().generation());
}

TEST_F(Font, ResourcesLoadsTrueTypeFiles) {
    if (!std::filesystem::exists(Engine::Font::defaultFontFile())) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    AssetFolder assets;
    std::filesystem::create_directories(assets.root / "Resources/Fonts");
    std::filesystem::copy_file(Engine::Font::defaultFontFile(), assets.root / "Resources/Fonts/Sans.ttf");
    // The path is relative to Resources and leaves out the extension; the font's name comes from
    // the file name.
    Engine::Font* font = Engine::Resources::Load<Engine::Font>("Fonts/Sans");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name, "Sans");
    EXPECT_FALSE(font->isFallback());
}
