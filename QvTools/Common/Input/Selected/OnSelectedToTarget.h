#pragma once
// OnSelectedToTarget: a press on its object selects target instead (an inner control selecting its
// whole group). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

class OnSelectedToTarget : public Engine::Behaviour, public Engine::IPointerDownHandler {
    ENGINE_TYPE(OnSelectedToTarget, "QvTool.OnSelectedToTarget", Engine::Behaviour)
public:
    Engine::Ref<Engine::SceneObject> target;

    void OnPointerDown(Engine::PointerEventData& eventData) override;

    /// Field "target".
    static void Reflect(Engine::Reflector<OnSelectedToTarget>& r);
};

}  // namespace QvTool
