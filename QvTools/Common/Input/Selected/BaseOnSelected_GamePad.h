#pragma once
// BaseOnSelected_GamePad: select and deselect call OnSelect() and OnDeselect() in every mode.
// Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

class BaseOnSelected_GamePad : public Engine::Behaviour, public Engine::IDeselectHandler, public Engine::ISelectHandler {
    ENGINE_TYPE(BaseOnSelected_GamePad, "QvTool.BaseOnSelected_GamePad", Engine::Behaviour)
public:
    void OnDeselect(Engine::BaseEventData&) override { OnDeselect(); }
    void OnSelect(Engine::BaseEventData&) override { OnSelect(); }
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace QvTool
