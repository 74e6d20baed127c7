/*
 * Turns successive actuation readings into started, performed and canceled steps for an action.
 * Create chooses a state machine from parsed text, while ForType chooses one from the action type.
 * Process compares each reading with a press point and a release point, and Emit both appends the
 * step and moves the stored phase that the next call branches on. Process has to run on updates
 * without a change too, since a tap can expire while its input is held still.
 */
#include "Engine/Input/InputInteraction.h"

#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

// Number errors collect in why and are tested once at the end. A duration or pressPoint of zero or
// less counts as not given, so the engine default applies.
std::optional<InputInteraction> InputInteraction::Create(const InputNameAndParameters& entry, std::string& error) {
    InputInteraction interaction;
    std::string why;
    if (InputControl::NameMatches(entry.name, "Tap")) {
        if (std::string bad = entry.UnknownParameter({"duration", "pressPoint"}); !bad.empty())
            return error = entry.name + ": unknown parameter \"" + bad + "\"", std::nullopt;
        interaction.m_kind = Kind::Tap;
        interaction.m_name = "Tap";
        if (float duration = entry.GetFloat("duration", -1, why); duration > 0) interaction.m_duration = duration;
    } else if (InputControl::NameMatches(entry.name, "Press")) {
        if (std::string bad = entry.UnknownParameter({"behavior", "pressPoint"}); !bad.empty())
            return error = entry.name + ": unknown parameter \"" + bad + "\"", std::nullopt;
        interaction.m_kind = Kind::Press;
        interaction.m_name = "Press";
        const float behavior = entry.GetFloat("behavior", 0, why);
        if (why.empty() && behavior != 0 && behavior != 1 && behavior != 2) why = entry.name + ": behavior must be 0, 1 or 2";
        interaction.m_behavior = static_cast<int>(behavior);
    } else {
        return error = "unknown interaction \"" + entry.name + "\"", std::nullopt;
    }
    if (float press = entry.GetFloat("pressPoint", -1, why); press > 0) interaction.m_pressPoint = press;
    if (!why.empty()) return error = why, std::nullopt;
    return interaction;
}

InputInteraction InputInteraction::ForType(InputActionType type) {
    InputInteraction interaction;
    interaction.m_kind = type == InputActionType::Button ? Kind::Button : Kind::Value;
    return interaction;
}

// Looked up on each call, so an interaction without its own press point follows a later change of
// the default.
float InputInteraction::pressPoint() const {
    return m_pressPoint.value_or(InputActionSystem::defaultButtonPressPoint);
}

void InputInteraction::Emit(Step step, std::vector<Step>& out) {
    out.push_back(step);
    switch (step) {
        case Step::Started: m_phase = InputActionPhase::Started; break;
        case Step::PerformedAndStay: m_phase = InputActionPhase::Performed; break;
        case Step::PerformedThenWait:
        case Step::Canceled: m_phase = InputActionPhase::Waiting; break;
    }
}

void InputInteraction::Process(float actuation, bool changed, double time, std::vector<Step>& out) {
    const float press = pressPoint();
    // With a press point of 0.5 and a threshold of 0.75, release lies below 0.375: a reading of
    // 0.4 is neither pressed nor released, so a performed button stays performed.
    const float release = press * InputActionSystem::buttonReleaseThreshold;
    const bool pressed = actuation >= press;
    const bool released = actuation < release;
    const bool atRest = actuation <= 0;
    switch (m_kind) {
        case Kind::Value:
            if (m_phase == InputActionPhase::Waiting) {
                // Tests the level rather than the change, so an input still held after Reset
                // performs again on the next call.
                if (!atRest) Emit(Step::PerformedAndStay, out);
            } else if (changed) {
                Emit(atRest ? Step::Canceled : Step::PerformedAndStay, out);
            }
            break;
        case Kind::Button:
            if (m_phase == InputActionPhase::Performed) {
                // Rest is tested before release: a drop straight to zero cancels at once instead
                // of passing through Started first.
                if (atRest) Emit(Step::Canceled, out);
                else if (released) Emit(Step::Started, out);
            } else if (pressed) {
                Emit(Step::PerformedAndStay, out);
            } else if (m_phase == InputActionPhase::Started && atRest) {
                Emit(Step::Canceled, out);
            } else if (m_phase == InputActionPhase::Waiting && !atRest) {
                Emit(Step::Started, out);
            }
            break;
        case Kind::Tap:
            if (m_waitForRelease) {
                m_waitForRelease = !released;
            } else if (m_phase == InputActionPhase::Waiting) {
                if (pressed) {
                    m_startTime = time;
                    Emit(Step::Started, out);
                }
            } else if (time - m_startTime > m_duration.value_or(InputActionSystem::defaultTapTime)) {
                // Time is tested before release: with a duration of 0.2, a press at 1.0 whose
                // release is seen at 1.25 cancels. Exactly the duration still counts as a tap.
                Emit(Step::Canceled, out);
                // A held input must drop below the release point before another tap can start; if
                // it already has, the next press counts.
                m_waitForRelease = !released;
            } else if (released) {
                Emit(Step::PerformedThenWait, out);
            }
            break;
        case Kind::Press:
            if (m_phase == InputActionPhase::Waiting) {
                if (pressed) Emit(m_behavior == 1 ? Step::Started : Step::PerformedAndStay, out);
            } else if (released) {
                Emit(m_behavior == 0 ? Step::Canceled : Step::PerformedThenWait, out);
            }
            break;
    }
}

void InputInteraction::Reset() {
    m_phase = InputActionPhase::Waiting;
    m_waitForRelease = false;
    m_startTime = 0;
}

}  // namespace Engine
