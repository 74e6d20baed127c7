#pragma once
// EnableVariable<T>: an editor-set value that applies only while its switch is on (follow factors,
// size limits, finish conditions, rule limits). Used with int, float and Vector2.
//
// A plain T converts to it switched off. Value type; pure.

#include <type_traits>

#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

namespace detail {
// Vectors compare exactly here, not with the engine's tolerant ==: a change below the tolerance
// is still a change to apply.
template <class T>
bool ExactlyEqual(const T& a, const T& b) {
    if constexpr (std::is_base_of_v<glm::vec2, T>) return glm::vec2(a) == glm::vec2(b);
    else if constexpr (std::is_base_of_v<glm::vec3, T>) return glm::vec3(a) == glm::vec3(b);
    else if constexpr (std::is_base_of_v<glm::vec4, T>) return glm::vec4(a) == glm::vec4(b);
    else return a == b;
}
}  // namespace detail

template <class T>
struct EnableVariable {
    bool enable = false;
    T value{};

    EnableVariable() = default;
    EnableVariable(bool isEnable, const T& v) : enable(isEnable), value(v) {}
    /// {enable = false, value}.
    EnableVariable(const T& v) : value(v) {}

    /// True when enabled and `value` differs from `source` (exact comparison, vectors included).
    bool CanSetToValue(const T& source) const { return enable && !detail::ExactlyEqual(value, source); }

    /// Fields "enable", "value".
    static void Reflect(Engine::Reflector<EnableVariable>& r) {
        r.Field("enable", &EnableVariable::enable).Field("value", &EnableVariable::value);
    }
};

}  // namespace QvTool
