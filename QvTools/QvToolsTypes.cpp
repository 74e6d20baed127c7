#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "QvTools/Common/DataStructure/BehaviourReference.h"
#include "QvTools/Common/DataStructure/IOSGizmos.h"
#include "QvTools/Common/DataStructure/QvHandle.h"
#include "QvTools/Common/Platform/PlatformActiveObj.h"
#include "QvTools/Common/Platform/PlatformCreateTemplate.h"
#include "QvTools/Common/Platform/PlatformCreateTemplates.h"
#include "QvTools/Common/Platform/PlatformDoEvent.h"
#include "QvTools/Common/ResourcesTemplate/ResourcesManager.h"
#include "QvTools/Common/Scene/LoadScene.h"
#include "QvTools/Common/Scene/QvSceneManager.h"
#include "QvTools/Fsm/Actions/TweenLib/TweenLibMovePath.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Pool/DeactivePoolItem.h"
#include "QvTools/Tools/Crash/ProgramCrashManager.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool {
void RegisterTypes() {
    Engine::RegisterTypes();
    RegisterTweenTypes();
    RegisterCameraTypes();
    RegisterLifecycleTypes();
    RegisterPopupTypes();
    RegisterAnimatorPlayerTypes();
    RegisterParticleBehaviourTypes();
    RegisterSoundTypes();
    RegisterSoundComponentTypes();
    RegisterInputModeTypes();
    RegisterFsmTypes();
    RegisterFsmGraphTypes();
    RegisterFsmFlowActionTypes();
    RegisterFsmSoundActionTypes();
    RegisterFsmSceneObjectActionTypes();
    RegisterFsmFadeActionTypes();
    Engine::TypeRegistry::Register<Fsm::Actions::TweenLibMovePath>();
    Engine::TypeRegistry::Register<QvTime>();
    Engine::TypeRegistry::Register<DeactivePoolItem>();
    Engine::TypeRegistry::Register<PlatformActiveObj>();
    Engine::TypeRegistry::Register<PlatformCreateTemplate>();
    Engine::TypeRegistry::Register<PlatformCreateTemplates>();
    Engine::TypeRegistry::Register<PlatformDoEvent>();
    Engine::TypeRegistry::Register<ProgramCrashManager>();
    Engine::TypeRegistry::Register<GlobalParams>();
    Engine::TypeRegistry::Register<LoadScene>();
    Engine::TypeRegistry::Register<QvSceneManager>();
    Engine::TypeRegistry::Register<ResourcesManager>();
    Engine::TypeRegistry::Register<BehaviourReference>();
    Engine::TypeRegistry::Register<QvHandle>();
    Engine::TypeRegistry::Register<IOSGizmos>();
    RegisterLocalDataTypes();
}
}
