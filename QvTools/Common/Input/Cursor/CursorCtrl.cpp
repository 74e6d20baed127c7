/*
 * Moves a simulated cursor with an input action and turns presses into the interface's pointer
 * events. Start enables the actions and hooks the handlers; Update feeds the move action to
 * MoveCursor, which clamps the position and drives a drag, while OnPress raycasts, sends pointer
 * down and, on release, the events that end the press. The pressed object, isPressed and startDrag
 * link these two. Beside this runs a carry: PickUp or PressDown stores an action shared by the
 * whole class, a later release runs it, and DoDefault ends it.
 */
#include "QvTools/Common/Input/Cursor/CursorCtrl.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Render/Screen.h"
#include "Engine/Time/Time.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "QvTools/Tools/Extension/QvExtensionRectTransform.h"

namespace QvTool {

// instance() is asked for only when one exists, so callers have to handle null.
CursorManager* CursorCtrl::Manager() { return CursorManager::HasInstance() ? CursorManager::instance() : nullptr; }

bool CursorCtrl::Islog() { return GlobalParams::GetInt("CursorCtrlLog") != 0; }

Engine::PointerEventData* CursorCtrl::lastData() {
    CursorManager* manager = Manager();
    return manager ? manager->simulationPointerData() : nullptr;
}

Engine::Vector2 CursorCtrl::GetCursorPos() const {
    CursorManager* manager = Manager();
    return manager ? manager->GetCursorPos() : Engine::Vector2::zero();
}

// Both the manager and InputManager get the position, and InputManager gets it even when there is
// no manager.
void CursorCtrl::SetCursorPos(Engine::Vector2 position) {
    if (CursorManager* manager = Manager()) manager->SetCursorPos({position.x, position.y, 0.0f});
    InputManager::SetMousePosition({position.x, position.y, 0.0f});
}

// The screen corners win over the two transforms; with neither, the side has no limit. The left
// top corner supplies the lowest x and the highest y, the right bottom one the other two.
std::optional<float> CursorCtrl::xMinLimit() const {
    if (useScreenLimit) return screenLeftTop.x;
    if (trsLeftTop) return trsLeftTop->position().x;
    return std::nullopt;
}

std::optional<float> CursorCtrl::xMaxLimit() const {
    if (useScreenLimit) return screenRightButtom.x;
    if (trsRightButtom) return trsRightButtom->position().x;
    return std::nullopt;
}

std::optional<float> CursorCtrl::yMinLimit() const {
    if (useScreenLimit) return screenRightButtom.y;
    if (trsRightButtom) return trsRightButtom->position().y;
    return std::nullopt;
}

std::optional<float> CursorCtrl::yMaxLimit() const {
    if (useScreenLimit) return screenLeftTop.y;
    if (trsLeftTop) return trsLeftTop->position().y;
    return std::nullopt;
}

void CursorCtrl::MoveCursor(Engine::Vector2 delta) {
    // Compares the squared length, so anything shorter than 0.00001 counts as no move; without
    // this an idle input would begin a drag while pressed.
    if (delta.sqrMagnitude() < 1e-10f) return;
    // Scaled by the frame time: at speed 500 and a 0.02 s frame, a delta of 1 moves the cursor 10
    // units.
    const float step = Engine::Time::deltaTime * CurMoveSpeed();
    const Engine::Vector2 from = GetCursorPos();
    float x = from.x + delta.x * step;
    float y = from.y + delta.y * step;
    const auto lowX = xMinLimit(), highX = xMaxLimit(), lowY = yMinLimit(), highY = yMaxLimit();
    if ((!lowX || !highX || !lowY || !highY) && !mWarnedLimits) {
        // The flag keeps this to one warning, as MoveCursor can run every frame.
        mWarnedLimits = true;
        Engine::Debug::LogWarning("CursorCtrl - trsLeftTop or trsRightButtom is missing, the cursor is not kept inside on that side",
                                  sceneObject());
    }
    if (lowX && x < *lowX) x = *lowX;
    else if (highX && x > *highX) x = *highX;
    if (lowY && y < *lowY) y = *lowY;
    else if (highY && y > *highY) y = *highY;
    SetCursorPos({x, y});

    if (!pressDownObj || !isPressed) return;
    // The first move after a press begins the drag. The handlers are collected once here and kept
    // as component references, so later moves skip the search and a handler destroyed meanwhile is
    // passed over.
    if (!startDrag) {
        startDrag = true;
        Engine::SceneObject* dragObj = nullptr;
        curDrags.clear();
        for (Engine::IDragHandler* drag : GetHandlerComponents<Engine::IDragHandler>(pressDownObj.Get(), dragObj, "IDragHandler"))
            curDrags.emplace_back(dynamic_cast<Engine::Component*>(drag));
        rayStartDragObj = dragObj;
        if (dragObj) {
            Send(dragObj, &Engine::IBeginDragHandler::OnBeginDrag);
            if (Islog()) Engine::Debug::Log("Cursor Ctrl - Begin Drag " + dragObj->name);
        }
    }
    // As with the mouse, the move that begins a drag also drags.
    Engine::PointerEventData* data = lastData();
    if (!data) return;
    data->position = {x, y};
    data->dragging = true;
    for (const Engine::Ref<Engine::Component>& drag : curDrags) {
        if (auto* handler = dynamic_cast<Engine::IDragHandler*>(drag.Get())) handler->OnDrag(*data);
    }
}

void CursorCtrl::SetMoveSpeed(float speed) {
    useExternalSpeed = true;
    externalSpeed = speed;
}

// onUpEvent replaces an earlier action and stays in place even after it has run, until DoDefault,
// Reset or another call clears or replaces it.
void CursorCtrl::PickUp(std::function<void()> onUpEvent) {
    if (CursorManager* manager = Manager()) {
        manager->SetState("PickUp");
        manager->ignoreListener = true;
    }
    eventOnPressUp = std::move(onUpEvent);
    lastPreseeUpFrame = Engine::Time::frameCount;
}

void CursorCtrl::PressDown(std::function<void()> onUpEvent) {
    if (CursorManager* manager = Manager()) {
        manager->SetState(CursorManager::State_Pressed);
        manager->ignoreListener = true;
    }
    eventOnPressUp = std::move(onUpEvent);
    lastPreseeUpFrame = Engine::Time::frameCount;
}

void CursorCtrl::DoDefault() {
    if (CursorManager* manager = Manager()) {
        manager->SetState(CursorManager::State_Default);
        manager->ignoreListener = false;
    }
    // Cleared even without a manager, so no later release can run a stale action.
    eventOnPressUp = nullptr;
}

bool CursorCtrl::CanCallPressUpEvent() {
    // The press that starts a carry must not end it as well: a carry begun in frame 100 ignores a
    // release in frame 100 or 101 and accepts one from frame 102.
    return eventOnPressUp && Engine::Time::frameCount - lastPreseeUpFrame > 1;
}

void CursorCtrl::DoPressUpEvent() {
    if (!CanCallPressUpEvent()) return;
    if (Islog())
        Engine::Debug::Log("- Press Up 响应UP事件 Frame " + std::to_string(Engine::Time::frameCount - lastPreseeUpFrame));
    // A copy: the action may end the carry (DoDefault) while it runs.
    const std::function<void()> action = eventOnPressUp;
    action();
}

void CursorCtrl::_HideCursor() {
    if (CursorManager* manager = Manager()) manager->HideCurrent();
}

void CursorCtrl::HideCursorWithGamePad() {
    if (InputDeviceManager::IsGamePad()) _HideCursor();
}

void CursorCtrl::Show() {
    if (CursorManager* manager = Manager()) manager->ShowCurrent();
}

// Simulates a press from code. Only pointer down is sent, and isPressed and pressDownObj stay as
// they are, so no drag or release follows from it; the pressed look goes back after three frames.
void CursorCtrl::ExternalDoPreeDown() {
    CursorManager* manager = Manager();
    if (!manager) return;
    Engine::SceneObject* hit = manager->CheckRaycastObjects().gameObject.Get();
    Engine::SceneObject* downObj = nullptr;
    GetHandlerComponents<Engine::IPointerDownHandler>(hit, downObj, "IPointerDownHandler");
    Send(downObj, &Engine::IPointerDownHandler::OnPointerDown);
    manager->SetState(CursorManager::State_Pressed);
    QvExtension::LaunchAfterFrames(this, 3, [] {
        // Looked up again, because the manager may be gone three frames later.
        if (CursorManager* alive = Manager()) alive->SetState(CursorManager::State_Default);
    });
}

bool CursorCtrl::IsDisableMoveGamePad() { return InputDeviceManager::IsGamePad() && disableIfGamepad; }

void CursorCtrl::Start() {
    // The handlers are hooked only when a default input action exists; mSubscribed records that
    // for OnDestroy. MoveAction is enabled either way.
    if (InputDeviceManager::DefaultInputAction()) {
        if (Engine::InputAction* press = PressAction.action()) {
            press->Enable();
            press->performed.Add(this, &CursorCtrl::OnPress);
        }
        if (Engine::InputAction* left = LeftMouseAction.action()) {
            left->Enable();
            left->performed.Add(this, &CursorCtrl::OnLeftMouse);
        }
        mSubscribed = true;
    } else {
        Engine::Debug::Log("GameInputManager instance is null!");
    }
    if (Engine::InputAction* move = MoveAction.action()) move->Enable();
    InputDeviceManager::OnInputModeChange.Add(this, &CursorCtrl::OnInputModeChange);
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(transform())) {
        // The corners of this object's own rectangle serve as the screen limits; without a
        // RectTransform they keep their previous values.
        const Engine::Vector3 lt = QvExtension::WorldTopLeft(rt);
        const Engine::Vector3 rb = QvExtension::WorldButtomRight(rt);
        screenLeftTop = {lt.x, lt.y};
        screenRightButtom = {rb.x, rb.y};
    }
    mResolutionToken = Engine::Screen::resolutionChanged.Add(this, [this] { OnResolutionChange(); });
}

void CursorCtrl::OnDestroy() {
    if (mSubscribed) {
        if (Engine::InputAction* press = PressAction.action()) press->performed.Remove(this, &CursorCtrl::OnPress);
        if (Engine::InputAction* left = LeftMouseAction.action()) left->performed.Remove(this, &CursorCtrl::OnLeftMouse);
    }
    InputDeviceManager::OnInputModeChange.Remove(this, &CursorCtrl::OnInputModeChange);
    if (mResolutionToken) Engine::Screen::resolutionChanged.Remove(mResolutionToken);
}

void CursorCtrl::Update() {
    if (IsDisableMoveGamePad()) return;
    CursorManager* manager = Manager();
    // While no cursor is showing, move input is not read, so the position stays where it is.
    if (!manager || !manager->IsShowing()) return;
    if (Engine::InputAction* move = MoveAction.action()) MoveCursor(move->ReadValue<Engine::Vector2>());
}

void CursorCtrl::OnPress(const Engine::InputActionCallbackContext& context) {
    CursorManager* manager = Manager();
    if (!manager || !manager->IsShowing()) {
        // Forgetting the pressed object keeps MoveCursor from dragging it after a press or release
        // that came while the cursor was hidden.
        pressDownObj = nullptr;
        return;
    }
    if (context.ReadValueAsButton()) {
        isPressed = true;
        pressDownObj = manager->CheckRaycastObjects().gameObject;
        if (manager->IsListenerMouse()) manager->SetState(CursorManager::State_Pressed);
        if (pressDownObj) {
            // The hit object and the one that handles the press can differ: pressDownObj keeps the
            // first for the click and drag checks, rayStartPressObj the second for pointer up.
            Engine::SceneObject* downObj = nullptr;
            GetHandlerComponents<Engine::IPointerDownHandler>(pressDownObj.Get(), downObj, "IPointerDownHandler");
            rayStartPressObj = downObj;
            Send(downObj, &Engine::IPointerDownHandler::OnPointerDown);
        }
        return;
    }
    isPressed = false;
    pressUpObj = manager->CheckRaycastObjects().gameObject;
    // As the mouse's, the release's event says whether a drag ran (receivers of the pointer up
    // leave a dragged release to the drop and the drag end).
    if (Engine::PointerEventData* data = lastData()) data->dragging = startDrag;
    // The order of the interface's own mouse release: pointer up, click, drop, end drag.
    if (manager->IsListenerMouse()) manager->SetState(CursorManager::State_Default);
    if (rayStartPressObj) {
        Send(rayStartPressObj.Get(), &Engine::IPointerUpHandler::OnPointerUp);
        if (Islog()) Engine::Debug::Log("Cursor Ctrl - Pointer Up " + rayStartPressObj->name);
    }
    if (pressDownObj) {
        // A click needs the release over the same hit object as the press.
        if (pressUpObj == pressDownObj) {
            Engine::SceneObject* clickObj = nullptr;
            GetHandlerComponents<Engine::IPointerClickHandler>(pressDownObj.Get(), clickObj, "IPointerClickHandler");
            Send(clickObj, &Engine::IPointerClickHandler::OnPointerClick);
        }
    }
    if (startDrag) {
        // A drop goes to what lies under the release, and is skipped when that is the pressed
        // object itself.
        if (pressUpObj && pressUpObj != pressDownObj) {
            Engine::SceneObject* dropObj = nullptr;
            GetHandlerComponents<Engine::IDropHandler>(pressUpObj.Get(), dropObj, "IDropHandler");
            Send(dropObj, &Engine::IDropHandler::OnDrop);
        }
        if (rayStartDragObj) {
            Send(rayStartDragObj.Get(), &Engine::IEndDragHandler::OnEndDrag);
            if (Islog()) Engine::Debug::Log("Cursor Ctrl - End Drag " + rayStartDragObj->name);
        }
    }
    // Cleared only now, since the events above still read them, and before the carry action, which
    // then finds no drag in progress.
    rayStartPressObj = nullptr;
    rayStartDragObj = nullptr;
    curDrags.clear();
    startDrag = false;
    DoPressUpEvent();
}

void CursorCtrl::OnLeftMouse(const Engine::InputActionCallbackContext& context) {
    CursorManager* manager = Manager();
    const bool showing = manager && manager->IsShowing();
    if (!showing) {
        if (Islog()) Engine::Debug::Log("Cursor 没显示，不响应点击");
        return;
    }
    if (context.ReadValueAsButton()) {
        if (Islog()) Engine::Debug::Log("Cursor 鼠标按下");
        return;
    }
    if (Islog()) Engine::Debug::Log("Cursor 鼠标抬起");
    if (CanCallPressUpEvent()) {
        // Deferred by one frame. DoPressUpEvent checks again when it runs, so nothing happens if
        // DoDefault has ended the carry in between.
        QvExtension::LaunchAfterFrames(this, 1, [] { DoPressUpEvent(); });
        if (Islog()) Engine::Debug::Log("Cursor 鼠标响应PressUpEvent");
    } else if (Islog()) {
        Engine::Debug::Log("Cursor 鼠标不响应PressUpEvent");
    }
}

void CursorCtrl::OnInputModeChange(InputMode mode) {
    CursorManager* manager = Manager();
    switch (mode) {
    case InputMode::KeyboardMouse:
        if (manager) manager->SetDisplayMode(CursorDisplayMode::RealMouse);
        break;
    case InputMode::Touch: Hide(); break;
    case InputMode::GamePad:
        if (manager) manager->SetDisplayMode(CursorDisplayMode::Simulation);
        break;
    }
    // The carry action has to run before DoDefault, which clears it; the frame check in
    // DoPressUpEvent still applies.
    if (isPressed) DoPressUpEvent();
    DoDefault();
}

void CursorCtrl::OnResolutionChange() {
    CursorManager* manager = Manager();
    if (!manager) return;
    manager->ShowHardwareCursor();
    manager->HideHardwareCursor();
}

// Drops the external speed, the screen limit, the gamepad switch and the carry action; moveSpeed,
// the corner transforms and the input actions are left alone.
void CursorCtrl::Reset() {
    useExternalSpeed = false;
    externalSpeed = 500.0f;
    useScreenLimit = false;
    disableIfGamepad = false;
    eventOnPressUp = nullptr;
    lastPreseeUpFrame = 0;
}

void CursorCtrl::Reflect(Engine::Reflector<CursorCtrl>& r) {
    r.Field("moveSpeed", &CursorCtrl::moveSpeed)
        .Field("trsLeftTop", &CursorCtrl::trsLeftTop)
        .Field("trsRightButtom", &CursorCtrl::trsRightButtom)
        .Field("PressAction", &CursorCtrl::PressAction)
        .Field("LeftMouseAction", &CursorCtrl::LeftMouseAction)
        .Field("MoveAction", &CursorCtrl::MoveAction);
}

}  // namespace QvTool
