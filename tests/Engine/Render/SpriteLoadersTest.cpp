/*
 * Checks that Resources can load sprites from PNG files and from .sprite.json files. Each test
 * writes its files into an AssetFolder, loads them by path under Resources without the extension,
 * and inspects the sprite. The JSON form either draws a shape or cuts a piece out of another
 * picture. A file that cannot be used gives null and an error in the log.
 */
#include "Engine/Render/SpriteLoaders.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Image/ImageCodec.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Render/RenderTest.h"
#include "Engine/Scene/AssetFolder.h"

using Engine::Color32;
using Engine::Resources;
using Engine::Sprite;

namespace {

class SpriteLoaders : public RenderTest {
protected:
    // Encodes a real PNG in memory, so loading runs the true decoder. The ASSERT leaves only this
    // helper; a test that calls it carries on.
    void WritePng(const std::string& relative, int w, int h, Color32 colour) {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(Engine::ImageCodec::EncodePng(w, h, std::vector<Color32>(static_cast<std::size_t>(w) * h, colour), bytes));
        assets.Write(relative, std::string(bytes.begin(), bytes.end()));
    }

    // A new folder object for each test, as GoogleTest builds the fixture anew every time.
    AssetFolder assets;
};

}  // namespace

TEST_F(SpriteLoaders, PngLoadsAsAWholeTextureSprite) {
    WritePng("Resources/Sprites/dot.png", 6, 4, {1, 2, 3, 255});
    Sprite* sprite = Resources::Load<Sprite>("Sprites/dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "dot");
    EXPECT_EQ(sprite->rect(), Engine::Rect(0.0f, 0.0f, 6.0f, 4.0f));
    // A plain PNG carries no sprite settings, so it gets the full picture as its rect and 100
    // pixels per unit.
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    ASSERT_NE(sprite->texture(), nullptr);
    // The last column and row of the 6x4 picture, so the whole image must have been decoded.
    EXPECT_EQ(sprite->texture()->GetPixel32(5, 3), Color32(1, 2, 3, 255));
    // Loading the same path again returns the same object, not a second copy.
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/dot"), sprite);
}

TEST_F(SpriteLoaders, SpriteJsonMakesShapesAndCutsPictures) {
    assets.Write("Resources/Sprites/hex.sprite.json", R"({"shape": "hexagon", "size": 64, "pixelsPerUnit": 64})");
    // The picture that the next description refers to, by its resource path and not by its file
    // name.
    WritePng("Resources/Sprites/panel.png", 32, 16, {9, 9, 9, 255});
    assets.Write("Resources/Sprites/panelSliced.sprite.json",
                 R"({"image": "Sprites/panel", "rect": [0, 0, 16, 16], "border": [4, 4, 4, 4], "pivot": [0, 1]})");
    Sprite* hex = Resources::Load<Sprite>("Sprites/hex");
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->name, "hex");
    EXPECT_EQ(hex->texture()->height(), 64);
    // 64 pixels at 64 pixels per unit make the sprite exactly one unit tall.
    EXPECT_EQ(hex->bounds().size().y, 1.0f);

    Sprite* sliced = Resources::Load<Sprite>("Sprites/panelSliced");
    ASSERT_NE(sliced, nullptr);
    // A cut sprite shares the texture of the sprite it names; only the rect, border and pivot are
    // its own. Here it takes the left half of the 32x16 picture, with the pivot at its top-left
    // corner.
    EXPECT_EQ(sliced->texture(), Resources::Load<Sprite>("Sprites/panel")->texture());
    EXPECT_EQ(sliced->rect(), Engine::Rect(0.0f, 0.0f, 16.0f, 16.0f));
    EXPECT_EQ(sliced->border(), Engine::Vector4(4.0f, 4.0f, 4.0f, 4.0f));
    EXPECT_EQ(sliced->pivot(), Engine::Vector2(0.0f, 1.0f));
}

TEST_F(SpriteLoaders, BadFilesLogOneLineNamingTheFile) {
    // Three ways to fail: an unknown shape, bytes that are not a PNG, and a reference to a picture
    // that does not exist.
    assets.Write("Resources/Sprites/bad.sprite.json", R"({"shape": "star"})");
    assets.Write("Resources/Sprites/broken.png", "not a picture");
    assets.Write("Resources/Sprites/lost.sprite.json", R"({"image": "Sprites/none"})");
    // Has to start before the loads, so that it catches the errors they log.
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/bad"), nullptr);
    // For JSON files the message goes on with the key at fault after the file's label; the broken
    // PNG has no key to name.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, AssetFolder::Label("Resources/Sprites/bad.sprite.json") + ": shape"));
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/broken"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, AssetFolder::Label("Resources/Sprites/broken.png")));
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/lost"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, AssetFolder::Label("Resources/Sprites/lost.sprite.json") + ": image"));
}
