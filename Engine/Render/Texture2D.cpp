/*
 * Stores pixels with the top row first and flips y on the way in and out, so callers count from
 * the bottom while devices and the PNG codec use the vector as it is. Single pixels go through
 * DeviceIndex; bulk copies reverse the order of whole rows. Resize and LoadImage bump the version
 * themselves, but pixel writes and Fill wait for Apply.
 */
#include "Engine/Render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Image/ImageCodec.h"

namespace Engine {

namespace {
// Needs a size above 0, since both the modulo and the clamp break at 0; the readers return early
// for an empty texture.
int Wrap(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        i %= size;
        // The remainder keeps the sign of `i`: with size 4, -1 stays -1 and becomes 3 here.
        return i < 0 ? i + size : i;
    }
    return std::clamp(i, 0, size - 1);
}
}  // namespace

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

Color Texture2D::GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (m_width == 0 || m_height == 0) return {};
    return m_pixels[DeviceIndex(Wrap(x, m_width, wrapMode), Wrap(y, m_height, wrapMode))];
}

void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32(color)); }

void Texture2D::SetPixel32(int x, int y, const Color32& color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[DeviceIndex(x, y)] = color;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (m_width == 0 || m_height == 0) return Color::clear();
    // Pixel centres sit at half positions, hence the 0.5. With width 4, u = 0.5 gives 1.5, an even
    // blend of pixels 1 and 2; u = 0 gives -0.5, which blends pixels -1 and 0, and GetPixel
    // resolves the -1 by the wrap mode.
    const float fx = u * m_width - 0.5f, fy = v * m_height - 0.5f;
    // A plain cast would round -0.5 up to 0 and leave a negative weight; floor keeps tx and ty
    // from 0 up to 1.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out;
    out.reserve(m_pixels.size());
    for (int y = 0; y < m_height; ++y) {
        // In a texture 4 high, y = 0 reads stored row 3. The cast widens the product before it can
        // overflow an int.
        const auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(m_height - 1 - y) * m_width;
        out.insert(out.end(), row, row + m_width);
    }
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // The row copies below have no bounds checks of their own and rely on this match.
    if (pixels.size() != m_pixels.size()) {
        Debug::LogError("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " + std::to_string(m_width) +
                            "x" + std::to_string(m_height) + " texture '" + name + "'",
                        this);
        return;
    }
    for (int y = 0; y < m_height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width, m_width,
                    m_pixels.begin() + static_cast<std::ptrdiff_t>(m_height - 1 - y) * m_width);
}

void Texture2D::Fill(const Color32& color) { std::fill(m_pixels.begin(), m_pixels.end(), color); }

void Texture2D::Resize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, Color32());
    ++m_version;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& png) {
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    std::string error;
    // Decoding fills locals, and the members are assigned only after it succeeds, so size and
    // pixels change together.
    if (!ImageCodec::DecodePng(png, w, h, pixels, &error)) {
        Debug::LogError("Texture2D::LoadImage: '" + name + "': " + error, this);
        return false;
    }
    m_width = w;
    m_height = h;
    m_pixels = std::move(pixels);
    ++m_version;
    return true;
}

bool Texture2D::EncodeToPNG(std::vector<std::uint8_t>& png) const {
    return ImageCodec::EncodePng(m_width, m_height, m_pixels, png);
}

Texture2D* Texture2D::whiteTexture() {
    // Never destroyed: it must not outlive the slot table it is registered in.
    static Texture2D* white = [] {
        auto* t = new Texture2D(4, 4);
        t->name = "white";
        t->Fill({255, 255, 255, 255});
        return t;
    }();
    return white;
}

void Texture2D::Reflect(Reflector<Texture2D>& r) { r.Field("filterMode", &Texture2D::filterMode).Field("wrapMode", &Texture2D::wrapMode); }

}  // namespace Engine
