#pragma once
// Texture2D: an RGBA8 image in memory, readable and writable by pixel.
//
// Pixel (0, 0) is the bottom-left; GetPixels32/SetPixels32 run in rows from the bottom up, like
// GetPixel. Devices read deviceRows() instead (rows from the top down, the order PNG files and
// device space use). Changes through SetPixel/SetPixels32 are seen by devices after Apply(), which
// bumps version(). Out-of-range reads clamp or wrap as wrapMode says; out-of-range writes are
// ignored. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture2D : public Asset {
    ENGINE_TYPE(Texture2D, "Engine.Texture2D", Asset)
public:
    /// An empty 0x0 texture; LoadImage or Resize gives it pixels.
    Texture2D() = default;
    /// A texture of that size, every pixel transparent black. Negative sizes count as 0.
    Texture2D(int width, int height);

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Bumped by Apply, LoadImage and Resize; devices re-read the pixels when it changes.
    std::uint64_t version() const { return m_version; }

    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, const Color32& color);
    /// Bilinear colour at uv (0..1, v up), wrapped or clamped as wrapMode says.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color32> GetPixels32() const;
    /// Needs exactly width*height pixels; otherwise logs an error and changes nothing.
    void SetPixels32(const std::vector<Color32>& pixels);
    /// Sets every pixel to one colour.
    void Fill(const Color32& color);
    /// New size, every pixel transparent black; bumps the version.
    void Resize(int width, int height);
    /// Publishes pixel changes to devices.
    void Apply() { ++m_version; }

    /// Decodes a PNG into this texture (new size and pixels, version bumped). On failure logs an
    /// error naming the texture, keeps the old pixels and returns false.
    bool LoadImage(const std::vector<std::uint8_t>& png);
    /// The pixels as a PNG; false (and `png` emptied) when encoding fails or the texture is empty.
    bool EncodeToPNG(std::vector<std::uint8_t>& png) const;

    /// Rows from the top down: row r is the texture's row height-1-r.
    const std::vector<Color32>& deviceRows() const { return m_pixels; }
    std::vector<Color32>& deviceRowsForWriting() { return m_pixels; }

    /// A 4x4 opaque white texture shared by everyone; devices may skip sampling it.
    static Texture2D* whiteTexture();

    /// Fields "filterMode", "wrapMode".
    static void Reflect(Reflector<Texture2D>& r);

private:
    int DeviceIndex(int x, int y) const { return (m_height - 1 - y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_version = 1;
    std::vector<Color32> m_pixels;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::FilterMode, Point, Bilinear)
ENGINE_ENUM_NAMES(Engine::TextureWrapMode, Clamp, Repeat)
