/*
 * Keeps a source's playback state: one main clip and a list of one-shots, each with a position in
 * frames. Play, Pause, Stop and PlayOneShot change the state, and AdvanceAll moves the positions
 * by elapsed time and stops sources that have run out. m_playing remembers the clip that Play
 * started, so assigning another clip ends playback instead of switching to it. m_serial rises at
 * each new start, seek and stop, but not on pausing, resuming or looping.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Debug.h"

namespace Engine {

namespace {

// Sources and one-shots draw from the same counter, so their ids never clash; the mixer tells
// voices apart by id.
std::uint64_t g_nextVoiceId = 1;

// Absorbs float rounding of the frame delta, so a clip of exactly N frames ends on frame N.
constexpr double kEndSlackSeconds = 1e-6;

}  // namespace

void AudioSource::Awake() { m_voiceId = g_nextVoiceId++; }

void AudioSource::OnEnable() {
    AudioSystem::Register(this);
    // Runs at every enable, not just the first, so a source switched off and on starts its clip
    // again.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Unregister(this);
}

void AudioSource::OnDestroy() { AudioSystem::Unregister(this); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    if (!clip) {
        Debug::LogWarning("AudioSource '" + name() + "': Play without a clip", this);
        return;
    }
    // Resumes only if the paused clip is still the assigned one. In other cases, also when already
    // playing, the clip starts from the beginning; one-shots under way are left alone.
    if (m_state == State::Paused && m_clipActive && m_playing == clip) {
        m_state = State::Playing;
        return;
    }
    m_playing = clip;
    m_clipActive = true;
    m_position = 0.0;
    m_state = State::Playing;
    ++m_serial;
}

void AudioSource::Pause() {
    if (isPlaying()) m_state = State::Paused;
}

void AudioSource::UnPause() {
    if (m_state == State::Paused) m_state = State::Playing;
}

void AudioSource::Stop() {
    // A repeated Stop leaves m_serial as it is, so it does not look like a new change.
    if (m_state == State::Stopped) return;
    m_state = State::Stopped;
    m_clipActive = false;
    m_position = 0.0;
    m_oneShots.clear();
    ++m_serial;
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    if (!shot) {
        Debug::LogWarning("AudioSource '" + name() + "': PlayOneShot without a clip", this);
        return;
    }
    m_oneShots.push_back({shot, volumeScale, 0.0, g_nextVoiceId++});
    // Gets Advance to run for the shot; m_clipActive stays false, so the main clip does not start.
    // On a paused source the shot waits for the resume.
    if (m_state == State::Stopped) m_state = State::Playing;
}

bool AudioSource::isPlaying() const {
    if (m_state != State::Playing) return false;
    return (m_clipActive && m_playing && m_playing == clip) || !m_oneShots.empty();
}

float AudioSource::time() const {
    if (m_state == State::Stopped || !m_playing) return 0.0f;
    return static_cast<float>(m_position / m_playing->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    SetTimeSamples(static_cast<int>(std::floor(static_cast<double>(seconds) * clip->frequency())));
}

int AudioSource::timeSamples() const {
    if (m_state == State::Stopped) return 0;
    return static_cast<int>(m_position);
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip) return;
    // Clamps to the frames that exist: with 100 frames, 250 becomes 99 and -5 becomes 0.
    m_position = std::clamp(samples, 0, clip->samples() - 1);
    ++m_serial;
}

void AudioSource::AdvanceAll(double seconds) {
    // Copied: a source that stops could be disabled by a caller's reaction later, never here, but
    // the list is the system's and must not be walked while something registers.
    const std::vector<AudioSource*> all = AudioSystem::sources();
    for (AudioSource* source : all) source->Advance(seconds);
}

// A negative pitch counts as 0, so the clip stands still but is still playing.
double AudioSource::Rate() const { return m_playing ? m_playing->frequency() * std::max(pitch, 0.0f) : 0.0; }

void AudioSource::Advance(double seconds) {
    if (m_state != State::Playing) return;
    const double speed = std::max(pitch, 0.0f);
    if (m_clipActive) {
        if (!m_playing || m_playing != clip) {
            m_clipActive = false;
            m_position = 0.0;
        } else {
            const double frames = m_playing->samples();
            m_position += seconds * Rate();
            // At 44100 Hz and pitch 1 the slack is about 0.044 frames, so position 99.97 already
            // ends a clip of 100 frames.
            if (m_position + kEndSlackSeconds * Rate() >= frames) {
                if (loop) {
                    m_position = std::fmod(m_position, frames);
                    // fmod leaves 99.97 of 100 unchanged, and that would count as the end again on
                    // the next call, so it snaps to 0. A position of 100.5 simply becomes 0.5.
                    if (frames - m_position <= kEndSlackSeconds * Rate()) m_position = 0.0;
                } else {
                    m_clipActive = false;
                    m_position = 0.0;
                }
            }
        }
    }
    // One-shots follow the source's current pitch but ignore its loop flag; a shot whose clip is
    // gone is dropped.
    std::erase_if(m_oneShots, [&](OneShot& shot) {
        if (!shot.clip) return true;
        const double rate = shot.clip->frequency() * speed;
        shot.position += seconds * rate;
        return shot.position + kEndSlackSeconds * rate >= shot.clip->samples();
    });
    // The source stops only when the main clip and the last one-shot have both ended.
    if (!m_clipActive && m_oneShots.empty()) {
        m_state = State::Stopped;
        ++m_serial;
    }
}

void AudioSource::Reflect(Reflector<AudioSource>& r) {
    // Only settings are listed; position, state and one-shots are left out.
    r.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("bypassEffects", &AudioSource::bypassEffects);
    r.Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace Engine
