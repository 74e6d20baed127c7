#pragma once
// _FsmVarSoundPlay: a state-machine variable holding one SoundPlayer, together with the play it was
// stored for. A pooled player goes back to its pool when its play ends and may then play something
// unrelated, so a stored player counts only while its play serial is the one seen at storing.
//
// The static helpers read and write a SoundPlayer parameter with that rule: a parameter bound to a
// _FsmVarSoundPlay uses the variable's serial; any other binding or a constant keeps no serial and
// counts while the player object lives. Graph files declare such a variable with the type
// "soundPlay". Main thread only.

#include <cstdint>

#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"
#include "QvTools/Sound/Core/SoundPlayer.h"

namespace QvTool::Fsm {

class _FsmVarSoundPlay : public _FsmVarScriptBehaviour<Engine::Ref<SoundPlayer>> {
public:
    /// SoundPlayer::playSerial() of `value` when it was stored.
    std::uint32_t playSerial = 0;

    /// Stores `player` (nullptr clears) with its current play serial.
    void Store(SoundPlayer* player);
    /// The stored player while it lives and still plays the stored play; nullptr otherwise.
    SoundPlayer* LivePlayer() const;

    /// The player `param` holds, by the rule above; nullptr for none.
    static SoundPlayer* LivePlayer(const FsmScriptBehaviour<SoundPlayer>& param);
    /// Writes `player` through `param` (a constant, a local variable; never a global one).
    static void Store(FsmScriptBehaviour<SoundPlayer>& param, SoundPlayer* player);
};

}  // namespace QvTool::Fsm
