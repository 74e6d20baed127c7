/*
 * Adds the camera components to the engine's type registry in one call; a new camera component
 * needs its own line here.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Common/Camera/CameraShakeCtrl.h"
#include "QvTools/Common/Camera/Demo/Demo_CameraShake.h"
#include "QvTools/Common/Camera/_CameraShake.h"

namespace QvTool {

void RegisterCameraTypes() {
    Engine::TypeRegistry::Register<CameraShakeCtrl>();
    Engine::TypeRegistry::Register<_CameraShake>();
    Engine::TypeRegistry::Register<Demo_CameraShake>();
}

}  // namespace QvTool
