#pragma once
// The Resources loaders of the audio layer: ".wav" (any WAV SDL reads), ".ogg" (Ogg Vorbis) and
// ".sound.json" (a synth recipe rendered at load; see README.md). Each gives an AudioClip named
// after the file ("click" for "Sounds/click"). A file that fails logs one error line naming the
// file and the JSON path (recipes) or the reason, and loads nothing. An OGG file longer than
// kStreamSeconds loads as a streamed clip: it keeps the encoded bytes and is decoded while it plays
// (see AudioClip.h). Main thread only.

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

struct AudioLoaders {
    /// OGG clips longer than this (in seconds) are streamed; shorter ones are decoded at load.
    static constexpr double kStreamSeconds = 10.0;

    /// Registers the three loaders with Resources; a repeat call replaces them with themselves.
    static void Install();
    static std::unique_ptr<Object> LoadWav(const std::filesystem::path& file, const std::string& path);
    static std::unique_ptr<Object> LoadOgg(const std::filesystem::path& file, const std::string& path);
    static std::unique_ptr<Object> LoadSoundJson(const std::filesystem::path& file, const std::string& path);
};

}  // namespace Engine
