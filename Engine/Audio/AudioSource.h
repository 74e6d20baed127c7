#pragma once
// AudioSource: plays an AudioClip from its object's position.
//
// Playback time is kept here on the main thread: at the start of every frame each playing source
// moves on by the frame's unscaled delta x pitch (in clip samples, sample-exact across loop ends),
// so a clip's end, isPlaying() and time() are the same on every audio device and exact in tests.
// The mixer only renders what the sources describe (published once a frame by AudioSystem).
//
// States: stopped (isPlaying false, isPaused false, time 0), playing, paused (isPlaying false,
// isPaused true, time kept). A non-looping clip that reaches its end stops at the first frame whose
// advance reaches it. Changing `clip` while playing stops the source. Disabling the component or
// deactivating its object stops it (a pooled object that is reused never resumes a stale sound);
// with playOnAwake it plays from the start each time it becomes enabled and active. Main thread only.

#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"

namespace Engine {

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource : public Behaviour {
    ENGINE_TYPE(AudioSource, "Engine.AudioSource", Behaviour)
public:
    Ref<AudioClip> clip;
    /// 0..1 (clamped when mixed).
    float volume = 1.0f;
    /// Playback speed; <= 0 holds the position.
    float pitch = 1.0f;
    bool loop = false;
    /// Silences the output; time still runs.
    bool mute = false;
    bool playOnAwake = true;
    /// -1 left .. 1 right, for the 2-D part of the mix.
    float panStereo = 0.0f;
    /// 0: plain 2-D (no distance, no listener pan); 1: fully positioned; between: a mix.
    float spatialBlend = 0.0f;
    /// Within minDistance the source is at full gain.
    float minDistance = 1.0f;
    /// Linear roll-off reaches 0 here; logarithmic roll-off stops falling here.
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Kept for data; the mixer has no effects to bypass.
    bool bypassEffects = false;

    /// Plays the clip from the start, also when it is already playing; a paused source resumes where
    /// it was instead (as UnPause). Without a clip it logs a warning naming the object and stays
    /// stopped. On an inactive or disabled source it does nothing.
    void Play();
    /// Pauses a playing source; otherwise does nothing.
    void Pause();
    /// Resumes a paused source; otherwise does nothing.
    void UnPause();
    /// Stops and rewinds, one-shots included; on a stopped source does nothing.
    void Stop();
    /// Plays `shot` once over whatever the source plays, at volume x volumeScale; it follows Pause,
    /// UnPause and Stop but not `clip`. A null clip logs a warning and plays nothing.
    void PlayOneShot(AudioClip* shot, float volumeScale = 1.0f);

    /// Playing and not paused, the clip or a one-shot.
    bool isPlaying() const;
    /// Paused by Pause (not by being disabled).
    bool isPaused() const { return m_state == State::Paused; }

    /// The clip position in seconds; 0 when stopped.
    float time() const;
    /// Seeks (clamped into the clip); ignored without a clip.
    void SetTime(float seconds);
    /// The clip position in samples.
    int timeSamples() const;
    void SetTimeSamples(int samples);

    /// Mixer bookkeeping: a number unique to this source for the whole run.
    std::uint64_t voiceId() const { return m_voiceId; }

    /// Moves every playing source on by `seconds` of unscaled time (AudioSystem calls it each frame).
    static void AdvanceAll(double seconds);

    static void Reflect(Reflector<AudioSource>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale;
        double position;
        std::uint64_t voiceId;
    };

    void Advance(double seconds);
    double Rate() const;

    State m_state = State::Stopped;
    Ref<AudioClip> m_playing;      ///< the clip Play started; a change of `clip` stops
    bool m_clipActive = false;     ///< the clip (not only one-shots) is sounding
    double m_position = 0.0;       ///< in clip samples, fractional
    std::uint32_t m_serial = 0;    ///< bumped by every Play and seek, so the mixer re-reads the position
    std::uint64_t m_voiceId = 0;
    std::vector<OneShot> m_oneShots;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::AudioRolloffMode, Logarithmic, Linear)
