/*
 * Turns picture and JSON files into sprites for Resources, which picks a loader by the extension
 * registered in Install. A picture becomes a sprite that owns its texture. JSON with an "image"
 * key goes back through Resources for that picture and borrows its texture, while other JSON is
 * parsed and rendered as a shape. Problems found here are logged through Fail, and the loader then
 * returns null.
 */
#include "Engine/Render/SpriteLoaders.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Image/ImageCodec.h"
#include "Engine/Render/ShapeSprite.h"
#include "Engine/Scene/Resources.h"

namespace Engine {

namespace {

void Fail(const std::filesystem::path& file, const std::string& what) { Debug::LogError(Resources::Label(file) + ": " + what); }

// Values are written as they are checked, so `out` may be partly overwritten when this returns
// false; callers give up at that point. When a key is absent they don't call it, and their
// defaults stand.
bool ReadFloats(const nlohmann::json& in, float* out, std::size_t count) {
    if (!in.is_array() || in.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!in[i].is_number()) return false;
        out[i] = in[i].get<float>();
    }
    return true;
}

/// {"image": "<png resource>", "rect", "pivot", "pixelsPerUnit", "border"}: a sprite over part of a
/// picture that another resource loads.
std::unique_ptr<Object> LoadImageSprite(const nlohmann::json& in, const std::filesystem::path& file) {
    // Fail returns nothing, so the comma expression logs first and then yields nullptr as the
    // result. Reading the key from a const object needs it to exist, which the caller has checked.
    if (!in["image"].is_string()) return Fail(file, "image: a resource path"), nullptr;
    const std::string image = in["image"].get<std::string>();
    Sprite* source = Resources::Load<Sprite>(image);
    if (!source || !source->texture()) return Fail(file, "image: cannot load '" + image + "'"), nullptr;
    // The texture stays with the sprite that loaded it. The new sprite only refers to it, so
    // several cut-outs can share one picture.
    Texture2D* texture = source->texture();
    float rect[4] = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float ppu = 100.0f;
    if (in.contains("rect") && !ReadFloats(in["rect"], rect, 4)) return Fail(file, "rect: [x, y, width, height]"), nullptr;
    if (in.contains("pivot") && !ReadFloats(in["pivot"], pivot, 2)) return Fail(file, "pivot: [x, y]"), nullptr;
    if (in.contains("border") && !ReadFloats(in["border"], border, 4)) return Fail(file, "border: [left, bottom, right, top]"), nullptr;
    if (in.contains("pixelsPerUnit")) {
        if (!in["pixelsPerUnit"].is_number() || in["pixelsPerUnit"].get<float>() <= 0.0f)
            return Fail(file, "pixelsPerUnit: a number > 0"), nullptr;
        ppu = in["pixelsPerUnit"].get<float>();
    }
    auto sprite = std::make_unique<Sprite>();
    // Init clips the rect to the picture, so one reaching past the edge is trimmed rather than
    // refused.
    if (!sprite->Init(texture, Rect(rect[0], rect[1], rect[2], rect[3]), {pivot[0], pivot[1]}, ppu,
                      {border[0], border[1], border[2], border[3]}))
        return nullptr;
    return sprite;
}

}  // namespace

void SpriteLoaders::Install() {
    Resources::AddLoader(".png", LoadPng);
    Resources::AddLoader(".sprite.json", LoadSpriteJson);
}

std::unique_ptr<Object> SpriteLoaders::LoadPng(const std::filesystem::path& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened gives no bytes, and the decoder gets an empty vector.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    std::string error;
    if (!ImageCodec::DecodePng(bytes, w, h, pixels, &error)) return Fail(file, error), nullptr;
    auto texture = std::make_unique<Texture2D>(w, h);
    texture->name = std::filesystem::path(path).filename().string();
    // Decoded rows are already in the order the texture stores, so they move in without a flip.
    // Writing through this reference leaves the version alone, hence the Apply after it.
    texture->deviceRowsForWriting() = std::move(pixels);
    texture->Apply();
    auto sprite = std::make_unique<Sprite>();
    if (!sprite->Init(texture.get(), Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, 100.0f,
                      Vector4::zero()))
        return nullptr;
    sprite->name = texture->name;
    // Ownership moves last because the lines above still use `texture`, which is null afterwards.
    // The object itself keeps its address, so the reference set by Init still holds.
    sprite->AdoptTexture(std::move(texture));
    return sprite;
}

std::unique_ptr<Object> SpriteLoaders::LoadSpriteJson(const std::filesystem::path& file, const std::string& path) {
    std::ifstream stream(file);
    // The last argument turns a parse exception into a discarded value, tested next.
    nlohmann::json in = nlohmann::json::parse(stream, nullptr, false);
    if (in.is_discarded()) return Fail(file, "not valid JSON"), nullptr;
    std::unique_ptr<Object> loaded;
    if (in.is_object() && in.contains("image")) {
        loaded = LoadImageSprite(in, file);
    } else {
        ShapeDescription shape;
        std::string error;
        if (!ShapeSprite::Parse(in, shape, error)) return Fail(file, error), nullptr;
        loaded = ShapeSprite::Create(shape);
    }
    if (auto* sprite = dynamic_cast<Sprite*>(loaded.get())) {
        sprite->name = std::filesystem::path(path).filename().string();
        // Only an unnamed texture takes the sprite's name, so a picture shared with other sprites
        // keeps its own.
        if (sprite->texture() && sprite->texture()->name.empty()) sprite->texture()->name = sprite->name;
    }
    return loaded;
}

}  // namespace Engine
