#pragma once
// LongClickHandler: a press-and-hold button. A left press (or OnPressDown) starts the count of
// pressTime seconds of unscaled time; each frame of the hold reports the held time (or its share
// of pressTime with usePercent) through onProgress, and the frame it reaches pressTime fires
// onClick once. A release (or OnPressUp) reports 0 and fires nothing. It takes pointer down, up and
// submit (a submit clicks at once) and is no pointer-click receiver, so a hold clicks once and a
// short press not at all. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

class LongClickHandler : public Engine::Behaviour,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::ISubmitHandler {
    ENGINE_TYPE(LongClickHandler, "QvTool.LongClickHandler", Engine::Behaviour)
public:
    float pressTime = 3.0f;
    bool usePercent = false;
    float timeParam = 0.0f;
    bool isPressed = false;
    Engine::EventList<float> onProgress;
    Engine::EventList<> onClick;

    float TotalTime() const { return pressTime; }
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData&) override { OnPressUp(); }
    void OnSubmit(Engine::BaseEventData&) override { DoClickEvent(); }
    void OnPressDown();
    void OnPressUp();
    void DoClickEvent();

    /// Fields "pressTime", "usePercent", "onProgress", "onClick".
    static void Reflect(Engine::Reflector<LongClickHandler>& r);

protected:
    void Update() override;
};

}  // namespace QvTool
