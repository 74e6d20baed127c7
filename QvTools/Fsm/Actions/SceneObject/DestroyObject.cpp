#include "QvTools/Fsm/Actions/SceneObject/DestroyObject.h"

#include <algorithm>

#include "Engine/Core/Object.h"

namespace QvTool::Fsm::Actions {

void DestroyObject::OnEnter() {
    // The engine's Destroy already defers to the end of the frame; a delay of 0 or less adds nothing.
    if (Engine::SceneObject* target = Target()) Engine::Destroy(target, std::max(delay.Value(), 0.0f));
    Finish();
}

void DestroyObject::Reflect(Engine::Reflector<DestroyObject>& r) { r.Field("delay", &DestroyObject::delay); }

}  // namespace QvTool::Fsm::Actions
