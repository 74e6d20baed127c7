#pragma once
// The Resources loaders of the audio layer: ".wav" (any WAV SDL reads), ".ogg" (Ogg Vorbis) and
// ".sound.json" (a synth recipe rendered at load; see README.md). Each gives an AudioClip named
// after the file ("click" for "Sounds/click"). A file that fails logs one error line naming the
// file and the JSON path (recipes) or the reason, and loads nothing. An OGG file longer than
// kStreamSeconds loads as a streamed clip: it keeps the encoded bytes and is decoded while it plays
// (see AudioClip.h). Main thread only.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

struct AudioLoaders {
    /// OGG clips longer than this (in seconds) are streamed; shorter ones are decoded at load.
    static constexpr double kStreamSeconds = 10.0;
    /// The most a clip decoded at load (WAV, or OGG up to kStreamSeconds) may take, in bytes of
    /// float samples: 64 MiB, about three minutes of 44.1 kHz stereo. A file that would decode to
    /// more is refused with one error line, before the samples are allocated when its header tells.
    static inline std::size_t maxDecodedBytes = std::size_t{64} << 20;

    /// Registers the three loaders with Resources; a repeat call replaces them with themselves.
    static void Install();
    static std::unique_ptr<Object> LoadWav(const std::filesystem::path& file, const std::string& path);
    static std::unique_ptr<Object> LoadOgg(const std::filesystem::path& file, const std::string& path);
    static std::unique_ptr<Object> LoadSoundJson(const std::filesystem::path& file, const std::string& path);
};

}  // namespace Engine
