#pragma once
// AudioStream: the decoded frames of one playing voice of a streamed clip, in a single-producer,
// single-consumer ring.
//
// The stream starts at clip frame startFrame() and runs on in play order: to the clip's end, then
// (looping) from frame 0 again, lap after lap. Frames are numbered in that order from 0. The main
// thread decodes ahead with Fill; the mixer reads with Frame and gives frames back with Release.
// They meet only in two atomic counters, so neither waits and the mixer never decodes or allocates.
// A frame that has not been decoded yet reads as missing (the mixer plays silence for it).

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioDecoder.h"

namespace Engine {

class AudioStream {
public:
    /// The ring holds this much clip time.
    static constexpr double kRingSeconds = 2.0;

    /// Takes `decoder` (at frame 0) and moves it to floor(`position`). A null decoder or a failed
    /// seek leaves a stream that never fills (silent). Main thread.
    AudioStream(std::unique_ptr<AudioDecoder> decoder, int frames, int channels, int frequency, double position, bool loop);

    /// The play position the stream starts at, in clip frames (fractional).
    double startPosition() const { return m_startPosition; }
    int startFrame() const { return m_startFrame; }
    /// Whether decoding goes on from frame 0 at the clip's end. Turning it on after a stream ended
    /// there resumes it with the next lap; frames already decoded stay. Main thread.
    void SetLoop(bool loop);
    /// Ring size in frames.
    int capacity() const { return m_capacity; }

    /// Decodes until `aheadFrames` frames past the read point are buffered (at most capacity()), or
    /// the stream ends. Main thread.
    void Fill(int aheadFrames);
    /// Frames decoded and not yet released. Any thread.
    int buffered() const;

    /// The channel values of stream frame `index`, or nullptr when it is not in the ring. Mixer.
    const float* Frame(std::int64_t index) const;
    /// Frees every frame before `index` (clamped to what was decoded). Mixer.
    void Release(std::int64_t index);

private:
    int Decode(float* out, int frames);

    std::unique_ptr<AudioDecoder> m_decoder;
    int m_frames;
    int m_channels;
    double m_startPosition;
    int m_startFrame;
    bool m_loop;
    int m_capacity;
    std::vector<float> m_ring;
    int m_decodeAt;        ///< next clip frame the decoder gives
    bool m_ended = false;  ///< no more frames will come, unless looping is turned on
    bool m_broken = false; ///< no decoder, or it could not seek: no frames ever
    std::atomic<std::int64_t> m_written{0};
    std::atomic<std::int64_t> m_read{0};
};

}  // namespace Engine
