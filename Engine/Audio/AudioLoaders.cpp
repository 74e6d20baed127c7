/*
 * Turns sound files into clips for Resources. WAV files and short OGG files are decoded through
 * LoadEncoded, and recipes are rendered; both ways fill a PcmAudio that MakeClip copies into a new
 * clip. A long OGG file skips that step and hands its encoded data to the clip. A failure at any
 * stage gives null.
 */
#include "Engine/Audio/AudioLoaders.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Audio/SynthRecipe.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/Audio/OggFile.h"
#include "Engine/Platform/Audio/OggStreamData.h"
#include "Engine/Platform/Audio/WavFile.h"
#include "Engine/Scene/Resources.h"

namespace Engine {

namespace {

void Fail(const std::filesystem::path& file, const std::string& what) { Debug::LogError(Resources::Label(file) + ": " + what); }

// A file that cannot be opened gives an empty vector, not an error, so judging the bytes is left
// to the caller.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ClipName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::unique_ptr<Object> MakeClip(const std::string& path, const PcmAudio& pcm) {
    auto clip = std::make_unique<AudioClip>();
    // Init makes a silent buffer of the right size, which SetData then replaces with a filled
    // copy.
    if (!clip->Init(ClipName(path), pcm.frames(), pcm.channels, pcm.frequency) || !clip->SetData(pcm.samples, 0)) return nullptr;
    return clip;
}

using Decoder = bool (*)(const std::vector<std::uint8_t>&, PcmAudio&, std::string&, std::size_t);

std::unique_ptr<Object> LoadEncoded(const std::filesystem::path& file, const std::string& path, const std::vector<std::uint8_t>& bytes,
                                    Decoder decode) {
    PcmAudio pcm;
    std::string error;
    // The comma lets one statement log the error and return null. The limit is read at each call,
    // so a changed value holds from the next load on.
    if (!decode(bytes, pcm, error, AudioLoaders::maxDecodedBytes)) return Fail(file, error), nullptr;
    return MakeClip(path, pcm);
}

}  // namespace

void AudioLoaders::Install() {
    Resources::AddLoader(".wav", LoadWav);
    Resources::AddLoader(".ogg", LoadOgg);
    Resources::AddLoader(".sound.json", LoadSoundJson);
}

std::unique_ptr<Object> AudioLoaders::LoadWav(const std::filesystem::path& file, const std::string& path) {
    return LoadEncoded(file, path, ReadBytes(file), WavFile::Decode);
}

std::unique_ptr<Object> AudioLoaders::LoadOgg(const std::filesystem::path& file, const std::string& path) {
    std::string error;
    std::shared_ptr<OggStreamData> data = OggStreamData::Make(ReadBytes(file), error);
    if (!data) return Fail(file, error), nullptr;
    // At 44100 Hz the limit is 441000 frames: a file of exactly that many is decoded now, one
    // frame more is streamed. Decoding reuses the bytes already read, so the file is not opened
    // twice.
    if (data->frames() <= kStreamSeconds * data->frequency()) return LoadEncoded(file, path, data->bytes(), OggFile::Decode);
    auto clip = std::make_unique<AudioClip>();
    if (!clip->InitStreamed(ClipName(path), std::move(data))) return nullptr;
    return clip;
}

std::unique_ptr<Object> AudioLoaders::LoadSoundJson(const std::filesystem::path& file, const std::string& path) {
    std::ifstream stream(file);
    // The last argument turns exceptions off, so bad input comes back as a discarded value to test
    // for.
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
