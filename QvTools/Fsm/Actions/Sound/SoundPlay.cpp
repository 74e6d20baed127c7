/*
 * Starts a sound through SoundManager, either within the enter call or from a later update once
 * the delay timer is over. Both paths end in Play, which first looks at the player kept in
 * storeObj and then picks one of four manager calls by looping and pool use. Only the looping
 * calls hand their player back to storeObj.
 */
#include "QvTools/Fsm/Actions/Sound/SoundPlay.h"

#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Actions/Sound/_FsmVarSoundPlay.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Sound/Core/SoundManager.h"

namespace QvTool::Fsm::Actions {

// Gates both the read in storeSP and the write in SetStoreObj, so a plain one-shot leaves a bound
// storeObj untouched.
bool SoundPlay::StoreBound() const { return (isLoop || isSingleton) && !storeObj.IsNone(); }

SoundPlayer* SoundPlay::storeSP() const { return StoreBound() ? _FsmVarSoundPlay::LivePlayer(storeObj) : nullptr; }

void SoundPlay::OnEnter() {
    // Tested before the delay, so a blocked play never starts the timer.
    if (isSingleton && SoundManager::GetCurrentSoundPlay(soundName())) {
        Finish();
        return;
    }
    const float seconds = delay.Value();
    // A delay of 0 or less skips the timer and plays within this call.
    if (seconds > 0.0f) {
        timer.Init(*GetFsm(), seconds, realTime);
        return;
    }
    Play();
    Finish();
}

void SoundPlay::OnUpdate() {
    if (finished || !timer.IsTimeOver()) return;
    Play();
    Finish();
}

void SoundPlay::Play() {
    const float playVolume = volume * SoundManager::ExternalSoundVolume();
    Engine::SceneObject* followObject = follow.Value().Get();
    // Stays null when no object is set or it no longer exists, and is passed on like that.
    Engine::Transform* followTransform = followObject ? followObject->transform() : nullptr;
    if (SoundPlayer* stored = storeSP()) {
        // Keeps a running loop from restarting when the state is entered again. With volume 0.5
        // and an external volume of 0.8 the player is just set to 0.4.
        if (stored->SoundName() == soundName()) {
            stored->SetVolume(playVolume);
            return;
        }
        // Has to come before the new play, because SetStoreObj may then replace the reference used
        // here to reach the old player.
        if (stopIfStore) stored->Stop();
    }
    const std::string& group = SoundManager::DefaultGroupName;
    const float fadeInTime = fadeIn.Value();
    if (isLoop) {
        // Loops take the distance range and no playTime; the one-shot calls below take playTime
        // and no distances.
        SetStoreObj(isPoolSound() ? SoundManager::PlayLoopRangeSound(soundName(), followTransform, playVolume, fadeInTime,
                                                                     fadeOut, loopDistanceMin, loopDistanceMax, group)
                                  : SoundManager::PlayLoopSound(soundName(), followTransform, playVolume, fadeInTime,
                                                                fadeOut, loopDistanceMin, loopDistanceMax, group));
    } else if (isPoolSound()) {
        SoundManager::PlayRangeSound(soundName(), followTransform, playVolume, playTime, fadeInTime, fadeOut, group);
    } else {
        SoundManager::PlaySound(soundName(), followTransform, playVolume, playTime, fadeInTime, fadeOut, group);
    }
}

void SoundPlay::SetStoreObj(SoundPlayer* player) {
    if (StoreBound()) _FsmVarSoundPlay::Store(storeObj, player);
}

std::string SoundPlay::ErrorCheck() const {
    if (sound.IsNullOrEmpty()) return "no sound: sound.soundName is empty";
    // The text describes the problem; an empty string means none was found.
    return {};
}

void SoundPlay::Reflect(Engine::Reflector<SoundPlay>& r) {
    r.Field("sound", &SoundPlay::sound)
        .Field("follow", &SoundPlay::follow)
        .Field("volume", &SoundPlay::volume)
        .Field("isLoop", &SoundPlay::isLoop)
        .Field("playTime", &SoundPlay::playTime)
        .Field("fadeIn", &SoundPlay::fadeIn)
        .Field("fadeOut", &SoundPlay::fadeOut)
        .Field("loopDistanceMin", &SoundPlay::loopDistanceMin)
        .Field("loopDistanceMax", &SoundPlay::loopDistanceMax)
        .Field("delay", &SoundPlay::delay)
        .Field("realTime", &SoundPlay::realTime)
        .Field("isSingleton", &SoundPlay::isSingleton)
        .Field("storeObj", &SoundPlay::storeObj)
        .Field("stopIfStore", &SoundPlay::stopIfStore);
}

}  // namespace QvTool::Fsm::Actions
