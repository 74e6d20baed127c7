#pragma once
// BaseOnSelected_Mouse: pointer enter and exit call OnEnter() and OnExit() in every mode. Main
// thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

class BaseOnSelected_Mouse : public Engine::Behaviour, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
    ENGINE_TYPE(BaseOnSelected_Mouse, "QvTool.BaseOnSelected_Mouse", Engine::Behaviour)
public:
    void OnPointerEnter(Engine::PointerEventData&) override { OnEnter(); }
    void OnPointerExit(Engine::PointerEventData&) override { OnExit(); }
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

}  // namespace QvTool
