#pragma once
// AudioMixer: the float mixer behind every audio device. It knows nothing of scenes: the main
// thread publishes a list of AudioVoice once a frame, the device thread renders blocks from it.
//
// Per voice it keeps a read position (linear interpolation resamples any clip rate and pitch to
// the output rate; a looping voice wraps sample-exactly) and a left/right gain that moves to the
// published target over kRampSeconds, so a start, stop, pause or volume change never clicks. A
// voice that leaves the list, or a paused one, ramps to 0 first. The sum goes through a soft
// limiter (linear up to kLimiterKnee, then a tanh shoulder that never reaches 1).
//
// Threads: Publish on one thread (the main one), Render on one other (or the same); they meet
// only in a lock-free triple buffer, so Render never waits. Render allocates only when the number
// of voices grows past what it has seen. A streamed voice is read from its AudioStream ring (the
// main thread decodes); a frame not decoded in time plays as silence while the position runs on.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioVoice.h"

namespace Engine {

class AudioMixer {
public:
    static constexpr double kRampSeconds = 0.005;
    static constexpr float kLimiterKnee = 0.8f;

    /// Stereo output at `outputRate` Hz (a rate <= 0 is read as 48000).
    explicit AudioMixer(int outputRate = 48000);

    int outputRate() const { return m_outputRate; }

    /// Replaces the voice list the next Render reads. Main thread.
    void Publish(const std::vector<AudioVoice>& voices);
    /// Mixes `frames` stereo frames into `out` (2 x frames floats, overwritten). Device thread.
    void Render(float* out, int frames);
    /// Voices the renderer still sounds (ramping out included). Device thread, or tests.
    int activeVoiceCount() const { return static_cast<int>(m_active.size()); }
    /// Output frames rendered so far. Any thread.
    long long framesRendered() const { return m_framesRendered.load(std::memory_order_relaxed); }

    /// The limiter's curve, for tests and offline use.
    static float SoftLimit(float x);

private:
    struct ActiveVoice {
        AudioVoice voice;
        double cursor = 0.0;
        std::int64_t laps = 0;  ///< loop wraps since the stream started (streamed voices)
        float gainLeft = 0.0f;
        float gainRight = 0.0f;
        bool listed = true;     ///< present in the latest list
        bool finished = false;  ///< a one-shot voice past its end
    };

    void TakeLatest();
    void MixVoice(ActiveVoice& v, float* out, int frames);
    static void Restart(ActiveVoice& a, const AudioVoice& v);

    int m_outputRate;
    float m_rampStep;  ///< largest gain change per output frame
    // Triple buffer: the writer fills m_slots[m_back], then swaps it into m_middle (with the fresh
    // bit); the reader swaps m_middle with m_front when the fresh bit is set.
    std::array<std::vector<AudioVoice>, 3> m_slots;
    int m_back = 0;
    std::atomic<int> m_middle{1};
    int m_front = 2;
    std::vector<ActiveVoice> m_active;
    std::atomic<long long> m_framesRendered{0};
};

}  // namespace Engine
