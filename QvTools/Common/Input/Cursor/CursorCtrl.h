#pragma once
// CursorCtrl: drives the visual cursor without a mouse. Each frame the move action (a stick)
// moves the cursor by value x speed x scaled frame time, kept inside the limits, and warps the
// system pointer along. The press action becomes the pointer events a mouse gives the interface,
// on the objects under the cursor, in the order the interface's own mouse handling gives them:
// pointer down at the press; begin drag at the first move while pressed, and drag at that move and
// every later one; at the release pointer up, click (when the release is over the pressed object),
// drop (on another object) and end drag; from the begin drag on, the events say dragging, as the
// mouse's do. Interface objects without receivers of a kind pass the event to their nearest parent
// with one.
//
// The carry protocol of the puzzle panels: PickUp / PressDown switch the cursor state and register
// an action that runs on every release of the press button (or of the left mouse button) at least
// two frames later, until DoDefault. The input mode picks the cursor: the real mouse for keyboard
// and mouse, the simulated one for a gamepad, none for touch.
//
// Limits: the component's own rectangle with useScreenLimit, else the world positions of
// trsLeftTop and trsRightButtom; an axis whose bound is missing is not clamped on that side (one
// warning). Logging: the named parameter "CursorCtrlLog" not 0. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Input/InputActionCallbackContext.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Common/Input/Cursor/CursorManager.h"
#include "QvTools/Common/Input/InputActionReference.h"
#include "QvTools/Common/Input/InputDevice/InputMode.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace QvTool {

class CursorCtrl : public Singleton<CursorCtrl> {
    ENGINE_TYPE(CursorCtrl, "QvTool.CursorCtrl", Singleton<CursorCtrl>)
public:
    // SECTION editor fields
    float moveSpeed = 100.0f;
    Engine::Ref<Engine::RectTransform> trsLeftTop;
    Engine::Ref<Engine::RectTransform> trsRightButtom;
    InputActionReference PressAction;
    InputActionReference LeftMouseAction;
    InputActionReference MoveAction;

    // SECTION statics
    static inline bool useExternalSpeed = false;
    static inline float externalSpeed = 500.0f;
    static inline bool useScreenLimit = false;
    static inline bool disableIfGamepad = false;
    static inline std::function<void()> eventOnPressUp;
    static inline int lastPreseeUpFrame = 0;

    // SECTION state
    Engine::Vector2 screenLeftTop;
    Engine::Vector2 screenRightButtom;
    bool isPressed = false;
    bool startDrag = false;
    Engine::Ref<Engine::SceneObject> pressDownObj;
    Engine::Ref<Engine::SceneObject> pressUpObj;
    Engine::Ref<Engine::SceneObject> rayStartPressObj;
    Engine::Ref<Engine::SceneObject> rayStartDragObj;
    std::vector<Engine::Ref<Engine::Component>> curDrags;

    float CurMoveSpeed() const { return useExternalSpeed ? externalSpeed : moveSpeed; }
    /// The stored cursor manager; nullptr without one (never searches or logs).
    static CursorManager* Manager();
    /// The named parameter "CursorCtrlLog" is not 0.
    static bool Islog();
    /// The pointer event of the last raycast at the cursor.
    static Engine::PointerEventData* lastData();

    Engine::Vector2 GetCursorPos() const;
    /// The manager's SetCursorPos (Simulation mode only), then the system pointer is warped there.
    void SetCursorPos(Engine::Vector2 position);
    void MoveCursor(Engine::Vector2 delta);

    static void SetMoveSpeed(float speed);
    static void StopMoveSpeed() { useExternalSpeed = false; }
    static void PickUp(std::function<void()> onUpEvent);
    static void PressDown(std::function<void()> onUpEvent);
    static void DoDefault();
    /// A release action is set and at least two frames have passed since it was.
    static bool CanCallPressUpEvent();
    static void DoPressUpEvent();

    void Hide() { _HideCursor(); }
    static void _HideCursor();
    static void HideCursorWithGamePad();
    void Show();
    /// Pointer down at the cursor and the "Pressed" state, back to "Default" three frames later;
    /// no pointer up or click.
    void ExternalDoPreeDown();
    static bool IsDisableMoveGamePad();

    /// The receivers of kind T for a hit and, in `eObj`, the object they sit on (see the class note).
    /// `kind` names the receiver kind in the log line.
    template <class T>
    static std::vector<T*> GetHandlerComponents(Engine::SceneObject* target, Engine::SceneObject*& eObj,
                                                const char* kind = "receiver");

    /// Back to the start-up values of the statics (tests).
    static void Reset();

    static void Reflect(Engine::Reflector<CursorCtrl>& r);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPress(const Engine::InputActionCallbackContext& context);
    void OnLeftMouse(const Engine::InputActionCallbackContext& context);
    void OnInputModeChange(InputMode mode);
    void OnResolutionChange();
    /// Calls `method` on every receiver of kind H on `target` with the current pointer event.
    template <class H>
    static void Send(Engine::SceneObject* target, void (H::*method)(Engine::PointerEventData&));

    std::optional<float> xMinLimit() const;
    std::optional<float> xMaxLimit() const;
    std::optional<float> yMinLimit() const;
    std::optional<float> yMaxLimit() const;

    bool mSubscribed = false;
    bool mWarnedLimits = false;
    Engine::EventToken mResolutionToken = 0;
};

template <class T>
std::vector<T*> CursorCtrl::GetHandlerComponents(Engine::SceneObject* target, Engine::SceneObject*& eObj,
                                                 const char* kind) {
    eObj = nullptr;
    if (!target) return {};
    std::vector<T*> found;
    if (dynamic_cast<Engine::RectTransform*>(target->transform())) {
        eObj = target;
        found = CursorManager::GetGuiRaycastComponents<T>(eObj);
    } else {
        eObj = target;
        found = target->GetComponents<T>();
    }
    if (Islog()) {
        std::string line = "Cursor Ctrl - Find " + std::string(kind) + ", Count - " +
                           std::to_string(found.size()) + " " + target->name;
        if (eObj) line += "(" + eObj->name + ")";
        Engine::Debug::Log(line);
    }
    return found;
}

template <class H>
void CursorCtrl::Send(Engine::SceneObject* target, void (H::*method)(Engine::PointerEventData&)) {
    Engine::PointerEventData* data = lastData();
    if (!target || !data) return;
    Engine::ExecuteEvents::Execute(target, *data, method);
}

}  // namespace QvTool
