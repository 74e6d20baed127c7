/*
 * Registers the sound actions with the engine's type registry and the sound-player variable with
 * the state machine's own variable types. An action left out of this list is not registered here.
 */
#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Fsm/Actions/Sound/MusicFadeTo.h"
#include "QvTools/Fsm/Actions/Sound/MusicSwitch.h"
#include "QvTools/Fsm/Actions/Sound/SoundFadeTo.h"
#include "QvTools/Fsm/Actions/Sound/SoundPlay.h"
#include "QvTools/Fsm/Actions/Sound/SoundStop.h"
#include "QvTools/Fsm/Actions/Sound/VolumeNavigateFade.h"
#include "QvTools/Fsm/Actions/Sound/_FsmVarSoundPlay.h"
#include "QvTools/Fsm/Core/Variables/FsmVariableTypes.h"
#include "QvTools/QvToolsTypes.h"

namespace QvTool {

void RegisterFsmSoundActionTypes() {
    using namespace Fsm::Actions;
    Engine::TypeRegistry::Register<SoundPlay>();
    Engine::TypeRegistry::Register<SoundStop>();
    Engine::TypeRegistry::Register<SoundFadeTo>();
    Engine::TypeRegistry::Register<MusicFadeTo>();
    Engine::TypeRegistry::Register<MusicSwitch>();
    Engine::TypeRegistry::Register<VolumeNavigateFade>();
    // Uses a different registry because this is a variable, not an action, and its class has no
    // ENGINE_TYPE. The string is the type name graph files declare, so changing it breaks them.
    Fsm::FsmVariableTypes::Register<Fsm::_FsmVarSoundPlay>("soundPlay");
}

}  // namespace QvTool
