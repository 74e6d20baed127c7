#pragma once
// The phase an action is in; polled any time through InputAction::phase().

#include "Engine/Core/EnumTraits.h"

namespace Engine {

/// Disabled: the action is not enabled. Waiting: enabled, nothing in progress. Started: an input
/// began and has not yet performed (or a Tap is being held). Performed: the action fired and stays
/// in progress until its control is released. Canceled: only ever seen inside a canceled
/// callback; the action is Waiting again afterwards.
enum class InputActionPhase { Disabled = 0, Waiting = 1, Started = 2, Performed = 3, Canceled = 4 };

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::InputActionPhase, Disabled, Waiting, Started, Performed, Canceled)
