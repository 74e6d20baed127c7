// OGG files: decoded whole within the clip limit, then streamed as a long clip is: opened,
// read, sought to a frame the input chooses, read again, and loaded as a resource.

#include <algorithm>
#include <vector>

#include "Engine/Audio/AudioDecoder.h"
#include "Engine/Audio/AudioLoaders.h"
#include "Engine/Platform/Audio/OggFile.h"
#include "Engine/Platform/Audio/OggStreamData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    const std::vector<std::uint8_t> bytes(data, data + size);
    Engine::PcmAudio pcm;
    std::string error;
    Engine::OggFile::Decode(bytes, pcm, error, Engine::AudioLoaders::maxDecodedBytes);

    if (auto stream = Engine::OggStreamData::Make(bytes, error)) {
        if (auto decoder = stream->Open()) {
            std::vector<float> buffer(4096 * 2);
            decoder->Read(buffer.data(), 4096);
            const int frame = size > 0 ? static_cast<int>(data[size - 1] * static_cast<long long>(stream->frames()) / 255) : 0;
            if (decoder->Seek(std::clamp(frame, 0, stream->frames()))) decoder->Read(buffer.data(), 4096);
            if (decoder->Seek(0)) decoder->Read(buffer.data(), 333);
        }
    }
    RuloFuzz::Put("Resources/Fuzz/ogg.ogg", bytes);
    RuloFuzz::LoadResource("Fuzz/ogg");
    return 0;
}
