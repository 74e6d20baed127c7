/*
 * Builds a composite from a parsed name with parameters, then combines its parts' magnitudes into
 * one value. Callers ask PartIndex where a part's magnitude belongs in the array and pass that
 * array to Evaluate, which keeps no state between calls.
 */
#include "Engine/Input/InputComposite.h"

#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

namespace {
// Position here is the slot number Evaluate reads, so reordering a list means changing its indices
// there too.
constexpr std::string_view kAxisParts[] = {"negative", "positive"};
constexpr std::string_view kVectorParts[] = {"up", "down", "left", "right"};
}  // namespace

std::optional<InputComposite> InputComposite::Create(const InputNameAndParameters& entry, std::string& error) {
    InputComposite composite;
    std::string why;
    if (InputControl::NameMatches(entry.name, "1DAxis")) {
        if (std::string bad = entry.UnknownParameter({"minValue", "maxValue"}); !bad.empty())
            return error = entry.name + ": unknown parameter \"" + bad + "\"", std::nullopt;
        composite.m_kind = Kind::Axis1D;
        composite.m_minValue = entry.GetFloat("minValue", -1, why);
        composite.m_maxValue = entry.GetFloat("maxValue", 1, why);
    } else if (InputControl::NameMatches(entry.name, "2DVector")) {
        if (std::string bad = entry.UnknownParameter({"mode"}); !bad.empty())
            return error = entry.name + ": unknown parameter \"" + bad + "\"", std::nullopt;
        composite.m_kind = Kind::Vector2D;
        const float mode = entry.GetFloat("mode", 0, why);
        // Testing why first keeps an earlier parameter error from being overwritten.
        if (why.empty() && mode != 0 && mode != 1 && mode != 2) why = entry.name + ": mode must be 0, 1 or 2";
        composite.m_mode = static_cast<int>(mode);
    } else {
        return error = "unknown composite \"" + entry.name + "\"", std::nullopt;
    }
    if (!why.empty()) return error = why, std::nullopt;
    return composite;
}

int InputComposite::PartIndex(std::string_view partName) const {
    auto find = [&](const auto& names) {
        for (std::size_t i = 0; i < std::size(names); ++i)
            if (InputControl::NameMatches(names[i], partName)) return static_cast<int>(i);
        return -1;
    };
    return m_kind == Kind::Axis1D ? find(kAxisParts) : find(kVectorParts);
}

InputValue InputComposite::Evaluate(const PartValues& parts) const {
    if (m_kind == Kind::Axis1D) {
        const float negative = parts[0], positive = parts[1];
        const float middle = (m_minValue + m_maxValue) / 2;
        if (negative > 0 && positive > 0) return InputValue(middle);
        // With minValue 0 and maxValue 10 the middle is 5: positive at 0.5 gives 7.5, negative at
        // 0.5 gives 2.5, and neither gives 5, not 0.
        if (positive > 0) return InputValue(middle + (m_maxValue - middle) * positive);
        if (negative > 0) return InputValue(middle - (middle - m_minValue) * negative);
        return InputValue(middle);
    }
    auto part = [&](int i) {
        if (m_mode == 2) return parts[i];
        return parts[i] >= InputActionSystem::defaultButtonPressPoint ? 1.0f : 0.0f;
    };
    // Slots are up 0, down 1, left 2, right 3. Opposite parts that are equally on cancel to 0 on
    // their axis.
    Vector2 v(part(3) - part(2), part(0) - part(1));
    if (m_mode == 0) v = Vector2::Normalize(v);
    return InputValue(v);
}

}  // namespace Engine
