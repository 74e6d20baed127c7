/*
 * Hands the animation components to the engine's type registry in a single call, one line per
 * type. The order matters to a reader in one place: QvAnimatorPlayer stands ahead of
 * AnimatorRandomWaitPlay, which derives from it and names it as its parent type.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Common/Animation/AnimatorClipEventListener.h"
#include "QvTools/Common/Animation/AnimatorRandomSpeed.h"
#include "QvTools/Common/Animation/AnimatorRandomWaitPlay.h"
#include "QvTools/Common/Animation/AnimatorsRandomSpeed.h"
#include "QvTools/Common/Animation/AnimatorStateEventListener.h"
#include "QvTools/Common/Animation/QvAnim.h"
#include "QvTools/Common/Animation/QvAnimationEvent.h"
#include "QvTools/Common/Animation/QvAnimationEvent_Float.h"
#include "QvTools/Common/Animation/QvAnimationEvent_Int.h"
#include "QvTools/Common/Animation/QvAnimationEvent_Object.h"
#include "QvTools/Common/Animation/QvAnimationEvent_String.h"
#include "QvTools/Common/Animation/QvAnimationEvent_Toggle.h"
#include "QvTools/Common/Animation/QvAnimatorPlayer.h"

namespace QvTool {

void RegisterAnimatorPlayerTypes() {
    Engine::TypeRegistry::Register<QvAnimatorPlayer>();
    Engine::TypeRegistry::Register<AnimatorRandomWaitPlay>();
    Engine::TypeRegistry::Register<AnimatorRandomSpeed>();
    Engine::TypeRegistry::Register<AnimatorsRandomSpeed>();
    // This listener declares no Reflect of its own and so exposes no bindable method, while the
    // clip listener registered next binds "_QvCallback". Keep that difference, since an end event
    // calls the name on the object's components.
    Engine::TypeRegistry::Register<AnimatorStateEventListener>();
    Engine::TypeRegistry::Register<AnimatorClipEventListener>();
    Engine::TypeRegistry::Register<QvAnim>();
    Engine::TypeRegistry::Register<QvAnimationEvent>();
    Engine::TypeRegistry::Register<QvAnimationEvent_Float>();
    Engine::TypeRegistry::Register<QvAnimationEvent_Int>();
    Engine::TypeRegistry::Register<QvAnimationEvent_Object>();
    Engine::TypeRegistry::Register<QvAnimationEvent_String>();
    Engine::TypeRegistry::Register<QvAnimationEvent_Toggle>();
}

}  // namespace QvTool
