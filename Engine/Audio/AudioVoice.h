#pragma once
// AudioVoice: what the mixer is told about one sounding clip for the next block of output.
//
// The main thread fills one per playing (or just stopped) source each frame and publishes the list;
// the mixer keeps its own read position per voice id and re-reads `position` only when `serial`
// changes (a new Play or a seek) or the voice is new. Gains are targets: the mixer ramps to them.
// A voice of a streamed clip has no `data` but a `stream`; a new stream restarts the read position
// at the stream's start.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioStream.h"

namespace Engine {

struct AudioVoice {
    std::uint64_t id = 0;
    std::uint32_t serial = 0;
    /// Interleaved clip samples; the pointer keeps them alive while the list is held.
    std::shared_ptr<const std::vector<float>> data;
    /// The decoded frames of a streamed clip (instead of `data`); filled by the main thread.
    std::shared_ptr<AudioStream> stream;
    int channels = 1;
    int frames = 0;
    int frequency = 0;
    /// Start (or seek) position in clip frames.
    double position = 0.0;
    /// Clip frames per second of output: frequency x pitch.
    double rate = 0.0;
    bool loop = false;
    /// A paused voice holds its position and ramps to silence.
    bool paused = false;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
};

}  // namespace Engine
