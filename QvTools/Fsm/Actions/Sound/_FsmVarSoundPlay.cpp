/*
 * Keeps a player and its play serial in step, so that a reused pooled player is not mistaken for
 * the stored play.
 */
#include "QvTools/Fsm/Actions/Sound/_FsmVarSoundPlay.h"

namespace QvTool::Fsm {

void _FsmVarSoundPlay::Store(SoundPlayer* player) {
    value = player;
    playSerial = player ? player->playSerial() : 0;
}

SoundPlayer* _FsmVarSoundPlay::LivePlayer() const {
    SoundPlayer* player = value.Get();
    // Stored at serial 7 and since reused at serial 8, the player still exists but nullptr is
    // returned.
    return player && player->playSerial() == playSerial ? player : nullptr;
}

SoundPlayer* _FsmVarSoundPlay::LivePlayer(const FsmScriptBehaviour<SoundPlayer>& param) {
    // An unbound parameter or another variable type fails the cast and falls through to the plain
    // value.
    if (const auto* variable = dynamic_cast<const _FsmVarSoundPlay*>(param.GetVariable())) return variable->LivePlayer();
    return param.Value().Get();
}

void _FsmVarSoundPlay::Store(FsmScriptBehaviour<SoundPlayer>& param, SoundPlayer* player) {
    // Only a local binding is written, as SetValue does; a global variable stays as it is.
    if (param.useVariable) {
        if (auto* variable = dynamic_cast<_FsmVarSoundPlay*>(param.variableRef)) {
            // Updates the value and the serial together, which LivePlayer relies on.
            variable->Store(player);
            return;
        }
    }
    param.SetValue(Engine::Ref<SoundPlayer>(player));
}

}  // namespace QvTool::Fsm
