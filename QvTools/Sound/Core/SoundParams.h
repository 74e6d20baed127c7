#pragma once
// SoundParams: an editor-set description of one sound that plays, stops and fades itself through
// the sound manager.
//
// A description holds at most one player (`soundPlay`): Play stops the previous one first. When
// that player finishes by itself the description forgets it, but only while it is still the
// player the description holds, so a late finish of an older play never drops a newer one. The
// finish link does not keep the description alive: a description destroyed (with its component)
// before its player ends is simply not told. A copy takes every field, `soundPlay` included, but
// not the finish link: it is never told that the copied player finished.
//
// Kind `AudioSource` drives an outside audio source instead of a pooled player; its fades run on a
// toolkit-clock time counter bound to the source, and a new fade of the source replaces the
// running one. A missing manager, clip, random group or source gives no player and no finish
// callback. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Sound/Core/SoundType.h"

namespace Engine {
class AudioSource;
class RectTransform;
class Transform;
}  // namespace Engine

namespace QvTool {

class SoundPlayer;

struct SoundParams {
    SoundType soundType = SoundType::Normal;
    /// Clip name, or random-group name for RandomSounds.
    std::string soundName;
    /// Fraction of the manager's ExternalSoundVolume; for an outside source, its volume percent.
    float volume = 1.0f;
    /// Positional target; empty for a flat sound.
    Engine::Ref<Engine::Transform> follow;
    /// Play time of a non-looping play in seconds; 0 plays the clip once.
    float activeTime = 0.0f;
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
    /// The outside source of kind AudioSource.
    Engine::Ref<Engine::AudioSource> source;
    bool soundIsLoop = false;
    /// Range of the random pause between repeats of a loop, in seconds.
    float loopDistanceMin = 0.0f;
    float loopDistanceMax = 0.0f;
    /// Sound group (pool) of the player; empty for the default pool.
    std::string groupName;
    /// The player of the current play, or empty. Not saved.
    Engine::Ref<SoundPlayer> soundPlay;

    /// Volume 1, everything else empty, false or 0.
    static SoundParams Default() { return {}; }

    /// Stops and forgets the current player, then plays by kind. The resulting player (nullptr
    /// when none) is stored in `soundPlay`; when it finishes, the description forgets it and then
    /// calls `finish` (which may be empty). Kind AudioSource sets the source to
    /// ExternalSoundVolume x `volume` and starts it (a volume of 0 leaves it silent and unstarted),
    /// then fades it in when `fadeInTime` is above 0; it gives no player.
    SoundPlayer* Play(std::function<void()> finish = {});
    /// Kind AudioSource: stops the source. Other kinds: stops the player and forgets it.
    void Stop();
    /// A time of 0 means `fadeOutTime`. Kind AudioSource: a playing source fades to volume 0 and
    /// keeps playing at 0; a time of 0 or less stops it at once. Other kinds: a time above 0 fades
    /// the player out, else stops it. The player is forgotten in every case.
    void FadeOut(float fadeTime);
    /// Kind AudioSource: the source's volume goes to `toVolume` over `time` (at once for 0 or
    /// less). Other kinds: the player's FadeToVolume; nothing without a player.
    void FadeToVolume(float toVolume, float time);
    /// FadeToVolume(ExternalSoundVolume x percent, time).
    void FadeToPercent(float percent, float time);
    /// When the source exists: its current volume becomes the target; it is set to 0 and rises to
    /// the target over `fadeInTime`.
    void FadeInSource();
    /// Moves the outside source (kind AudioSource) or the current player to the point of the
    /// interface element `rect` (see SoundPlayer::SetPosition). Nothing for nullptr.
    void SetPosition(Engine::RectTransform* rect);

    /// ExternalSoundVolume x `volume` (0 without a manager).
    float RealVolume() const;
    /// Kind AudioSource: the source exists and plays. Other kinds: a player is held.
    bool IsPlaying() const;
    bool IsAudioSourceMode() const { return soundType == SoundType::AudioSource; }
    /// Forgets the current player.
    void OnFinished() { soundPlay = nullptr; }

    /// Fields "soundType", "soundName", "volume", "follow", "activeTime", "fadeInTime",
    /// "fadeOutTime", "source", "soundIsLoop", "loopDistanceMin", "loopDistanceMax", "groupName".
    static void Reflect(Engine::Reflector<SoundParams>& r);

private:
    /// Lets a finish callback find its description while it lives; copies get their own.
    struct Anchor {
        std::shared_ptr<SoundParams*> self;
        Anchor() = default;
        Anchor(const Anchor&) {}
        Anchor& operator=(const Anchor&) { return *this; }
    };
    Anchor m_anchor;

    /// Runs a fade of the outside source from `from` to `to` over `time`, replacing its running one.
    void FadeSource(float from, float to, float time);
};

}  // namespace QvTool
