#pragma once
// AudioStreamData: the encoded sound of a streamed AudioClip. Its length, channels and rate are
// known without decoding; each playing voice opens its own decoder on it. Immutable once made, so
// any thread may hold it; Open is called on the main thread.

#include <memory>

#include "Engine/Audio/AudioDecoder.h"

namespace Engine {

class AudioStreamData {
public:
    virtual ~AudioStreamData() = default;
    /// Frames per channel.
    virtual int frames() const = 0;
    /// 1 or 2.
    virtual int channels() const = 0;
    /// Sample rate in Hz.
    virtual int frequency() const = 0;
    /// A decoder at frame 0; nullptr when the data cannot be read.
    virtual std::unique_ptr<AudioDecoder> Open() const = 0;
};

}  // namespace Engine
