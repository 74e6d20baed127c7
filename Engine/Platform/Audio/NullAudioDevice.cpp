/*
 * Turns elapsed time into a whole number of stereo frames, has the mixer render them and, when
 * recording, appends them to a buffer that can be written as a WAV.
 */
#include "Engine/Platform/Audio/NullAudioDevice.h"

#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Platform/Audio/WavFile.h"

namespace Engine {

NullAudioDevice::NullAudioDevice(int sampleRate, bool record) : m_rate(sampleRate > 0 ? sampleRate : 48000), m_record(record) {
    m_recording.channels = 2;
    m_recording.frequency = m_rate;
}

void NullAudioDevice::Advance(double seconds) {
    if (!m_mixer || seconds <= 0.0) return;
    // At 44100 Hz, steps of 0.125 s are 5512.5 frames each: the first renders 5512, the second
    // 5513.
    m_carry += seconds * m_rate;
    const double whole = std::floor(m_carry);
    m_carry -= whole;
    const int frames = static_cast<int>(whole);
    if (frames <= 0) return;
    m_block.resize(static_cast<std::size_t>(frames) * 2);
    m_mixer->Render(m_block.data(), frames);
    m_framesRendered += frames;
    if (m_record) m_recording.samples.insert(m_recording.samples.end(), m_block.begin(), m_block.end());
}

bool NullAudioDevice::WriteRecording(const std::filesystem::path& file, std::string& error) const {
    return WavFile::Write(file, m_recording, error);
}

}  // namespace Engine
