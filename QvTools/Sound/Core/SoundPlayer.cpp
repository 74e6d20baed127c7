/*
 * Plays a clip, or a chain of clips, on the object's audio source and hands the player to the
 * sound manager's AddToGC at the end. Play, PlayLoop and PlayLoopRange set the source up through
 * SetParams and then start one life routine, which fades in and then either waits, fades out and
 * ends, or repeats until stopped. A second routine handle serves volume fades asked for from
 * outside. Stop, a missing clip and the timed end all meet in SetDisable, which halts both
 * routines and fires the finish event. The timed steps hand leftover frame time on through
 * m_overshoot, so their order matters.
 */
#include "QvTools/Sound/Core/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool {
namespace {

// Frame times summed in float drift by a few ulps; a wait must not take a whole extra frame for that.
constexpr float kTimeSlack = 1e-4f;

float Delta() { return QvTime::deltaTime(); }

}  // namespace

void SoundPlayer::Reflect(Engine::Reflector<SoundPlayer>& r) {
    r.Field("fadeOutTime", &SoundPlayer::fadeOutTime)
        .Field("fadeInTime", &SoundPlayer::fadeInTime)
        .Field("volume", &SoundPlayer::volume)
        .Field("groupName", &SoundPlayer::groupName);
}

void SoundPlayer::Awake() { audioSource(); }

void SoundPlayer::LateUpdate() { FollowNow(); }

void SoundPlayer::FollowNow() {
    // With no target the player stays where it was last placed. With one, a position set by
    // SetPosition lasts only until the next call of this method.
    if (Engine::Transform* target = follow.Get()) transform()->SetPosition(target->position());
}

// Finds or adds the source on first use and keeps it, so callers need no particular start-up
// order. Turning playOnAwake off leaves starting the sound to the play methods.
Engine::AudioSource* SoundPlayer::audioSource() {
    if (!mAudio) {
        Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
        if (!source) source = sceneObject()->AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        mAudio = source;
    }
    return mAudio.Get();
}

// SECTION play forms

void SoundPlayer::Play(Engine::AudioClip* clip, float volume, Engine::Transform* follow, float time, float fadeIn,
                       float fadeOut) {
    if (!clip) {
        SetDisable();
        return;
    }
    isLoopSound = false;
    // A time above 0 loops the clip so that it can fill that time: a 2 second clip with a time of
    // 5 repeats and is cut off after 5 seconds. A time of 0 plays it once, and its own length
    // becomes the wait.
    SetParams(clip, volume, follow, fadeIn, fadeOut, time > 0);
    if (time <= 0) time = clip->length();
    StartCurRoutine(WaitSetDisable(time));
    audioSource()->Play();
}

void SoundPlayer::PlayLoop(Engine::AudioClip* clip, float volume, Engine::Transform* follow, float fadeIn,
                           float fadeOut, float pauseMin, float pauseMax) {
    if (!clip) {
        SetDisable();
        return;
    }
    isLoopSound = true;
    loopDistanceMin = pauseMin;
    loopDistanceMax = pauseMax;
    // Both pause bounds must be above 0 for paused repeats, which the routine starts one by one.
    // Otherwise the source loops by itself without a gap and the routine does no more than the
    // fade-in.
    if (pauseMin > 0 && pauseMax > 0) {
        SetParams(clip, volume, follow, fadeIn, fadeOut, false);
        StartCurRoutine(StartLoopSingle_Dis());
    } else {
        SetParams(clip, volume, follow, fadeIn, fadeOut, true);
        StartCurRoutine(StartLoopSingle());
    }
}

void SoundPlayer::PlayLoopRange(const std::string& rangeName, float volume, Engine::Transform* follow, float fadeIn,
                                float fadeOut, float pauseMin, float pauseMax) {
    loopRangeName = rangeName;
    Engine::AudioClip* first = SoundManager::GetRangeClip(rangeName);
    if (!first) {
        SetDisable();
        return;
    }
    isLoopSound = true;
    // The source must not loop here: the routine waits for each clip to end before it picks the
    // next, and WaitPlayDone returns at once for a looping source.
    SetParams(first, volume, follow, fadeIn, fadeOut, false);
    loopDistanceMin = pauseMin;
    loopDistanceMax = pauseMax;
    preRepeatSoundName = first->name;
    StartCurRoutine(StartLoopRange());
}

// Replaces the life routine with the paused repeat, which begins with a pause and has no fade-in.
// Clip, volume and pause range stay as the last set-up left them.
void SoundPlayer::LoopSinglePlay() { StartCurRoutine(LoopSingle_Dis()); }

// SECTION control

void SoundPlayer::Stop() { SetDisable(); }

void SoundPlayer::FadeOut(float time) {
    if (!sceneObject()->activeInHierarchy()) return;
    fadeOutTime = time;
    // The old life routine has to go first, or its own timed end or next repeat would cut across
    // this fade.
    StopCurRoutine();
    StopFadeRoutine();
    fadeInTime = 0;
    // The fade starts from the volume heard now, which a fade or level change may have moved away
    // from the set one. With fadeInTime at 0 and the total equal to the fade time, the routine
    // below has no wait and goes straight to the fade-out.
    volume = audioSource()->volume;
    if (!enabled()) {
        SetDisable();
        return;
    }
    StartCurRoutine(WaitSetDisable(time));
}

// The common end of a play. The real-volume mark and the follow target are reset so that they do
// not leak into the next play, and mAudio is read directly so that ending a player never adds a
// source to it.
void SoundPlayer::SetDisable() {
    ++m_playSerial;
    isRealVolume = false;
    isWaitDisable = false;
    if (mAudio) mAudio->Stop();
    SoundManager::AddToGC(this);
    follow = nullptr;
    StopCurRoutine();
    StopFadeRoutine();
    // Called last, from a copy: the callback may start a new play on this very player.
    Engine::Event<> finish = eventFinish;
    // Emptied before the call, so handlers run once per play and those added by a callback that
    // starts a new play are kept.
    eventFinish.Clear();
    finish.Invoke();
}

// Cancels the timed end or the pending repeats but leaves the source sounding. The player is then
// no longer released by its own routine, so a later Stop or FadeOut has to end it.
void SoundPlayer::StopSetDisable() { StopCurRoutine(); }

void SoundPlayer::SetVolume(float value) {
    // Changes just the source: volume and percent keep their values, so FadeToSetting can return
    // to the set volume and the next OnMainVolume overwrites this one.
    audioSource()->volume = std::min(SoundManager::ExternalSoundVolume(), value);
}

void SoundPlayer::SetVolumeExternal(float value) {
    // The share is kept in percent so that OnMainVolume can apply it to a new level: 0.5 gives 0.2
    // at a level of 0.4, and 0.4 once the level is 0.8.
    percent = value;
    volume = SoundManager::ExternalSoundVolume() * value;
    audioSource()->volume = volume;
    isRealVolume = false;
}

void SoundPlayer::SetVolumeReal(float value) {
    percent = value;
    volume = SoundManager::soundVolume() * value;
    audioSource()->volume = volume;
    // Makes OnMainVolume skip this player, whose volume was taken from soundVolume instead of the
    // external level.
    isRealVolume = true;
}

void SoundPlayer::OnMainVolume(float level) {
    if (!isRealVolume) audioSource()->volume = percent * level;
}

void SoundPlayer::FadeToVolume(float toVolume, float time) {
    if (!sceneObject()->activeInHierarchy()) return;
    // Ends only an earlier requested fade. The life routine goes on, so the play still ends or
    // repeats on time.
    StopFadeRoutine();
    if (time <= 0) {
        SetVolume(toVolume);
        return;
    }
    m_fade = StartRoutine(FadeTo(time, toVolume));
}

void SoundPlayer::FadeToPercent(float value, float time) {
    // The share is of the set volume, not of what the source has now, so repeating the call does
    // not make the sound ever quieter.
    if (sceneObject()->activeInHierarchy()) FadeToVolume(volume * value, time);
}

void SoundPlayer::FadeToSetting(float time) {
    if (sceneObject()->activeInHierarchy()) FadeToVolume(volume, time);
}

// SECTION set-up

void SoundPlayer::SetFollower(Engine::Transform* target) {
    Engine::AudioSource* source = audioSource();
    if (target) {
        follow = target;
        transform()->SetPosition(target->position());
        source->spatialBlend = 1;
    } else {
        // A flat sound is also put at the listener, so its place fits if the blend is raised
        // later.
        source->spatialBlend = 0;
        transform()->SetPosition(SoundManager::AudioListenerPos());
    }
}

void SoundPlayer::SetParams(Engine::AudioClip* clip, float value, Engine::Transform* target, float fadeIn,
                            float fadeOut, bool loop) {
    Engine::AudioSource* source = audioSource();
    source->clip = clip;
    InitVolume(value);
    fadeInTime = fadeIn;
    // A play with a fade-in starts silent, since FadeIn writes its first volume only a frame
    // later.
    source->volume = fadeIn > 0 ? 0.0f : volume;
    fadeOutTime = fadeOut;
    source->loop = loop;
    SetFollower(target);
    // Leaves the source stopped, so whoever calls this has to start it again afterwards.
    source->Stop();
}

void SoundPlayer::InitVolume(float value) {
    const float level = SoundManager::ExternalSoundVolume();
    // The value is an absolute volume capped by the level, and 0 stands for the full level. At a
    // level of 0.8, a value of 0.4 gives volume 0.4 and percent 0.5, while a value of 1 gives 0.8
    // and 1.
    if (value != 0) {
        volume = std::min(level, value);
        // With the level at 0 the capped volume is 0 too; the asked share keeps the play audible
        // once the level rises again.
        percent = level != 0 ? volume / level : Engine::Mathf::Clamp01(value);
    } else {
        percent = 1;
        volume = level;
    }
}

void SoundPlayer::ResetParams() {
    Engine::AudioSource* source = audioSource();
    SetParams(source->clip.Get(), volume, follow.Get(), fadeInTime, fadeOutTime, source->loop);
}

void SoundPlayer::SetAudioTo3D() { SetAudioTo3D(audioSource()); }

void SoundPlayer::SetAudioTo3D(Engine::AudioSource* source) {
    if (!source) return;
    // SetPosition scales by maxDistance, so a value of 1 there puts the player 5 units from the
    // listener after this set-up.
    source->minDistance = 0.5f;
    source->maxDistance = 5.0f;
    source->bypassEffects = true;
    source->spatialBlend = 1;
    source->rolloffMode = Engine::AudioRolloffMode::Linear;
}

// SECTION placement

void SoundPlayer::SetPosition(const Engine::Vector3& direction, float value) {
    Engine::AudioSource* source = audioSource();
    source->spatialBlend = 1;
    const Engine::Vector3 unit =
        direction.magnitude() < 0.00001f ? Engine::Vector3::zero() : Engine::Vector3(direction.normalized());
    // A value of 0.5 with a maxDistance of 5 lands 2.5 units from the listener. A direction of
    // almost no length gives the listener's own position instead of a division by zero.
    transform()->SetPosition(SoundManager::AudioListenerPos() + unit * (value * source->maxDistance));
}

void SoundPlayer::SetPosition(Engine::RectTransform* rect) {
    if (!rect) return;
    transform()->SetPosition(SetPosition(rect, audioSource()));
}

// Turns a place on the canvas into a place around the listener. The offset from the canvas centre
// is measured against the centre's distance from the screen origin: with the centre at (400, 300),
// 500 pixels out, an element at (650, 300) is 250 pixels to the right, so k is 0.5 and a
// maxDistance of 5 moves the sound 2.5 units along x.
Engine::Vector3 SoundPlayer::SetPosition(Engine::RectTransform* rect, Engine::AudioSource* source) {
    if (!rect) return Engine::Vector3::zero();
    Engine::Canvas* canvas = rect->GetComponentInParent<Engine::Canvas>();
    if (!canvas) {
        Engine::Debug::Log("GetPosition Error rectTranform canvas is null", rect);
        return rect->position();
    }
    const Engine::Camera* camera =
        canvas->renderMode == Engine::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera.Get();
    const Engine::Vector2 p = Engine::RectTransformUtility::WorldToScreenPoint(camera, rect->position());
    const Engine::Vector2 c = Engine::RectTransformUtility::WorldToScreenPoint(camera, canvas->transform()->position());
    const Engine::Vector2 offset = p - c;
    const float d = offset.magnitude();
    const Engine::Vector2 direction = d <= 0.00001f ? Engine::Vector2() : Engine::Vector2(offset / d);
    // A canvas centred on the screen origin has no scale to measure against.
    const float centre = c.magnitude();
    const float k = centre <= 0.00001f ? 0.0f : d / centre;
    // Without a source the reach is 0 and the result keeps the listener's x and y.
    const float reach = source ? source->maxDistance : 0.0f;
    const Engine::Vector3 listener = SoundManager::AudioListenerPos();
    return Engine::Vector3(listener.x + k * direction.x * reach, listener.y + k * direction.y * reach, 0.0f);
}

// SECTION queries

std::string SoundPlayer::SoundName() {
    Engine::AudioSource* source = audioSource();
    return source && source->clip ? source->clip->name : "null";
}

std::string SoundPlayer::AudioClipName() {
    // A missing clip gives an empty string here, where SoundName gives the word null.
    Engine::AudioSource* source = audioSource();
    return source->clip ? source->clip->name : "";
}

float SoundPlayer::ClipLenght() {
    Engine::AudioSource* source = audioSource();
    return source->clip ? source->clip->length() : 0.0f;
}

float SoundPlayer::AudioVolume() { return audioSource()->volume; }

bool SoundPlayer::Is2DLoop() { return audioSource()->spatialBlend == 0 && isLoopSound; }

// SECTION routines

void SoundPlayer::StartCurRoutine(Engine::Routine routine) {
    // One life routine at a time: two would both start clips and write the volume. The old one is
    // ended even when the inactive object then keeps the new one from starting.
    StopCurRoutine();
    if (!sceneObject()->activeInHierarchy()) {
        Engine::Debug::LogWarning("SoundPlayer routine cannot start, the object is inactive: " + sceneObject()->name,
                                  this);
        return;
    }
    // Leftover time of a routine cut short must not shorten the new one.
    m_overshoot = 0;
    m_life = StartRoutine(std::move(routine));
}

void SoundPlayer::StopCurRoutine() {
    if (m_life) StopRoutine(m_life);
    m_life = {};
}

void SoundPlayer::StopFadeRoutine() {
    if (m_fade) StopRoutine(m_fade);
    m_fade = {};
}

Engine::Routine SoundPlayer::WaitSetDisable(float totalTime) {
    isWaitDisable = true;
    co_await FadeIn();
    // A total of 10 with fades of 1 and 2 waits 7 seconds. When the fades are longer than the
    // total the wait is negative and becomes overshoot: a total of 2 with two fades of 1.5 enters
    // the fade-out 1 second in, so the whole still lasts 2.
    co_await Wait(totalTime - fadeOutTime - fadeInTime);
    co_await FadeOutRoutine();
    co_await WaitPlayDone();
    SetDisable();
}

Engine::Routine SoundPlayer::FadeIn() {
    float t = 0;
    while (t < fadeInTime - kTimeSlack) {
        co_await Engine::NextFrame();
        t += Delta();
        // The level is read again on each frame, so lowering it during the fade-in takes effect at
        // once. A fadeInTime of 0 never gets here, which also keeps the division valid.
        audioSource()->volume =
            std::min(SoundManager::ExternalSoundVolume(), volume) * Engine::Mathf::Clamp01(t / fadeInTime);
    }
    m_overshoot = std::max(0.0f, t - fadeInTime);
}

Engine::Routine SoundPlayer::Wait(float seconds) {
    // Time a fade ran past its end counts against the wait, so the whole life keeps to its length.
    float remaining = seconds - m_overshoot;
    while (remaining > kTimeSlack) {
        co_await Engine::NextFrame();
        remaining -= Delta();
    }
    m_overshoot = std::max(0.0f, -remaining);
}

Engine::Routine SoundPlayer::FadeOutRoutine() {
    // Starts at the time the wait ran over, so the fade ends on schedule rather than a frame late.
    float t = m_overshoot;
    while (t < fadeOutTime - kTimeSlack) {
        co_await Engine::NextFrame();
        t += Delta();
        audioSource()->volume = volume * (1 - Engine::Mathf::Clamp01(t / fadeOutTime));
    }
    // The loop may stop a hair before the full time, so the end is set exactly. Without a fade-out
    // the volume stays untouched.
    if (fadeOutTime > 0) audioSource()->volume = 0;
    m_overshoot = 0;
}

Engine::Routine SoundPlayer::WaitPlayDone() {
    while (!audioSource()->loop && audioSource()->isPlaying()) co_await Engine::NextFrame();
}

Engine::Routine SoundPlayer::StartLoopSingle() {
    audioSource()->Play();
    co_await FadeIn();
}

Engine::Routine SoundPlayer::StartLoopSingle_Dis() {
    audioSource()->Play();
    co_await FadeIn();
    co_await WaitPlayDone();
    co_await LoopSingle_Dis();
}

Engine::Routine SoundPlayer::LoopSingle_Dis() {
    for (;;) {
        // What the last pause ran over belongs to that pause and must not shorten this one.
        m_overshoot = 0;
        co_await Wait(Engine::Random::Range(loopDistanceMin, loopDistanceMax));
        audioSource()->Play();
        co_await WaitPlayDone();
    }
}

Engine::Routine SoundPlayer::StartLoopRange() {
    audioSource()->Play();
    co_await FadeIn();
    co_await WaitPlayDone();
    co_await LoopRange();
}

Engine::Routine SoundPlayer::LoopRange() {
    for (;;) {
        LoopRangePlay();
        // Only the upper bound decides here, so a range of 0 to 3 seconds does pause, unlike in
        // PlayLoop.
        if (loopDistanceMax > 0) {
            m_overshoot = 0;
            co_await Wait(Engine::Random::Range(loopDistanceMin, loopDistanceMax));
        }
        audioSource()->Play();
        co_await WaitPlayDone();
    }
}

void SoundPlayer::LoopRangePlay() {
    // Hands over the name of the last clip along with the group. If no clip comes back, the
    // current one stays on the source and plays again.
    Engine::AudioClip* next = SoundManager::GetRangeClip(loopRangeName, preRepeatSoundName);
    if (!next) return;
    audioSource()->clip = next;
    preRepeatSoundName = next->name;
}

Engine::Routine SoundPlayer::FadeTo(float time, float toVolume) {
    const float start = audioSource()->volume;
    float t = 0;
    while (t < time - kTimeSlack) {
        co_await Engine::NextFrame();
        t += Delta();
        // The cap is applied on each frame and kept, so a level lowered during the fade lowers the
        // target for good, even if the level rises again before the end.
        toVolume = std::min(SoundManager::ExternalSoundVolume(), toVolume);
        audioSource()->volume = start + Engine::Mathf::Clamp01(t / time) * (toVolume - start);
    }
    toVolume = std::min(SoundManager::ExternalSoundVolume(), toVolume);
    audioSource()->volume = toVolume;
}

}  // namespace QvTool
