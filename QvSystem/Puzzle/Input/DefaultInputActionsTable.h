#pragma once
// The maps and actions of the "DefaultInputActions" asset, which its typed wrapper is generated from.
// X(Map, Action) per action in asset order; S(Property, "scheme name") per control scheme.

#define QV_DEFAULT_INPUT_ACTIONS_MAPS(M) M(UI) M(Cursor)

#define QV_DEFAULT_INPUT_ACTIONS_UI(X) X(UI, NavigateAll) X(UI, NavigateButton) X(UI, NavigateStick) X(UI, Submit) \
    X(UI, Cancel) X(UI, Point) X(UI, Click) X(UI, ScrollWheel) X(UI, MiddleClick) X(UI, RightClick) \
    X(UI, TrackedDevicePosition) X(UI, TrackedDeviceOrientation) X(UI, TabSwitch) X(UI, UpDown) X(UI, Back) \
    X(UI, OK) X(UI, Skip) X(UI, Tab) X(UI, View)

#define QV_DEFAULT_INPUT_ACTIONS_Cursor(X) X(Cursor, Press) X(Cursor, LeftMouse) X(Cursor, NorthBtnPress) \
    X(Cursor, SouthBtnPress) X(Cursor, WestBtnPress) X(Cursor, EastBtnPress)

#define QV_DEFAULT_INPUT_ACTIONS_SCHEMES(S) \
    S(KeyboardMouse, "Keyboard&Mouse") S(Gamepad, "Gamepad") S(Touch, "Touch") S(Joystick, "Joystick") S(XR, "XR")
