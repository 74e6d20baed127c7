#pragma once
// The platform's stock action set, built into the engine: map "Player" (Move, Look, Fire) and
// map "UI" (Navigate, Submit, Cancel, Point, Click, ScrollWheel, MiddleClick, RightClick,
// TrackedDevicePosition, TrackedDeviceOrientation), with bindings on the keyboard, the mouse,
// the touchscreen and the gamepad such that ordinary use of any of them starts some action:
// WASD, the arrows and the left stick start Move (Value), the mouse's movement and the right
// stick start Look (Value), the left mouse button, a touch, the right trigger and any key start
// Fire (Button), the d-pad starts UI/Navigate, the south and east buttons UI/Submit and Cancel.
// MiddleClick and RightClick are PassThrough actions on <Mouse>/middleButton and
// <Mouse>/rightButton.

#include <memory>
#include <string_view>

#include "Engine/Input/InputActionAsset.h"

namespace Engine {

struct InputDefaultActions {
    /// The set's JSON text (the format of Engine/Input/README.md); its asset name is "InputDefaultActions".
    static std::string_view json();
    /// A new, disabled asset read from json(). Each call makes a separate asset.
    static std::unique_ptr<InputActionAsset> Create();
};

}  // namespace Engine
