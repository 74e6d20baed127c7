#include "QvTools/Fsm/Actions/SceneObject/DestroyObjects.h"

#include <algorithm>

#include "Engine/Core/Object.h"

namespace QvTool::Fsm::Actions {

void DestroyObjects::OnEnter() {
    const float wait = std::max(delay.Value(), 0.0f);
    // A copy: destroying must not be able to change the list being walked.
    const std::vector<Engine::Ref<Engine::SceneObject>> targets = sceneObjects.Value();
    for (const auto& target : targets)
        if (target) Engine::Destroy(target.Get(), wait);
    Finish();
}

void DestroyObjects::Reflect(Engine::Reflector<DestroyObjects>& r) { r.Field("delay", &DestroyObjects::delay); }

}  // namespace QvTool::Fsm::Actions
