/*
 * Converts between PNG data and plain RGBA8 pixel vectors, in memory or through files. The file
 * functions are thin layers: WritePng encodes with EncodePng and then stores the bytes, ReadPng
 * loads the bytes and hands them to DecodePng. SDL surfaces sit between the two forms, and each
 * function frees the surfaces and streams it makes. Failures go through Fail, which fills in the
 * reason only if the caller passed a string.
 */
#include "Engine/Platform/Image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine::ImageCodec {

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

/// Copies a surface of any format into RGBA8 rows, top down.
bool ReadSurface(SDL_Surface* surface, int& width, int& height, std::vector<Color32>& pixels, std::string* error) {
    // The conversion makes a new surface, so this one is freed here while the argument stays the
    // caller's. RGBA32 means the byte order R, G, B, A on any machine, which the raw copy below
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return Fail(error, SDL_GetError());
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<std::size_t>(width) * height);
    SDL_LockSurface(rgba);
    // Rows are copied singly because the surface's pitch may be larger than width * 4; one big
    // copy would then carry the padding into the pixels.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width, static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

/// An SDL stream that appends everything written to a byte vector.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
    // The stream keeps only a pointer to the vector, so the vector must outlive it.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        // The PNG writer only asks where it is; appending is all it needs.
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
        // Writes land at the end, so the current position and the end are both the size. Absolute
        // seeks get -1, SDL's error value.
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(bytes->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const std::uint8_t*>(data);
        // SDL passes an item size and an item count, so 4 items of 2 bytes append 8 bytes, yet the
        // return value counts items.
        bytes->insert(bytes->end(), p, p + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        // Frees the stream alone; the bytes stay with the caller.
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

bool DecodePng(const std::vector<std::uint8_t>& bytes, int& width, int& height, std::vector<Color32>& pixels,
               std::string* error) {
    width = height = 0;
    // Cleared first, so that the early returns below leave the outputs empty.
    pixels.clear();
    // Checked here so that libpng never sees (and prints about) what is not a PNG at all.
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return Fail(error, "not a PNG file");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    if (rw) SDL_RWclose(rw);
    if (!surface) return Fail(error, std::string("not a PNG: ") + IMG_GetError());
    const bool ok = ReadSurface(surface, width, height, pixels, error);
    SDL_FreeSurface(surface);
    if (!ok) {
        width = height = 0;
        pixels.clear();
    }
    return ok;
}

bool EncodePng(int width, int height, const std::vector<Color32>& pixels, std::vector<std::uint8_t>& bytes,
               std::string* error) {
    bytes.clear();
    if (width <= 0 || height <= 0) return Fail(error, "empty image");
    // The surface below borrows this memory instead of copying it, so a vector that is too short
    // would be read past its end. A 2 by 3 image needs exactly 6 entries.
    if (pixels.size() != static_cast<std::size_t>(width) * height) return Fail(error, "pixel count does not match the size");
    // SDL only reads the pixels; the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail(error, SDL_GetError());
    SDL_RWops* rw = VectorWriter(bytes);
    // The final 1 has the call close the stream, so there is no SDL_RWclose here.
    const int result = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
    SDL_FreeSurface(surface);
    if (result != 0 || bytes.empty()) {
        // A failed save may already have appended part of the file.
        bytes.clear();
        return Fail(error, std::string("PNG encoding failed: ") + IMG_GetError());
    }
    return true;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!EncodePng(width, height, pixels, bytes, error)) return false;
    // Opening truncates, so it waits until encoding has worked; bad pixels leave an existing file
    // untouched.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return Fail(error, "cannot write " + path);
    return true;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<Color32>& pixels, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        width = height = 0;
        pixels.clear();
        return Fail(error, "cannot read " + path);
    }
    // The extra parentheses keep this from being read as a function declaration. An empty file
    // gives an empty vector, which DecodePng refuses.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, width, height, pixels, error);
}

}  // namespace Engine::ImageCodec
