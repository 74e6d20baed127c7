#pragma once
// How an action turns the values of its bound controls into phases.

#include "Engine/Core/EnumTraits.h"

namespace Engine {

/// Value: follows the most actuated control; started when it leaves its rest value, performed on
///   each change, canceled when it comes back to rest. Checks the controls' state when enabled.
/// Button: started once the most actuated control moves, performed when it reaches the press
///   point (a digital button does both in one update), canceled when it is back at rest. A control already held when the action is enabled is ignored until
///   it changes.
/// PassThrough: no started phase and no conflict resolution; performed on every change of any
///   bound control, with that control's value.
enum class InputActionType { Value = 0, Button = 1, PassThrough = 2 };

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::InputActionType, Value, Button, PassThrough)
