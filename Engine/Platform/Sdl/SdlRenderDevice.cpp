/*
 * Draws each frame with SDL into an off-screen target, then copies it to the window, which keeps
 * the last frame readable. The order is Begin, any number of Draw calls, End; ReadPixels belongs
 * after End. Engine textures are uploaded when first drawn and cached by object slot, and End
 * drops those whose object is gone. Without a target, drawing goes straight to the output and
 * ReadPixels returns false.
 */
#include "Engine/Platform/Sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {
namespace {

// Color32 and SDL_Color are both four bytes r, g, b, a, so vertices go to SDL without a copy.
static_assert(sizeof(Color32) == sizeof(SDL_Color));

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlRenderDevice::~SdlRenderDevice() {
    // The renderer is not destroyed here, but it must still exist: SDL_DestroyRenderer frees its
    // textures too, and these handles would then be stale.
    for (auto& [slot, upload] : m_textures) SDL_DestroyTexture(upload.texture);
    if (m_target) SDL_DestroyTexture(m_target);
}

void SdlRenderDevice::Begin(int width, int height, Color clear) {
    if (width != m_width || height != m_height || !m_target) {
        if (m_target) SDL_DestroyTexture(m_target);
        // Stays null if creation fails or targets are unsupported; the null then selects the
        // window output below, and the next Begin tries again.
        m_target = nullptr;
        m_width = width;
        m_height = height;
        // A new target holds no finished frame until End has run.
        m_hasFrame = false;
        if (SDL_RenderTargetSupported(m_renderer) && width > 0 && height > 0) {
            m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
            // Copied over the output as it stands: its alpha is not to blend with what was there.
            if (m_target) SDL_SetTextureBlendMode(m_target, SDL_BLENDMODE_NONE);
        }
    }
    SDL_SetRenderTarget(m_renderer, m_target);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    const Color32 c(clear);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderDevice::Draw(const DrawCommand& command) {
    if (command.vertices.empty()) return;
    if (command.clipped) {
        // An empty clip rect hides everything; SDL would take it as no clipping at all.
        if (command.clip.width <= 0 || command.clip.height <= 0) return;
        const SDL_Rect clip{command.clip.x, command.clip.y, command.clip.width, command.clip.height};
        SDL_RenderSetClipRect(m_renderer, &clip);
    } else {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    SDL_Texture* texture = nullptr;
    // Plain white would not change the vertex colours, so it is drawn with no texture and needs no
    // upload.
    if (command.texture && command.texture != Texture2D::whiteTexture()) texture = TextureFor(*command.texture);

    const DrawVertex& first = command.vertices.front();
    constexpr int stride = sizeof(DrawVertex);
    const int count = static_cast<int>(command.vertices.size());
    const int indexCount = static_cast<int>(command.indices.size());
    // SDL reads positions, colours and uvs in place from one interleaved array, each stepping by a
    // whole DrawVertex. With no indices, every three vertices in turn form a triangle.
    SDL_RenderGeometryRaw(m_renderer, texture, &first.position.x, stride, reinterpret_cast<const SDL_Color*>(&first.color),
                          stride, &first.uv.x, stride, count, indexCount ? command.indices.data() : nullptr, indexCount,
                          sizeof(int));
}

void SdlRenderDevice::End() {
    if (m_target) {
        // Back to the window, as the target can't be copied onto itself.
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderCopy(m_renderer, m_target, nullptr, nullptr);
        m_hasFrame = true;
    }
    SDL_RenderPresent(m_renderer);
    FreeDeadTextures();
}

bool SdlRenderDevice::ReadPixels(std::vector<Color32>& rgba, int& width, int& height) {
    if (!m_target || !m_hasFrame) return false;
    std::vector<Color32> pixels(static_cast<std::size_t>(m_width) * m_height);
    // Run between Begin and End, this would send the remaining draws to the window, since the
    // target is reset below.
    SDL_SetRenderTarget(m_renderer, m_target);
    const int result = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), m_width * 4);
    SDL_SetRenderTarget(m_renderer, nullptr);
    if (result != 0) {
        Debug::LogError(std::string("SdlRenderDevice: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    // Reached only on success, so a failed read leaves the caller's pixels and size as they were.
    rgba = std::move(pixels);
    width = m_width;
    height = m_height;
    return true;
}

SDL_Texture* SdlRenderDevice::TextureFor(const Texture2D& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    // Creates an empty entry on first use, which is why a failed creation below erases it again.
    Upload& upload = m_textures[texture.slotIndex()];
    // The slot number alone is not enough, since slots are reused; the generation tells the old
    // object from the new.
    const bool sameObject = upload.texture && upload.generation == texture.slotGeneration();
    if (sameObject && upload.version == texture.version()) {
        SetFilter(upload, texture.filterMode);
        return upload.texture;
    }

    // A new object in a reused slot, or a new size: a new SDL texture; else the pixels only.
    if (upload.texture && (!sameObject || upload.width != texture.width() || upload.height != texture.height())) {
        SDL_DestroyTexture(upload.texture);
        upload.texture = nullptr;
    }
    if (!upload.texture) {
        upload.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                           texture.height());
        if (!upload.texture) {
            Debug::LogError("SdlRenderDevice: cannot upload texture '" + texture.name + "': " + SDL_GetError());
            m_textures.erase(texture.slotIndex());
            return nullptr;
        }
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        // A new SDL texture knows nothing of the filter chosen for the one before, so SetFilter
        // must apply it again.
        upload.filterSet = false;
    }
    SetFilter(upload, texture.filterMode);
    SDL_UpdateTexture(upload.texture, nullptr, texture.deviceRows().data(), texture.width() * 4);
    // Noted once the pixels are handed over; a later change of version at the same size updates
    // this texture in place.
    upload.generation = texture.slotGeneration();
    upload.version = texture.version();
    upload.width = texture.width();
    upload.height = texture.height();
    ++m_uploads;
    return upload.texture;
}

void SdlRenderDevice::SetFilter(Upload& upload, FilterMode mode) {
    const bool point = mode == FilterMode::Point;
    if (upload.point == point && upload.filterSet) return;
    SDL_SetTextureScaleMode(upload.texture, point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    upload.point = point;
    upload.filterSet = true;
}

void SdlRenderDevice::FreeDeadTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // Erasing yields the next entry, so the iterator is advanced by hand only when an entry
        // stays.
        if (ObjectSlots::Lookup(it->first, it->second.generation)) {
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = m_textures.erase(it);
        }
    }
}

}  // namespace Engine
