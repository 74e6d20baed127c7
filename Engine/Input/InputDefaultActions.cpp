/*
 * Holds a ready-made set of input actions as JSON text compiled into the program and builds an
 * asset from it on request. In the text a binding refers to its action by name within the same
 * map, so renaming an action means changing its bindings too. Each 2DVector composite row stands
 * directly before its part rows, which carry the same action; WASD, for example, has both w and
 * upArrow as "up". A binding's groups value, where not empty, equals the bindingGroup of a control
 * scheme at the end of the text. Both functions draw on this one text, so an edit reaches both.
 */
#include "Engine/Input/InputDefaultActions.h"

namespace Engine {

namespace {

// "<Keyboard>/anyKey" on Fire lets any key start an action, so the keyboard is noticed
// whichever key is used.
constexpr std::string_view kJson = R"json({
    "name": "InputDefaultActions",
    "maps": [
        {
            "name": "Player",
            "id": "stock-m1",
            "actions": [
                {"name": "Move", "id": "stock-a1", "type": "Value", "expectedControlType": "Vector2", "interactions": "", "processors": "", "initialStateCheck": true},
                {"name": "Look", "id": "stock-a2", "type": "Value", "expectedControlType": "Vector2", "interactions": "", "processors": "", "initialStateCheck": true},
                {"name": "Fire", "id": "stock-a3", "type": "Button", "expectedControlType": "Button", "interactions": "", "processors": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "", "id": "stock-b1", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "StickDeadzone", "groups": "Gamepad", "action": "Move", "isComposite": false, "isPartOfComposite": false},
                {"name": "WASD", "id": "stock-b2", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "stock-b3", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "up", "id": "stock-b4", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "stock-b5", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "stock-b6", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "stock-b7", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "stock-b8", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "stock-b9", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "stock-b10", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "stock-b11", "path": "<Joystick>/stick", "interactions": "", "processors": "StickDeadzone", "groups": "Joystick", "action": "Move", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b12", "path": "<Gamepad>/rightStick", "interactions": "", "processors": "StickDeadzone", "groups": "Gamepad", "action": "Look", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b13", "path": "<Mouse>/delta", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Look", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b14", "path": "<Touchscreen>/delta", "interactions": "", "processors": "", "groups": "Touch", "action": "Look", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b15", "path": "<Gamepad>/rightTrigger", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b16", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b17", "path": "<Keyboard>/anyKey", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b18", "path": "<Touchscreen>/press", "interactions": "", "processors": "", "groups": "Touch", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b19", "path": "<Joystick>/trigger", "interactions": "", "processors": "", "groups": "Joystick", "action": "Fire", "isComposite": false, "isPartOfComposite": false}
            ]
        },
        {
            "name": "UI",
            "id": "stock-m2",
            "actions": [
                {"name": "Navigate", "id": "stock-a4", "type": "Value", "expectedControlType": "Vector2", "interactions": "", "processors": "", "initialStateCheck": true},
                {"name": "Submit", "id": "stock-a5", "type": "Button", "expectedControlType": "Button", "interactions": "", "processors": "", "initialStateCheck": false},
                {"name": "Cancel", "id": "stock-a6", "type": "Button", "expectedControlType": "Button", "interactions": "", "processors": "", "initialStateCheck": false},
                {"name": "Point", "id": "stock-a7", "type": "PassThrough", "expectedControlType": "Vector2", "interactions": "", "processors": "", "initialStateCheck": false},
                {"name": "Click", "id": "stock-a8", "type": "PassThrough", "expectedControlType": "Button", "interactions": "", "processors": "", "initialStateCheck": false},
                {"name": "ScrollWheel", "id": "stock-a9", "type": "PassThrough", "expectedControlType": "Vector2", "interactions": "", "processors": "", "initialStateCheck": false},
                {"name": "MiddleClick", "id": "stock-a10", "type": "PassThrough", "expectedControlType": "", "interactions": "", "processors": "", "initialStateCheck": false},
                {"name": "RightClick", "id": "stock-a11", "type": "PassThrough", "expectedControlType": "", "interactions": "", "processors": "", "initialStateCheck": false},
                {"name": "TrackedDevicePosition", "id": "stock-a12", "type": "PassThrough", "expectedControlType": "Vector3", "interactions": "", "processors": "", "initialStateCheck": false},
                {"name": "TrackedDeviceOrientation", "id": "stock-a13", "type": "PassThrough", "expectedControlType": "Quaternion", "interactions": "", "processors": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "Gamepad", "id": "stock-b20", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "stock-b21", "path": "<Gamepad>/leftStick/up", "interactions": "", "processors": "StickDeadzone", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "stock-b22", "path": "<Gamepad>/leftStick/down", "interactions": "", "processors": "StickDeadzone", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "stock-b23", "path": "<Gamepad>/leftStick/left", "interactions": "", "processors": "StickDeadzone", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "stock-b24", "path": "<Gamepad>/leftStick/right", "interactions": "", "processors": "StickDeadzone", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "DPad", "id": "stock-b25", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "stock-b26", "path": "<Gamepad>/dpad/up", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "stock-b27", "path": "<Gamepad>/dpad/down", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "stock-b28", "path": "<Gamepad>/dpad/left", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "stock-b29", "path": "<Gamepad>/dpad/right", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "Keyboard", "id": "stock-b30", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "stock-b31", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "up", "id": "stock-b32", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "stock-b33", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "stock-b34", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "stock-b35", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "stock-b36", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "stock-b37", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "stock-b38", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "Joystick", "id": "stock-b39", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "stock-b40", "path": "<Joystick>/stick/up", "interactions": "", "processors": "StickDeadzone", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "stock-b41", "path": "<Joystick>/stick/down", "interactions": "", "processors": "StickDeadzone", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "stock-b42", "path": "<Joystick>/stick/left", "interactions": "", "processors": "StickDeadzone", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "stock-b43", "path": "<Joystick>/stick/right", "interactions": "", "processors": "StickDeadzone", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "stock-b44", "path": "*/{Submit}", "interactions": "", "processors": "", "groups": "", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b45", "path": "*/{Cancel}", "interactions": "", "processors": "", "groups": "", "action": "Cancel", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b46", "path": "<Mouse>/position", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Point", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b47", "path": "<Touchscreen>/touch*/position", "interactions": "", "processors": "", "groups": "Touch", "action": "Point", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b48", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b49", "path": "<Touchscreen>/touch*/press", "interactions": "", "processors": "", "groups": "Touch", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b50", "path": "<Mouse>/scroll", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ScrollWheel", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b51", "path": "<Mouse>/middleButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MiddleClick", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b52", "path": "<Mouse>/rightButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "RightClick", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b53", "path": "<XRController>/devicePosition", "interactions": "", "processors": "", "groups": "XR", "action": "TrackedDevicePosition", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "stock-b54", "path": "<XRController>/deviceRotation", "interactions": "", "processors": "", "groups": "XR", "action": "TrackedDeviceOrientation", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": [
        {
            "name": "Keyboard&Mouse",
            "bindingGroup": "Keyboard&Mouse",
            "devices": [
                {"devicePath": "<Keyboard>", "isOptional": false, "isOR": false},
                {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}
            ]
        },
        {
            "name": "Gamepad",
            "bindingGroup": "Gamepad",
            "devices": [
                {"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}
            ]
        },
        {
            "name": "Touch",
            "bindingGroup": "Touch",
            "devices": [
                {"devicePath": "<Touchscreen>", "isOptional": false, "isOR": false}
            ]
        },
        {
            "name": "Joystick",
            "bindingGroup": "Joystick",
            "devices": [
                {"devicePath": "<Joystick>", "isOptional": false, "isOR": false}
            ]
        },
        {
            "name": "XR",
            "bindingGroup": "XR",
            "devices": [
                {"devicePath": "<XRController>", "isOptional": false, "isOR": false}
            ]
        }
    ]
})json";

}  // namespace

std::string_view InputDefaultActions::json() { return kJson; }

// Every call copies the text and hands it to FromJson again, so nothing is cached and a caller
// that needs the same asset repeatedly should keep the first one. The returned pointer gives the
// caller sole ownership; no reference to the asset is kept here. Whatever FromJson returns is
// passed on unchanged, with no check or fallback at this point. The name argument repeats the
// top-level "name" in the text, so the two need to be changed together to stay equal.
std::unique_ptr<InputActionAsset> InputDefaultActions::Create() {
    return InputActionAsset::FromJson(std::string(kJson), "InputDefaultActions");
}

}  // namespace Engine
