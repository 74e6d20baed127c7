#pragma once
// Control paths: "<Layout>/control/sub" names controls of devices of a layout.
//
//   <Gamepad>/leftStick/up    the up part of the left stick of any gamepad
//   <Keyboard>/space          a control by name
//   */{Submit}                any control with the usage "Submit" on any device
//   <Touchscreen>/touch*/press  '*' in a name matches any run of characters
//
// Every name, layout and usage compares case-insensitively. A layout matches a device of that
// layout or of a layout derived from it: the specific pad layouts (XInputController,
// DualShockGamepad, SwitchProControllerHID, ...) are kinds of Gamepad, so "<Gamepad>/start"
// matches them; "<XInputController>/start" matches only such a pad. Pure; any thread.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputControl;
class InputDevice;

struct InputControlPath {
    /// The path's layout ("Gamepad" for "<Gamepad>/start"); "" for "*" or no layout part.
    static std::string TryGetDeviceLayout(std::string_view path);
    /// Whether a device of `layout` is a `baseLayout` (equal, or derived from it).
    static bool IsLayoutA(std::string_view layout, std::string_view baseLayout);
    /// Whether `path` names `control`.
    static bool Matches(std::string_view path, const InputControl& control);
    /// The controls of `device` that `path` names, in the device's control order.
    static std::vector<InputControl*> TryFindControls(InputDevice& device, std::string_view path);
    /// '*' matches any run of characters; case-insensitive.
    static bool MatchesWildcard(std::string_view pattern, std::string_view text);
};

}  // namespace Engine
