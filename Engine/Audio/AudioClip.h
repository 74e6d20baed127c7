#pragma once
// AudioClip: a sound as float PCM, interleaved by channel, with its sample rate.
//
// Clips come from Resources ("Sounds/click" loads Sounds/click.wav, .ogg or .sound.json; see
// AudioLoaders.h and README.md) or from code through Create. samples() counts frames (one value per
// channel each), so length() = samples() / frequency() seconds. The sample buffer is immutable once
// published: SetData swaps in a new buffer, so a mixer thread that still reads the old one is never
// disturbed. Main thread only, except data(), which hands out a buffer any thread may read.
//
// A streamed clip (long OGG files; see AudioLoaders.h) keeps only its encoded data: its counts are
// known, but it has no sample buffer (data() is null) and is decoded while it plays, per voice.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioStreamData.h"
#include "Engine/Scene/Asset.h"

namespace Engine {

class AudioClip : public Asset {
    ENGINE_TYPE(AudioClip, "Engine.AudioClip", Asset)
public:
    AudioClip() = default;

    /// A silent clip of `lengthSamples` frames, owned by RenderAssets (freed at its Reset). Logs an
    /// error and gives nullptr when a count is <= 0 or channels is not 1 or 2.
    static AudioClip* Create(const std::string& name, int lengthSamples, int channels, int frequency);
    /// Fills this clip (for loaders that own the clip themselves); false with an error line as Create.
    bool Init(const std::string& name, int lengthSamples, int channels, int frequency);
    /// A streamed clip over `data`, owned by RenderAssets. Logs an error and gives nullptr when
    /// `data` is null or its counts are bad (as Create).
    static AudioClip* CreateStreamed(const std::string& name, std::shared_ptr<const AudioStreamData> data);
    /// Makes this clip a streamed one; false with an error line as CreateStreamed.
    bool InitStreamed(const std::string& name, std::shared_ptr<const AudioStreamData> data);

    /// Decoded while it plays (see the top of this file).
    bool streamed() const { return m_stream != nullptr; }
    /// The encoded data of a streamed clip; null for a clip in memory.
    const std::shared_ptr<const AudioStreamData>& streamData() const { return m_stream; }

    /// Frames per channel.
    int samples() const { return m_samples; }
    int channels() const { return m_channels; }
    /// Sample rate in Hz.
    int frequency() const { return m_frequency; }
    /// Seconds.
    float length() const { return m_frequency > 0 ? static_cast<float>(m_samples) / static_cast<float>(m_frequency) : 0.0f; }

    /// Copies interleaved values into the clip from frame `offsetSamples` on; values past the end are
    /// dropped. False (nothing changed) for a negative offset or an uninitialised clip; false with a
    /// warning for a streamed clip.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    /// Copies interleaved values from frame `offsetSamples` on into `out` (as many as fit), wrapping
    /// at the end as a looping read would. False for an uninitialised clip; false with a warning for
    /// a streamed clip, whose samples exist only while it plays.
    bool GetData(std::vector<float>& out, int offsetSamples) const;

    /// The current buffer (samples() * channels() values); shared so a mixer may keep reading it.
    /// Null for a streamed clip.
    std::shared_ptr<const std::vector<float>> data() const { return m_data; }

private:
    bool SetFormat(const std::string& name, int lengthSamples, int channels, int frequency);

    std::shared_ptr<const std::vector<float>> m_data;
    std::shared_ptr<const AudioStreamData> m_stream;
    int m_samples = 0;
    int m_channels = 0;
    int m_frequency = 0;
};

}  // namespace Engine
