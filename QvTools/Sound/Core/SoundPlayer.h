#pragma once
// SoundPlayer: plays one sound at a time on the audio source of its own object. The sound manager
// takes a player from a group's pool, starts one of the play forms and gets it back (SetDisable)
// when the play ends or is stopped.
//
// A one-shot or timed play runs the life routine: fade in, hold, fade out, wait for the clip's end
// (a timed play loops the clip and skips that wait), then SetDisable. Looping and cycling plays
// never end by themselves: Stop, FadeOut or the manager ends them. Every fade and wait steps once
// per frame on the toolkit clock (QvTime::deltaTime), first one frame after it starts. A separate
// fade routine (FadeToVolume) runs beside the life routine; a new one replaces it.
//
// SetDisable does every reset first (flags, source, pool, follow, routines) and calls the finish
// callback last, so a callback that starts a new play on this same player keeps that play alive.
// Callers that keep a player beyond its finish may reach a later, unrelated play of the same pooled
// object: drop the handle in the finish callback. Main thread only.

#include <cstdint>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Routines.h"

namespace Engine {
class RectTransform;
}

namespace QvTool {

class SoundPlayer : public Engine::Behaviour {
    ENGINE_TYPE(SoundPlayer, "QvTool.SoundPlayer", Engine::Behaviour)
public:
    /// Called once when the player is disabled, then cleared. Add handlers with `+=`.
    Engine::Event<> eventFinish;

    /// True while a one-shot or timed life routine runs.
    bool isWaitDisable = false;
    float fadeOutTime = 0.0f;
    float fadeInTime = 0.0f;
    /// True for the looping and cycling forms.
    bool isLoopSound = false;
    /// Range of the random pause between repeats, in seconds.
    float loopDistanceMin = 0.0f;
    float loopDistanceMax = 0.0f;
    /// Random group of a cycling play.
    std::string loopRangeName;
    /// Clip name of the last clip of a cycling play.
    std::string preRepeatSoundName;
    /// The player's own volume, capped at ExternalSoundVolume when the play starts.
    float volume = 1.0f;
    /// `volume` as a fraction of the manager's ExternalSoundVolume.
    float percent = 1.0f;
    /// Followed each frame; empty for a flat sound.
    Engine::Ref<Engine::Transform> follow;
    /// The group whose pool the player came from (set by the manager).
    std::string groupName;
    /// Set by SetVolumeReal: level changes leave the player alone.
    bool isRealVolume = false;

    // Play forms. A missing clip or random group disables the player at once (finish callback,
    // back to its pool).

    /// One-shot (`time` <= 0: the clip's length) or a timed loop of `time` seconds.
    void Play(Engine::AudioClip* clip, float volume, Engine::Transform* follow, float time, float fadeIn,
              float fadeOut);
    /// Endless loop; with both pause bounds above 0, each repeat waits a random pause first.
    void PlayLoop(Engine::AudioClip* clip, float volume, Engine::Transform* follow, float fadeIn, float fadeOut,
                  float pauseMin, float pauseMax);
    /// Cycles random clips of the random group `rangeName`, never the same clip twice in a row when
    /// the group holds more than one; pauses between clips when `pauseMax` is above 0.
    void PlayLoopRange(const std::string& rangeName, float volume, Engine::Transform* follow, float fadeIn,
                       float fadeOut, float pauseMin, float pauseMax);
    /// Starts the paused repeat of a looping play as the life routine: pause, play, repeat.
    void LoopSinglePlay();

    // Control.

    /// Ends the play now (SetDisable).
    void Stop();
    /// Nothing when the object is inactive. Otherwise fades from the source's current volume to 0
    /// over `fadeOutTime`, waits for the clip's end unless the source loops, then SetDisable; a
    /// disabled component is disabled at once.
    void FadeOut(float fadeOutTime);
    /// Resets the player and hands it back to its pool, then calls and clears the finish callback.
    void SetDisable();
    /// Stops the life routine only: the sound plays on and the player is not handed back.
    void StopSetDisable();
    /// Source volume = min(ExternalSoundVolume, volume); `volume` and `percent` stay.
    void SetVolume(float volume);
    /// `percent` = percent; source volume and `volume` = ExternalSoundVolume x percent.
    void SetVolumeExternal(float percent);
    /// `percent` = percent; source volume and `volume` = soundVolume x percent; level changes no
    /// longer reach the player until it is disabled.
    void SetVolumeReal(float percent);
    /// The manager's level changed: unless isRealVolume, source volume = percent x level.
    void OnMainVolume(float level);
    /// Nothing when the object is inactive; `time` <= 0 sets the volume at once; otherwise the fade
    /// routine moves the source volume there, recapping the target at ExternalSoundVolume each step.
    void FadeToVolume(float toVolume, float time);
    /// FadeToVolume(volume x percent, time) when the object is active.
    void FadeToPercent(float percent, float time);
    /// FadeToVolume(volume, time) when the object is active.
    void FadeToSetting(float time);

    // Set-up.

    /// A transform: followed, positional (spatial blend 1). None: flat (blend 0) at the listener.
    void SetFollower(Engine::Transform* follow);
    /// Clip, volume (InitVolume), fades, loop flag and follower; the source is stopped, at volume 0
    /// when there is a fade-in.
    void SetParams(Engine::AudioClip* clip, float volume, Engine::Transform* follow, float fadeIn, float fadeOut,
                   bool loop);
    /// A volume of 0 stands for the full ExternalSoundVolume (`percent` 1); any other is capped at it.
    void InitVolume(float volume);
    /// SetParams again with the current clip, volume, follow, fades and loop flag.
    void ResetParams();
    /// Distances 0.5 to 5, linear roll-off, effects bypassed, spatial blend 1.
    void SetAudioTo3D();
    static void SetAudioTo3D(Engine::AudioSource* source);

    // Placement.

    /// Positional, at the listener + normalised direction x percent x maxDistance.
    void SetPosition(const Engine::Vector3& direction, float percent);
    /// Moves the player to the point of the interface element (see the static form).
    void SetPosition(Engine::RectTransform* rect);
    /// The point that stands for `rect` around the listener, scaled by the source's maxDistance:
    /// its offset from its canvas's centre on screen, relative to the centre's distance from the
    /// screen origin. Without a canvas: the info line "GetPosition Error rectTranform canvas is
    /// null" and the element's own position.
    static Engine::Vector3 SetPosition(Engine::RectTransform* rect, Engine::AudioSource* source);

    // Queries.

    /// The clip's name; "null" without a source or clip.
    std::string SoundName();
    /// The clip's name; "" without a clip.
    std::string AudioClipName();
    /// Seconds; 0 without a clip.
    float ClipLenght();
    float AudioVolume();
    /// Flat (spatial blend exactly 0) and a looping form.
    bool Is2DLoop();
    /// Counts the plays that ended (each SetDisable). A handle kept during a play is still that play's
    /// only while this has not moved on; a pooled player may meanwhile play something unrelated.
    std::uint32_t playSerial() const { return m_playSerial; }
    /// The source on this object, fetched once (play-on-awake switched off); made when missing.
    Engine::AudioSource* audioSource();

    /// Fields "fadeOutTime", "fadeInTime", "volume", "groupName".
    static void Reflect(Engine::Reflector<SoundPlayer>& r);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void StartCurRoutine(Engine::Routine routine);
    void StopCurRoutine();
    void StopFadeRoutine();
    void FollowNow();

    Engine::Routine WaitSetDisable(float totalTime);
    Engine::Routine FadeIn();
    Engine::Routine Wait(float seconds);
    Engine::Routine FadeOutRoutine();
    Engine::Routine WaitPlayDone();
    Engine::Routine StartLoopSingle();
    Engine::Routine StartLoopSingle_Dis();
    Engine::Routine LoopSingle_Dis();
    Engine::Routine StartLoopRange();
    Engine::Routine LoopRange();
    Engine::Routine FadeTo(float time, float toVolume);
    void LoopRangePlay();

    Engine::Ref<Engine::AudioSource> mAudio;
    Engine::RoutineHandle m_life;
    Engine::RoutineHandle m_fade;
    /// Time the last step of the life routine ran past its end, taken off the next step.
    float m_overshoot = 0.0f;
    std::uint32_t m_playSerial = 0;
};

}  // namespace QvTool
