#pragma once
// SdlRenderDevice: draws frames with an SDL_Renderer (SDL_RenderGeometry), into a window or any
// renderer SDL can make, a software one on a surface included.
//
// A frame is drawn into a target texture of the frame's size, which End copies to the renderer's
// output and presents; the target outlives the present, so ReadPixels gives the last finished
// frame at any time (false before the first frame, or when the renderer has no target textures
// and draws straight to its output). Texture2Ds are uploaded the first time they are drawn, again
// when their version() or size changes, and freed at the end of the first frame after they die.
// Blending is straight-alpha "over", like the software device; sampling follows filterMode, and
// uvs outside 0..1 clamp (SDL has no repeat). The renderer is the caller's and must outlive the
// device. Main thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    const char* name() const override { return "sdl"; }
    void Begin(int width, int height, Color clear) override;
    void Draw(const DrawCommand& command) override;
    void End() override;
    bool ReadPixels(std::vector<Color32>& rgba, int& width, int& height) override;

    /// Textures uploaded and not yet freed (tests).
    std::size_t uploadedTextureCount() const { return m_textures.size(); }
    /// Uploads so far, re-uploads included (tests).
    int uploadCount() const { return m_uploads; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint32_t generation = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        bool point = false;      ///< nearest sampling set
        bool filterSet = false;  ///< a new SDL texture has SDL's default filter until set
    };

    SDL_Texture* TextureFor(const Texture2D& texture);
    void SetFilter(Upload& upload, FilterMode mode);
    void FreeDeadTextures();

    SDL_Renderer* m_renderer;
    SDL_Texture* m_target = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_hasFrame = false;
    int m_uploads = 0;
    std::unordered_map<std::uint32_t, Upload> m_textures;  ///< by the texture's object slot
};

}  // namespace Engine
