#pragma once
// SoundPlay: plays a sound (a clip, or a random clip of a random group with usePoolSound) in the
// sound manager's group "None", once or looping, after an optional delay. A looping play's player
// is written to storeObj; when storeObj already holds a live player of the same sound name, only its
// volume is reset and nothing starts; a different sound there is stopped first when stopIfStore.
// With isSingleton, a playing clip of soundName blocks the play (a random group's name never matches
// a clip name, so isSingleton does not block pool sounds). A state left during the delay plays
// nothing. Main thread only.

#include <string>

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Sound/Core/SoundPlayer.h"
#include "QvTools/Sound/Core/SoundReference.h"

namespace QvTool::Fsm::Actions {

class SoundPlay : public FsmStateAction {
    ENGINE_TYPE(SoundPlay, "QvTool.Fsm.Actions.SoundPlay", FsmStateAction)
public:
    SoundReference sound;
    /// Object whose transform a positional sound follows; none plays flat.
    FsmSceneObject follow;
    float volume = 1.0f;
    bool isLoop = false;
    float playTime = 0.0f;
    FsmFloat fadeIn = FsmFloat(0.0f);
    float fadeOut = 0.0f;
    float loopDistanceMin = 0.0f;
    float loopDistanceMax = 0.0f;
    FsmFloat delay = FsmFloat(0.0f);
    /// Clock of the delay.
    FsmTimeType realTime = FsmTimeType::Fsm;
    FsmTimer timer;
    bool isSingleton = false;
    FsmScriptBehaviour<SoundPlayer> storeObj;
    bool stopIfStore = true;

    bool isPoolSound() const { return sound.usePoolSound; }
    const std::string& soundName() const { return sound.soundName; }
    /// The live player of storeObj when isLoop or isSingleton is set and storeObj is bound; else nullptr.
    SoundPlayer* storeSP() const;

    void OnEnter() override;
    /// "no sound" for an empty sound name.
    std::string ErrorCheck() const override;
    void OnUpdate() override;
    void Play();
    /// Writes `player` to storeObj when isLoop or isSingleton is set and storeObj is bound.
    void SetStoreObj(SoundPlayer* player);

    /// Fields "sound", "follow", "volume", "isLoop", "playTime", "fadeIn", "fadeOut",
    /// "loopDistanceMin", "loopDistanceMax", "delay", "realTime", "isSingleton", "storeObj", "stopIfStore".
    static void Reflect(Engine::Reflector<SoundPlay>& r);

private:
    bool StoreBound() const;
};

}  // namespace QvTool::Fsm::Actions
