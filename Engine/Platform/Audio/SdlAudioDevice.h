#pragma once
// SdlAudioDevice: the system's default output through SDL, stereo float, rendered by the mixer on
// SDL's audio thread (the callback only calls AudioMixer::Render, which never waits on the main
// thread). Main thread only, apart from that callback.

#include <atomic>
#include <cstdint>
#include <string>

#include "Engine/Audio/AudioDevice.h"

namespace Engine {

class SdlAudioDevice : public AudioDevice {
public:
    ~SdlAudioDevice() override;

    /// Opens the default output; false with `error` set (and nothing left open) when none opens.
    /// The sound library prints nothing of its own meanwhile: `error` is the whole report.
    bool Open(std::string& error);

    const char* name() const override { return "sdl"; }
    int sampleRate() const override { return m_rate; }
    void Start(AudioMixer& mixer) override;
    void Stop() override;

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t m_device = 0;
    int m_rate = 48000;
    std::atomic<AudioMixer*> m_mixer{nullptr};
};

}  // namespace Engine
