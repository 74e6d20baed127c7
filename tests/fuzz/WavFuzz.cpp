// WAV files: decoded within the clip limit, and loaded as a resource.

#include <vector>

#include "Engine/Audio/AudioLoaders.h"
#include "Engine/Platform/Audio/WavFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    const std::vector<std::uint8_t> bytes(data, data + size);
    Engine::PcmAudio pcm;
    std::string error;
    Engine::WavFile::Decode(bytes, pcm, error, Engine::AudioLoaders::maxDecodedBytes);
    RuloFuzz::Put("Resources/Fuzz/wav.wav", bytes);
    RuloFuzz::LoadResource("Fuzz/wav");
    return 0;
}
