#pragma once
// SoftwareRenderDevice: rasterises draw lists into an RGBA8 buffer on the CPU.
//
// Exact and deterministic: a pixel is covered when its centre (x + 0.5, y + 0.5) lies inside the
// triangle, with the top-left rule for centres on an edge, so triangles sharing an edge never both
// cover a pixel. Vertex colours and uvs are interpolated at the centre. Textures are sampled by
// their filterMode (Point: nearest texel; Bilinear: the four nearest, clamped or wrapped as wrapMode
// says); the white texture and nullptr skip sampling. Blending is straight-alpha source-over:
// out.rgb = src.rgb * a + dst.rgb * (1 - a), out.a = a + dst.a * (1 - a). Clip rects limit the
// pixels touched. Submit splits a whole frame into bands of rows, each cleared and drawn by one
// thread of a pool the device keeps from its first Submit to its end (with as many threads as could
// be started, down to the caller's alone); each pixel still sees the commands in list order, so the
// result is the same as drawing them one by one. Main thread only.

#include <memory>
#include <vector>

#include "Engine/Render/RenderDevice.h"

namespace Engine {

class SoftwareRenderDevice final : public RenderDevice {
public:
    SoftwareRenderDevice();
    ~SoftwareRenderDevice() override;
    SoftwareRenderDevice(const SoftwareRenderDevice&) = delete;
    SoftwareRenderDevice& operator=(const SoftwareRenderDevice&) = delete;

    const char* name() const override { return "software"; }
    void Begin(int width, int height, Color clear) override;
    void Draw(const DrawCommand& command) override;
    void End() override {}
    void Submit(const DrawList& list) override;
    /// The buffer as it stands (after End: the finished frame); false before the first Begin.
    bool ReadPixels(std::vector<Color32>& rgba, int& width, int& height) override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The buffer, rows from the top down.
    const std::vector<Color32>& pixels() const { return m_pixels; }
    /// Transparent black outside the buffer.
    Color32 PixelAt(int x, int y) const;

private:
    class Workers;

    /// Sizes the buffer for a frame without filling it.
    void Resize(int width, int height);
    /// Fills the rows [rowBegin, rowEnd) with `clear`.
    void ClearRows(Color32 clear, int rowBegin, int rowEnd);
    /// Draws the part of `command` inside the rows [rowBegin, rowEnd).
    void DrawRows(const DrawCommand& command, int rowBegin, int rowEnd);
    void DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture2D* texture,
                      const RectInt& bounds);

    int m_width = 0;
    int m_height = 0;
    bool m_begun = false;
    std::vector<Color32> m_pixels;
    std::unique_ptr<Workers> m_workers;  // started by the first Submit that splits a frame
};

}  // namespace Engine
