/*
 * Runs the hold as a two-state machine: a press zeroes timeParam and arms isPressed, Update()
 * advances the time while armed, and either a release or reaching pressTime disarms it.
 */
#include "QvTools/Common/Input/Selected/LongClickHandler.h"

#include <algorithm>

#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Time/Time.h"

namespace QvTool {

void LongClickHandler::OnPointerDown(Engine::PointerEventData& eventData) {
    if (eventData.button == Engine::PointerEventData::InputButton::Left) OnPressDown();
}

void LongClickHandler::OnPressDown() {
    timeParam = 0.0f;
    isPressed = true;
}

void LongClickHandler::OnPressUp() {
    timeParam = 0.0f;
    onProgress.Invoke(0.0f);
    isPressed = false;
}

void LongClickHandler::DoClickEvent() {
    // Cleared before the listeners run, so one that calls OnPressDown() starts a new hold that
    // stays armed.
    isPressed = false;
    onClick.Invoke();
}

void LongClickHandler::Update() {
    if (!isPressed) return;
    // The clamp makes the exact float comparison below work, since std::min returns pressTime
    // itself at the end. With pressTime 3, 2.99 + 0.02 becomes 3, is reported as 3 (or 1 as a
    // share) and clicks.
    timeParam = std::min(timeParam + Engine::Time::unscaledDeltaTime, pressTime);
    onProgress.Invoke(usePercent ? timeParam / pressTime : timeParam);
    if (timeParam == pressTime) DoClickEvent();
}

void LongClickHandler::Reflect(Engine::Reflector<LongClickHandler>& r) {
    r.Field("pressTime", &LongClickHandler::pressTime)
        .Field("usePercent", &LongClickHandler::usePercent)
        .Field("onProgress", &LongClickHandler::onProgress)
        .Field("onClick", &LongClickHandler::onClick);
}

}  // namespace QvTool
