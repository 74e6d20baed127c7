/*
 * Registers selectBehaviour for reflection; the select and hover overrides that switch it are
 * inline in the class.
 */
#include "QvTools/Common/Input/Selected/OnSelectedEnableBehaviour.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void OnSelectedEnableBehaviour::Reflect(Engine::Reflector<OnSelectedEnableBehaviour>& r) {
    r.Field("selectBehaviour", &OnSelectedEnableBehaviour::selectBehaviour);
}

}  // namespace QvTool
