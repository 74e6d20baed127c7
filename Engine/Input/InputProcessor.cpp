/*
 * Builds dead zone processors from text and applies them to input values. CreateList parses the
 * whole text and passes each entry to Create, giving up at the first failure. Bounds left out stay
 * unset until Process, which reads the current engine defaults at each call.
 */
#include "Engine/Input/InputProcessor.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

std::optional<InputProcessor> InputProcessor::Create(const InputNameAndParameters& entry, std::string& error) {
    if (!InputControl::NameMatches(entry.name, "StickDeadzone"))
        return error = "unknown processor \"" + entry.name + "\"", std::nullopt;
    if (std::string bad = entry.UnknownParameter({"min", "max"}); !bad.empty())
        return error = entry.name + ": unknown parameter \"" + bad + "\"", std::nullopt;
    InputProcessor processor;
    std::string why;
    // The fallback of -1 marks a missing bound, and a negative number in the text is treated the
    // same way. Zero is a valid bound.
    const float min = entry.GetFloat("min", -1, why);
    const float max = entry.GetFloat("max", -1, why);
    if (!why.empty()) return error = why, std::nullopt;
    if (min >= 0) processor.m_min = min;
    if (max >= 0) processor.m_max = max;
    return processor;
}

std::optional<std::vector<InputProcessor>> InputProcessor::CreateList(std::string_view text, std::string& error) {
    auto entries = InputNameAndParameters::ParseList(text, error);
    if (!entries) return std::nullopt;
    std::vector<InputProcessor> list;
    for (const InputNameAndParameters& entry : *entries) {
        auto processor = Create(entry, error);
        if (!processor) return std::nullopt;
        list.push_back(*processor);
    }
    return list;
}

InputValue InputProcessor::Process(const InputValue& in) const {
    const float min = m_min.value_or(InputActionSystem::defaultDeadzoneMin);
    const float max = m_max.value_or(InputActionSystem::defaultDeadzoneMax);
    const float length = in.magnitude();
    float adjusted = 0;
    // With bounds 0.125 and 0.925, a length of 0.525 gives 0.4 / 0.8 = 0.5. When max isn't above
    // min, the range becomes a step to one at min, which avoids dividing by zero.
    if (length >= min) adjusted = max > min ? std::min(1.0f, (length - min) / (max - min)) : 1.0f;
    InputValue out = in;
    // Must precede the division by length below.
    if (length <= 0) return out;
    if (in.size == 1) out.value.x = std::copysign(adjusted, in.value.x);
    else out.value = Vector4(glm::vec4(in.value) * (adjusted / length));
    return out;
}

}  // namespace Engine
