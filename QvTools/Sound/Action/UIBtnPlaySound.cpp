/*
 * Turns pointer and submit events into Play calls; the triggerType tests keep a click, which also
 * brings a press, from playing twice.
 */
#include "QvTools/Sound/Action/UIBtnPlaySound.h"

namespace QvTool {

void UIBtnPlaySound::OnPointerDown(Engine::PointerEventData&) {
    if (triggerType == EventType::Press) Play();
}

void UIBtnPlaySound::OnPointerClick(Engine::PointerEventData&) {
    if (triggerType == EventType::Click) Play();
}

void UIBtnPlaySound::OnSubmit(Engine::BaseEventData&) { Play(); }

void UIBtnPlaySound::Reflect(Engine::Reflector<UIBtnPlaySound>& r) { r.Field("triggerType", &UIBtnPlaySound::triggerType); }

}  // namespace QvTool
