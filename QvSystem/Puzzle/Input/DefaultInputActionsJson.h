#pragma once
// The JSON text of the framework's second action set, "DefaultInputActions", in the engine's
// action-asset form (see Engine/Input/README.md): the schemes "Keyboard&Mouse", "Gamepad", "Touch",
// "Joystick" and "XR", and the maps "UI" and "Cursor".

namespace QvPuzzle {

extern const char* const DefaultInputActionsJsonText;

}  // namespace QvPuzzle
