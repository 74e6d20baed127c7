#pragma once
// Composite bindings: several part bindings read as one value.
//
//   "1DAxis(minValue=-1,maxValue=1)": parts "negative" and "positive" (buttons or axes, read by
//     magnitude); value = positive scaled toward maxValue, or negative toward minValue; both at
//     once cancel out to the middle.
//   "2DVector(mode=0|1|2)": parts "up", "down", "left", "right"; a part name may be bound more
//     than once, the most actuated control counting. mode 0 (the default, digital normalised):
//     each part is on at the press point or above, off below, and the vector is normalised, so
//     one direction reads exactly ±1 and a diagonal (0.7071, 0.7071). mode 1 (digital): the same
//     without normalising. mode 2 (analog): the parts' values as they are.
// Part names compare case-insensitively.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Input/InputNameAndParameters.h"
#include "Engine/Input/InputValue.h"

namespace Engine {

class InputComposite {
public:
    static constexpr int kMaxParts = 4;
    using PartValues = std::array<float, kMaxParts>;

    /// Nothing, with `error` set, for an unknown kind or parameter.
    static std::optional<InputComposite> Create(const InputNameAndParameters& entry, std::string& error);

    /// The part's slot; -1 for a name this composite does not have.
    int PartIndex(std::string_view partName) const;
    /// `parts` holds each part's magnitude (0 for an unbound part).
    InputValue Evaluate(const PartValues& parts) const;

private:
    enum class Kind { Axis1D, Vector2D };
    Kind m_kind = Kind::Axis1D;
    float m_minValue = -1;
    float m_maxValue = 1;
    int m_mode = 0;
};

}  // namespace Engine
