/*
 * Builds a clip either around a float buffer or around encoded stream data. Init and InitStreamed
 * both pass through SetFormat, which checks the counts and drops both kinds of data before one is
 * installed, so a clip never holds a buffer and a stream together. SetData and GetData work on the
 * buffer alone.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Render/RenderAssets.h"

namespace Engine {

AudioClip* AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    if (!clip->Init(name, lengthSamples, channels, frequency)) return nullptr;
    return RenderAssets::Adopt(std::move(clip));
}

bool AudioClip::SetFormat(const std::string& clipName, int lengthSamples, int channels, int frequency) {
    // Checked before any member changes, so a refused format leaves an already filled clip as it
    // was.
    if (lengthSamples <= 0 || frequency <= 0 || (channels != 1 && channels != 2)) {
        Debug::LogError("AudioClip '" + clipName + "': needs samples > 0, 1 or 2 channels and a frequency > 0");
        return false;
    }
    name = clipName;
    m_stream.reset();
    m_data.reset();
    m_samples = lengthSamples;
    m_channels = channels;
    m_frequency = frequency;
    return true;
}

bool AudioClip::Init(const std::string& clipName, int lengthSamples, int channels, int frequency) {
    if (!SetFormat(clipName, lengthSamples, channels, frequency)) return false;
    // Widened before the multiply, so the value count of a long stereo clip is not computed in
    // int.
    m_data = std::make_shared<const std::vector<float>>(static_cast<std::size_t>(lengthSamples) * channels, 0.0f);
    return true;
}

AudioClip* AudioClip::CreateStreamed(const std::string& name, std::shared_ptr<const AudioStreamData> data) {
    auto clip = std::make_unique<AudioClip>();
    if (!clip->InitStreamed(name, std::move(data))) return nullptr;
    return RenderAssets::Adopt(std::move(clip));
}

bool AudioClip::InitStreamed(const std::string& clipName, std::shared_ptr<const AudioStreamData> data) {
    if (!data) {
        Debug::LogError("AudioClip '" + clipName + "': a streamed clip needs its data");
        return false;
    }
    if (!SetFormat(clipName, data->frames(), data->channels(), data->frequency())) return false;
    m_stream = std::move(data);
    return true;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (m_stream) {
        Debug::LogWarning("AudioClip '" + name + "': SetData on a streamed clip, which has no sample buffer", this);
        return false;
    }
    if (!m_data || offsetSamples < 0) return false;
    auto copy = std::make_shared<std::vector<float>>(*m_data);
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * m_channels;
    // A start at or past the end copies nothing and still gives true. With 100 stereo frames,
    // offset 90 gives start 180 and room for 20 more values.
    if (start < copy->size()) {
        const std::size_t count = std::min(data.size(), copy->size() - start);
        std::copy_n(data.begin(), count, copy->begin() + static_cast<std::ptrdiff_t>(start));
    }
    m_data = std::move(copy);
    return true;
}

bool AudioClip::GetData(std::vector<float>& out, int offsetSamples) const {
    if (m_stream) {
        Debug::LogWarning("AudioClip '" + name + "': GetData on a streamed clip; it is decoded only while it plays", this);
        return false;
    }
    if (!m_data) return false;
    const std::size_t total = m_data->size();
    // A negative offset reads from frame 0, and 100 mono frames with offset 250 start at 50. The
    // total is never 0, because SetFormat refuses zero counts.
    std::size_t at = (static_cast<std::size_t>(std::max(offsetSamples, 0)) * m_channels) % total;
    for (float& value : out) {
        value = (*m_data)[at];
        at = (at + 1) % total;
    }
    return true;
}

}  // namespace Engine
