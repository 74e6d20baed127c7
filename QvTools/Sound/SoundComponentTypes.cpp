/*
 * Enters the sound components, from simple play behaviours to volume sliders and switches, into
 * the engine's type registry, one explicit call per class.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Sound/Action/OnEnablePlaySound.h"
#include "QvTools/Sound/Action/RatePlaySound.h"
#include "QvTools/Sound/Action/RatePlaySound_OnPlayEvent.h"
#include "QvTools/Sound/Action/SoundSimpleBehaviour.h"
#include "QvTools/Sound/Action/UIBtnPlaySound.h"
#include "QvTools/Sound/Action/Volume/UISoundSlider.h"
#include "QvTools/Sound/Action/Volume/UISoundSwitch.h"
#include "QvTools/Sound/Action/Volume/UISoundSwitchSceneObj.h"

namespace QvTool {

// Nothing here runs by static initialisation, so the types stay unregistered by this code until
// the function is called. A further component class needs its own line here.
void RegisterSoundComponentTypes() {
    Engine::TypeRegistry::Register<SoundSimpleBehaviour>();
    Engine::TypeRegistry::Register<OnEnablePlaySound>();
    Engine::TypeRegistry::Register<RatePlaySound>();
    Engine::TypeRegistry::Register<RatePlaySound_OnPlayEvent>();
    Engine::TypeRegistry::Register<UIBtnPlaySound>();
    Engine::TypeRegistry::Register<UISoundSlider>();
    Engine::TypeRegistry::Register<UISoundSwitch>();
    Engine::TypeRegistry::Register<UISoundSwitchSceneObj>();
}

}  // namespace QvTool
