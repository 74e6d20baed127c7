#pragma once
// _ClickHandlerBase: a click receiver. A left-button click that is not the end of a drag, or any
// submit, calls DoClickEvent(). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

class _ClickHandlerBase : public Engine::Behaviour,
                          public Engine::IPointerClickHandler,
                          public Engine::ISubmitHandler,
                          public Engine::IDragHandler {
    ENGINE_TYPE(_ClickHandlerBase, "QvTool._ClickHandlerBase", Engine::Behaviour)
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData&) override { DoClickEvent(); }
    void OnDrag(Engine::PointerEventData&) override {}
    virtual void DoClickEvent() = 0;
};

}  // namespace QvTool
