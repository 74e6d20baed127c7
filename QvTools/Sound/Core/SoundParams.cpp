/*
 * Carries out the play, stop, fade and placement requests of one sound description. Requests
 * branch on the kind: an outside audio source is driven directly, with its fades on a time
 * counter, while the other kinds get a player from the sound manager and pass later requests on to
 * it. The shared state is soundPlay: Play fills it, while Stop, FadeOut and the player's own
 * finish empty it, and the volume and placement calls do nothing while it is empty.
 */
#include "QvTools/Sound/Core/SoundParams.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/Core/SoundPlayer.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool {

SoundPlayer* SoundParams::Play(std::function<void()> finish) {
    // The field is emptied before the old player is stopped because Stop fires the finish event
    // right away. The old link then finds no match, and just the finish given to the earlier Play
    // still runs.
    Engine::Ref<SoundPlayer> previous = soundPlay;
    soundPlay = nullptr;
    if (SoundPlayer* old = previous.Get()) old->Stop();

    SoundPlayer* player = nullptr;
    switch (soundType) {
        case SoundType::Normal: player = SoundManager::PlaySound(*this); break;
        case SoundType::RandomSounds: player = SoundManager::PlayRangeSound(*this); break;
        case SoundType::PlayAndPauseMusic: player = SoundManager::PlayAndPauseMusic(*this); break;
        case SoundType::AudioSource:
            SoundManager::PlaySound(source.Get(), volume);
            // Has to come after PlaySound, since the volume set there becomes the target of the
            // fade: with an external volume of 0.8 and a volume of 0.5 the source rises from 0 to
            // 0.4.
            if (fadeInTime > 0) FadeInSource();
            return nullptr;
    }
    if (!player) return nullptr;

    soundPlay = player;
    if (!m_anchor.self) m_anchor.self = std::make_shared<SoundParams*>(this);
    std::weak_ptr<SoundParams*> self = m_anchor.self;
    Engine::Ref<SoundPlayer> mine(player);
    // A fade-out forgets its player while it still sounds; its late finish must not drop a newer one.
    player->eventFinish += [self, mine] {
        if (auto alive = self.lock(); alive && (*alive)->soundPlay == mine) (*alive)->OnFinished();
    };
    // Added after the link above, so the description has already let go of the player when the
    // caller's finish runs.
    if (finish) player->eventFinish += std::move(finish);
    return player;
}

void SoundParams::Stop() {
    if (IsAudioSourceMode()) {
        if (Engine::AudioSource* s = source.Get()) s->Stop();
        return;
    }
    Engine::Ref<SoundPlayer> player = soundPlay;
    soundPlay = nullptr;
    if (SoundPlayer* p = player.Get()) p->Stop();
}

void SoundParams::FadeOut(float fadeTime) {
    // With a fadeOutTime of 2, a call with 0 fades over 2 seconds, while a negative time skips
    // this replacement and stops at once.
    if (fadeTime == 0) fadeTime = fadeOutTime;
    if (IsAudioSourceMode()) {
        Engine::AudioSource* s = source.Get();
        if (!s) return;
        if (fadeTime <= 0) {
            // A fade still running would go on writing the volume after the stop, and into the
            // next play of the source.
            _StaticQvTimeCount::DoStopQvTimeCount(s);
            s->Stop();
        } else if (s->isPlaying()) {
            FadeSource(s->volume, 0.0f, fadeTime);
        }
        return;
    }
    Engine::Ref<SoundPlayer> player = soundPlay;
    // Forgotten as soon as the fade begins, so a Play during the fade starts a new player without
    // cutting off the fading one.
    soundPlay = nullptr;
    SoundPlayer* p = player.Get();
    if (!p) return;
    if (fadeTime > 0) p->FadeOut(fadeTime);
    else p->Stop();
}

void SoundParams::FadeToVolume(float toVolume, float time) {
    if (IsAudioSourceMode()) {
        if (Engine::AudioSource* s = source.Get()) FadeSource(s->volume, toVolume, time);
        return;
    }
    if (SoundPlayer* p = soundPlay.Get()) p->FadeToVolume(toVolume, time);
}

void SoundParams::FadeToPercent(float percent, float time) {
    // The percentage is of the external volume and leaves this description's own volume out: 0.5
    // at an external volume of 0.8 fades to 0.4.
    FadeToVolume(SoundManager::ExternalSoundVolume() * percent, time);
}

void SoundParams::FadeInSource() {
    Engine::AudioSource* s = source.Get();
    if (!s) return;
    float target = s->volume;
    s->volume = 0.0f;
    FadeSource(0.0f, target, fadeInTime);
}

void SoundParams::FadeSource(float from, float to, float time) {
    Engine::AudioSource* s = source.Get();
    // Overriding: the source's running fade is taken over, so two fades never write at once.
    // A total of 0 or less reports (0, total) once, which lands on the target.
    _StaticQvTimeCount::DoQvTimeCount(
        s, time > 0 ? time : 0.0f,
        [target = Engine::Ref<Engine::AudioSource>(s), from, to](float cur, float sum) {
            Engine::AudioSource* a = target.Get();
            if (!a) return;
            // From 0.2 to 0.8, 1 second into a total of 4 gives k = 0.25 and a volume of 0.35. A
            // total of 0 skips the division and takes the target.
            float k = sum > 0 ? Engine::Mathf::Clamp01(cur / sum) : 1.0f;
            a->volume = from + k * (to - from);
        },
        true, true);
}

void SoundParams::SetPosition(Engine::RectTransform* rect) {
    if (!rect) return;
    if (IsAudioSourceMode()) {
        if (Engine::AudioSource* s = source.Get()) s->transform()->SetPosition(SoundPlayer::SetPosition(rect, s));
        return;
    }
    if (SoundPlayer* p = soundPlay.Get()) p->SetPosition(rect);
}

float SoundParams::RealVolume() const { return SoundManager::ExternalSoundVolume() * volume; }

bool SoundParams::IsPlaying() const {
    if (IsAudioSourceMode()) {
        Engine::AudioSource* s = source.Get();
        return s && s->isPlaying();
    }
    // Holding a player is the whole test, so the silent pause between repeats of a loop still
    // counts as playing, and a player that is fading out no longer does.
    return static_cast<bool>(soundPlay);
}

void SoundParams::Reflect(Engine::Reflector<SoundParams>& r) {
    r.Field("soundType", &SoundParams::soundType)
        .Field("soundName", &SoundParams::soundName)
        .Field("volume", &SoundParams::volume)
        .Field("follow", &SoundParams::follow)
        .Field("activeTime", &SoundParams::activeTime)
        .Field("fadeInTime", &SoundParams::fadeInTime)
        .Field("fadeOutTime", &SoundParams::fadeOutTime)
        .Field("source", &SoundParams::source)
        .Field("soundIsLoop", &SoundParams::soundIsLoop)
        .Field("loopDistanceMin", &SoundParams::loopDistanceMin)
        .Field("loopDistanceMax", &SoundParams::loopDistanceMax)
        .Field("groupName", &SoundParams::groupName);
}

}  // namespace QvTool
