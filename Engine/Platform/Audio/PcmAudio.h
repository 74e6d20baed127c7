#pragma once
// PcmAudio: decoded sound as interleaved float samples in -1..1, as the file decoders give it.

#include <vector>

namespace Engine {

struct PcmAudio {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

}  // namespace Engine
