/*
 * Registers the scene object and transform actions with the engine's type registry, all from one
 * function. The calls are written out by hand, so an action class joins this group only when a
 * line is added for it. Nothing here creates or runs an action.
 */
#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Fsm/Actions/SceneObject/DestroyObject.h"
#include "QvTools/Fsm/Actions/SceneObject/DestroyObjects.h"
#include "QvTools/Fsm/Actions/SceneObject/GetOwner.h"
#include "QvTools/Fsm/Actions/SceneObject/IsActive.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectClone.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectIsNull.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectsClone.h"
#include "QvTools/Fsm/Actions/SceneObject/SetActive.h"
#include "QvTools/Fsm/Actions/SceneObject/SetSceneObject.h"
#include "QvTools/Fsm/Actions/Transform/ComparePosition.h"
#include "QvTools/Fsm/Actions/Transform/GetPosition.h"
#include "QvTools/Fsm/Actions/Transform/GetRotation.h"
#include "QvTools/Fsm/Actions/Transform/GetScale.h"
#include "QvTools/Fsm/Actions/Transform/SetPosition.h"
#include "QvTools/Fsm/Actions/Transform/SetRandomRotation.h"
#include "QvTools/Fsm/Actions/Transform/SetRotation.h"
#include "QvTools/Fsm/Actions/Transform/SetScale.h"
#include "QvTools/Fsm/Actions/Transform/Translate.h"
#include "QvTools/QvToolsTypes.h"

namespace QvTool {

// The using lines sit inside the function, so the action names do not spill into the QvTool
// namespace.
void RegisterFsmSceneObjectActionTypes() {
    using namespace Fsm::Actions;
    using Engine::TypeRegistry;
    // Each class named in these calls has to be declared by one of the headers above, so a new
    // action needs an include as well as its Register line.
    TypeRegistry::Register<SetActive>();
    TypeRegistry::Register<IsActive>();
    TypeRegistry::Register<SceneObjectIsNull>();
    TypeRegistry::Register<SetSceneObject>();
    TypeRegistry::Register<GetOwner>();
    TypeRegistry::Register<DestroyObject>();
    TypeRegistry::Register<DestroyObjects>();
    TypeRegistry::Register<SceneObjectClone>();
    TypeRegistry::Register<SceneObjectsClone>();
    // From here on the calls cover the Transform folder's actions, which share this function with
    // the scene object ones.
    TypeRegistry::Register<GetPosition>();
    TypeRegistry::Register<GetRotation>();
    TypeRegistry::Register<GetScale>();
    TypeRegistry::Register<SetPosition>();
    TypeRegistry::Register<SetRotation>();
    TypeRegistry::Register<SetScale>();
    TypeRegistry::Register<SetRandomRotation>();
    TypeRegistry::Register<Translate>();
    TypeRegistry::Register<ComparePosition>();
}

}  // namespace QvTool
