#include "Engine/Audio/AudioLoaders.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Audio/SynthRecipe.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/Audio/OggFile.h"
#include "Engine/Platform/Audio/WavFile.h"
#include "Engine/Scene/Resources.h"

namespace Engine {

namespace {

void Fail(const std::filesystem::path& file, const std::string& what) { Debug::LogError(Resources::Label(file) + ": " + what); }

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::unique_ptr<Object> MakeClip(const std::string& path, const PcmAudio& pcm) {
    auto clip = std::make_unique<AudioClip>();
    const std::string name = std::filesystem::path(path).filename().string();
    if (!clip->Init(name, pcm.frames(), pcm.channels, pcm.frequency) || !clip->SetData(pcm.samples, 0)) return nullptr;
    return clip;
}

using Decoder = bool (*)(const std::vector<std::uint8_t>&, PcmAudio&, std::string&);

std::unique_ptr<Object> LoadEncoded(const std::filesystem::path& file, const std::string& path, Decoder decode) {
    PcmAudio pcm;
    std::string error;
    if (!decode(ReadBytes(file), pcm, error)) return Fail(file, error), nullptr;
    return MakeClip(path, pcm);
}

}  // namespace

void AudioLoaders::Install() {
    Resources::AddLoader(".wav", LoadWav);
    Resources::AddLoader(".ogg", LoadOgg);
    Resources::AddLoader(".sound.json", LoadSoundJson);
}

std::unique_ptr<Object> AudioLoaders::LoadWav(const std::filesystem::path& file, const std::string& path) {
    return LoadEncoded(file, path, WavFile::Decode);
}

std::unique_ptr<Object> AudioLoaders::LoadOgg(const std::filesystem::path& file, const std::string& path) {
    return LoadEncoded(file, path, OggFile::Decode);
}

std::unique_ptr<Object> AudioLoaders::LoadSoundJson(const std::filesystem::path& file, const std::string& path) {
    std::ifstream stream(file);
    const nlohmann::json in = nlohmann::json::parse(stream, nullptr, false);
    if (in.is_discarded()) return Fail(file, "not valid JSON"), nullptr;
    SynthRecipe recipe;
    std::string error;
    if (!SynthRecipe::Parse(in, recipe, error)) return Fail(file, error), nullptr;
    PcmAudio pcm;
    pcm.channels = 1;
    pcm.frequency = recipe.frequency;
    pcm.samples = recipe.Render();
    return MakeClip(path, pcm);
}

}  // namespace Engine
