#pragma once
// UIBtnPlaySound: plays its description when its interface element is pressed (triggerType
// Press) or clicked (Click), and on every submit (keyboard or gamepad) whatever the trigger.
// Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Events/EventHandlers.h"
#include "QvTools/Sound/Action/SoundSimpleBehaviour.h"

namespace QvTool {

class UIBtnPlaySound : public SoundSimpleBehaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::ISubmitHandler {
    ENGINE_TYPE(UIBtnPlaySound, "QvTool.UIBtnPlaySound", SoundSimpleBehaviour)
public:
    enum class EventType { Press = 0, Click = 1 };

    EventType triggerType = EventType::Press;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;

    /// Field "triggerType".
    static void Reflect(Engine::Reflector<UIBtnPlaySound>& r);
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::UIBtnPlaySound::EventType, Press, Click)
