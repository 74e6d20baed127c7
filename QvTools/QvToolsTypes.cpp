/*
 * Puts the toolkit's classes into the engine's type registry in one straight run, with no branch
 * and no early return. The engine's own types go first, then the groups that have a registration
 * function of their own, then the classes named one by one here, and the local-data group last.
 * Nothing is stored or returned, so the only result is the filled registry. A class listed
 * directly needs its header included above, while a group needs only its function's declaration.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "QvTools/Common/DataStructure/BehaviourReference.h"
#include "QvTools/Common/DataStructure/IOSGizmos.h"
#include "QvTools/Common/DataStructure/QvHandle.h"
#include "QvTools/Common/Debug/FPSAnalytics.h"
#include "QvTools/Common/Debug/FPSBehaviour.h"
#include "QvTools/Common/Debug/FPSTextViewer.h"
#include "QvTools/Common/Platform/PlatformActiveObj.h"
#include "QvTools/Common/Platform/PlatformCreateTemplate.h"
#include "QvTools/Common/Platform/PlatformCreateTemplates.h"
#include "QvTools/Common/Platform/PlatformDoEvent.h"
#include "QvTools/Common/ResourcesTemplate/ResourcesManager.h"
#include "QvTools/Common/Scene/LoadScene.h"
#include "QvTools/Common/Scene/QvSceneManager.h"
#include "QvTools/Common/Utils/OrderActiveSceneObjects.h"
#include "QvTools/Fsm/Actions/TweenLib/TweenLibMovePath.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Pool/ActivePool.h"
#include "QvTools/Pool/DeactivePoolItem.h"
#include "QvTools/Pool/TemplateObj.h"
#include "QvTools/Pool/TemplatePool.h"
#include "QvTools/Pool/TemplatePool_Random.h"
#include "QvTools/Pool/TemplateSpawner.h"
#include "QvTools/Tools/Crash/ProgramCrashManager.h"
#include "QvTools/Tools/FindObj/QvFindObj.h"
#include "QvTools/Tools/FindObj/QvFindObjGetEvent.h"
#include "QvTools/Tools/FindObj/QvFindTarget.h"
#include "QvTools/Tools/FindObj/QvGroup.h"
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer.h"
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer_GetAlpha.h"
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer_SetAlpha.h"
#include "QvTools/Tools/FrameManager/FrameDebug.h"
#include "QvTools/Tools/FrameManager/FrameManager.h"
#include "QvTools/Tools/FrameManager/FrameSetter.h"
#include "QvTools/Tools/Lerp/LerpTools.h"
#include "QvTools/Tools/Time/QvTime.h"
#include "QvTools/Tools/Time/QvTimer.h"
#include "QvTools/Tools/Time/QvTimerSlider.h"
#include "QvTools/Tools/Time/QvTimerText.h"

namespace QvTool {
// Keeps no record of having run, so it is up to the caller how often and when the registration
// happens.
void RegisterTypes() {
    // The Engine:: prefix is essential: inside this namespace a bare RegisterTypes() would name
    // this very function and recurse without end.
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
    // The state-machine groups run from the host through the graph loaders to the action families.
    // A new action belongs in the family function that fits it, or in a direct line as below.
    RegisterFsmTypes();
    RegisterFsmGraphTypes();
    RegisterFsmFlowActionTypes();
    RegisterFsmSoundActionTypes();
    RegisterFsmSceneObjectActionTypes();
    RegisterFsmFadeActionTypes();
    // From here on classes are registered directly. This one is an action too, but sits outside
    // the action groups above; its name is qualified because it lives in a namespace nested in
    // this one.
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
    Engine::TypeRegistry::Register<QvFindObj>();
    Engine::TypeRegistry::Register<QvFindTarget>();
    Engine::TypeRegistry::Register<QvFindObjGetEvent>();
    Engine::TypeRegistry::Register<QvGroup>();
    Engine::TypeRegistry::Register<QvGroupSpriteRenderer>();
    Engine::TypeRegistry::Register<QvGroupSpriteRenderer_GetAlpha>();
    Engine::TypeRegistry::Register<QvGroupSpriteRenderer_SetAlpha>();
    Engine::TypeRegistry::Register<QvTimer>();
    Engine::TypeRegistry::Register<QvTimerSlider>();
    Engine::TypeRegistry::Register<QvTimerText>();
    // Related classes each have a line of their own, as TemplatePool and TemplatePool_Random do,
    // so adding a variant means adding a line and an include.
    Engine::TypeRegistry::Register<TemplatePool>();
    Engine::TypeRegistry::Register<TemplatePool_Random>();
    Engine::TypeRegistry::Register<TemplateObj>();
    Engine::TypeRegistry::Register<TemplateSpawner>();
    Engine::TypeRegistry::Register<ActivePool>();
    Engine::TypeRegistry::Register<FrameManager>();
    Engine::TypeRegistry::Register<FrameDebug>();
    Engine::TypeRegistry::Register<FrameSetter>();
    Engine::TypeRegistry::Register<LerpTools>();
    Engine::TypeRegistry::Register<OrderActiveSceneObjects>();
    Engine::TypeRegistry::Register<FPSBehaviour>();
    Engine::TypeRegistry::Register<FPSTextViewer>();
    Engine::TypeRegistry::Register<FPSAnalytics>();
    // Called without a condition: whether the save tools are built in is settled behind this
    // function, so this list stays the same for both kinds of build.
    RegisterLocalDataTypes();
}
}
