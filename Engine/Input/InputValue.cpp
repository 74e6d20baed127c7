/*
 * Measures and converts input values according to their component count, which also takes part in
 * equality: a float 1 and a vector (1, 0) differ.
 */
#include "Engine/Input/InputValue.h"

#include <cmath>

namespace Engine {

float InputValue::magnitude() const {
    switch (size) {
        case 1: return std::fabs(value.x);
        case 2: return AsVector2().magnitude();
        default: return AsVector3().magnitude();
    }
}

float InputValue::AsFloat() const { return size == 1 ? value.x : magnitude(); }

Quaternion InputValue::AsQuaternion() const {
    if (size != 4) return Quaternion::identity();
    // The constructor takes w first, though it is stored last.
    return Quaternion(value.w, value.x, value.y, value.z);
}

bool InputValue::operator==(const InputValue& other) const { return size == other.size && value == other.value; }

}  // namespace Engine
