#pragma once
// NullAudioDevice: the device of headless runs and tests. It renders on the main thread, inside
// Advance, exactly the output frames of the frame's time (the fraction left over carries to the
// next frame), so a run on the virtual clock always produces the same samples. When recording it
// keeps them for WriteRecording (what `--audio-out` writes). Main thread only.

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Platform/Audio/PcmAudio.h"

namespace Engine {

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 48000, bool record = false);

    const char* name() const override { return "null"; }
    int sampleRate() const override { return m_rate; }
    void Start(AudioMixer& mixer) override { m_mixer = &mixer; }
    void Advance(double seconds) override;
    void Stop() override { m_mixer = nullptr; }

    /// Stereo output so far (empty unless recording).
    const PcmAudio& recording() const { return m_recording; }
    /// Output frames rendered so far.
    long long framesRendered() const { return m_framesRendered; }
    /// Writes the recording as a 16-bit WAV; false with `error` set as WavFile::Write.
    bool WriteRecording(const std::filesystem::path& file, std::string& error) const;

private:
    int m_rate;
    bool m_record;
    AudioMixer* m_mixer = nullptr;
    double m_carry = 0.0;
    long long m_framesRendered = 0;
    std::vector<float> m_block;
    PcmAudio m_recording;
};

}  // namespace Engine
