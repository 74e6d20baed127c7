/*
 * Steps a list of interpolations each frame and hands every new value and colour to the element's
 * callback. AddElement supplies a missing callback and chooses the step; the runner's Update then
 * calls the element's Update, which dispatches through the member pointer m_step. A null m_step
 * marks an element as idle or finished, and the runner drops it on the next pass. Elements are
 * shared, so a caller can keep one and start it again with Init.
 */
#include "QvTools/Tools/Lerp/LerpTools.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool {

void LerpTools::DelLerp::operator()(float value, Engine::Color color) const {
    // An empty owner means the callback was never tied to an engine object and may run; an owner
    // that was set but no longer resolves means the object is gone.
    if (!m_owner.IsEmpty() && !m_owner) return;
    if (m_call) m_call(value, color);
}

LerpTools::Element::Element(float from, float to, Engine::Color fromC, Engine::Color toC, float once, LerpType type,
                            bool ignore, DelLerp method) {
    Init(from, to, fromC, toC, once, type, ignore, std::move(method));
}

LerpTools::Element::Element(float from, float to, float once, bool ignore, LerpType type) {
    Init(from, to, Engine::Color::white(), Engine::Color::white(), once, type, ignore, nullptr);
}

void LerpTools::Element::Init(float minValue, float maxValue, Engine::Color formColor, Engine::Color endColor, float once,
                              LerpType type, bool ignore, DelLerp method) {
    eventFinish = nullptr;
    timeParam = 0;
    curValue = 0;
    fromValue = minValue;
    toValue = maxValue;
    fromColor = formColor;
    toColor = endColor;
    timeOnce = once;
    lerpType = type;
    ignoreTimeScale = ignore;
    eventLerp = std::move(method);
    forward = true;
    curColor = formColor;
    ChooseStep();
    // Without a value callback the element stays idle. AddElement later supplies one and chooses
    // the step again through the other Init.
    if (!eventLerp) m_step = nullptr;
}

// Time, direction and current values are left as they are, so this does not rewind a used element.
// An empty `finished` keeps the earlier finish callback.
void LerpTools::Element::Init(DelElementFinish finished) {
    ChooseStep();
    if (finished) eventFinish = std::move(finished);
}

bool LerpTools::Element::Update(float realTime, float gameTime) {
    if (!m_step) return false;
    (this->*m_step)(realTime, gameTime);
    return true;
}

void LerpTools::Element::ChooseStep() {
    switch (lerpType) {
        case LerpType::Once: m_step = &Element::StepOnce; break;
        case LerpType::PingPong: m_step = &Element::StepPingPong; break;
        case LerpType::ToggleLoop: m_step = &Element::StepToggleLoop; break;
    }
}

void LerpTools::Element::Report() {
    // The clamp is needed because timeParam overshoots at both ends. With timeOnce 2 and timeParam
    // 0.5, t is 0.25, so a way from 10 to 20 reports 12.5; at timeParam 2.1 it reports exactly 20.
    const float t = timeOnce > 0 ? std::clamp(timeParam / timeOnce, 0.0f, 1.0f) : 1.0f;
    curValue = fromValue + (toValue - fromValue) * t;
    curColor = Engine::Color(fromColor.r + (toColor.r - fromColor.r) * t, fromColor.g + (toColor.g - fromColor.g) * t,
                             fromColor.b + (toColor.b - fromColor.b) * t, fromColor.a + (toColor.a - fromColor.a) * t);
    eventLerp(curValue, curColor);
}

void LerpTools::Element::Finish() {
    // Cleared before the callback runs, so that the callback may call Init to restart this
    // element; clearing it afterwards would undo the restart.
    m_step = nullptr;
    if (eventFinish) eventFinish();
}

void LerpTools::Element::StepOnce(float realTime, float gameTime) {
    timeParam += Delta(realTime, gameTime);
    Report();
    // The comparison is strict, so landing exactly on timeOnce costs one more step: with timeOnce
    // 1 and steps of 0.5, the end value is reported at 1.0 and again at 1.5, where it finishes.
    if (timeParam > timeOnce || timeOnce <= 0) Finish();
}

bool LerpTools::Element::StepForthAndBack(float realTime, float gameTime) {
    if (forward) {
        timeParam += Delta(realTime, gameTime);
        Report();
        // The overshoot stays in timeParam, and the way back starts from there.
        if (timeParam >= timeOnce) forward = false;
        return false;
    }
    timeParam -= Delta(realTime, gameTime);
    Report();
    return timeParam <= 0;
}

void LerpTools::Element::StepPingPong(float realTime, float gameTime) {
    if (StepForthAndBack(realTime, gameTime)) Finish();
}

void LerpTools::Element::StepToggleLoop(float realTime, float gameTime) {
    if (StepForthAndBack(realTime, gameTime)) forward = true;
}

LerpTools* LerpTools::instance() {
    if (LerpTools* runner = mInstance.Get()) return runner;
    mInstance = Engine::SceneObject::Create("_FloatLerp")->AddComponent<LerpTools>();
    return mInstance.Get();
}

void LerpTools::AddElement(const std::shared_ptr<Element>& element, DelLerp method, DelElementFinish finished) {
    if (!element) return;
    // An element that already has a callback is appended as it stands, so a finished one added
    // again without Init has no step and is dropped on the next pass.
    if (!element->eventLerp) {
        element->eventLerp = std::move(method);
        element->Init(std::move(finished));
    }
    elements.push_back(element);
}

void LerpTools::RemoveElement(const DelLerp& method) {
    auto found = std::find_if(elements.begin(), elements.end(), [&method](const auto& e) { return e->isEqual(method); });
    if (found != elements.end()) elements.erase(found);
}

void LerpTools::Update() {
    if (elements.empty()) return;
    const float realDelta = QvTime::deltaTime();
    const float gameDelta = Engine::Time::deltaTime;
    // By index: a callback may add or remove elements.
    for (std::size_t i = 0; i < elements.size();) {
        // The copied pointer keeps the element alive while it steps, even if its callback removes
        // it from the list.
        const std::shared_ptr<Element> element = elements[i];
        // Update returns false without running a callback, so index i still names this element
        // when it is erased. The next element then moves into slot i, which is why i is not
        // advanced.
        if (element->Update(realDelta, gameDelta)) ++i;
        else elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace QvTool
