#pragma once
// Value processors of bindings and actions. One kind: "StickDeadzone(min=…,max=…)": a length
// below min reads as zero, above max as one, and in between is rescaled to 0..1 keeping the
// direction (InputActionSystem's defaults 0.125 and 0.925 when a bound is not given).
// A one-component value is treated as a signed length.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/InputNameAndParameters.h"
#include "Engine/Input/InputValue.h"

namespace Engine {

class InputProcessor {
public:
    /// Nothing, with `error` set, for an unknown name or parameter or a bad number.
    static std::optional<InputProcessor> Create(const InputNameAndParameters& entry, std::string& error);
    /// Every entry of a processors text; nothing, with `error` set, when one fails.
    static std::optional<std::vector<InputProcessor>> CreateList(std::string_view text, std::string& error);

    InputValue Process(const InputValue& in) const;

private:
    std::optional<float> m_min;
    std::optional<float> m_max;
};

}  // namespace Engine
