/*
 * Decides which skin stands for the pointer, where it sits and which state it shows, and trades it
 * against the hardware cursor. Init picks the display mode from the platform and may select the
 * default skin; the position, state and visibility methods then act on mCurShow. In RealMouse mode
 * Update carries the mouse position, and the button when listening, over to the skin; in
 * Simulation mode SetCursorPos moves it. Each raycast leaves a fresh pointer event in
 * mPointerData.
 */
#include "QvTools/Common/Input/Cursor/CursorManager.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/GraphicRaycaster.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Input/Cursor.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"

namespace QvTool {

namespace {
// Compared with squared distances, so a move shorter than 1e-5 units counts as none.
constexpr float kMinMoveSqr = 1e-10f;

int CurrentPlatformId() { return InputDeviceManager::PlatformId(Engine::Application::platform()); }

bool IsPhonePlatform(int id) { return id == 8 || id == 11; }

bool IsMousePlatform(int id) {
    switch (id) {
    case 0: case 1: case 2: case 7: case 13: case 16: case 17: return true;
    default: return false;
    }
}
}  // namespace

void CursorManager::Init() {
    LastInstance = this;
    const int id = CurrentPlatformId();
    if (IsMousePlatform(id)) {
        if (Engine::Canvas* canvas = CurCanvas()) {
            // Half the canvas size: a 1920 x 1080 rect gives (960, 540), the largest local offset
            // on either side of zero that Update still counts as inside.
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(canvas->transform())) rightUpPoint = rt->rect().size() * 0.5f;
        }
        displayMode = CursorDisplayMode::RealMouse;
    } else if (IsPhonePlatform(id)) {
        // displayMode is not assigned in this branch, so it keeps the value it already had.
        HideCurrent();
        if (disableOnMobils) {
            SetEnabled(false);
            sceneObject()->SetActive(false);
            sceneObject()->name += "(Disable)";
            // Leaving here skips the default skin below.
            return;
        }
    } else {
        displayMode = CursorDisplayMode::Simulation;
        HideCurrent();
    }
    if (launchOnAwake && defaultCursorGroup) SetCurrentCursor(defaultCursorGroup.Get());
}

Engine::Vector2 CursorManager::GetCursorPos() const {
    if (IsSimulation()) {
        // Without a skin there is no simulated position to read, so the result is (0, 0).
        if (!mCurShow) return Engine::Vector2::zero();
        const Engine::Vector3 p = mCurShow->transform()->position();
        return {p.x, p.y};
    }
    const Engine::Vector3 mouse = InputManager::mousePosition();
    return {mouse.x, mouse.y};
}

void CursorManager::SetCursorPos(Engine::Vector3 position) {
    // In RealMouse mode the call is dropped, since Update places the skin from the mouse there.
    if (!enabled() || !IsSimulation() || !mCurShow) return;
    Engine::Transform* skin = mCurShow->transform();
    // The distance includes z, so a change of depth alone counts as a move, although listeners
    // receive only x and y.
    if (Engine::Vector3(skin->position() - position).sqrMagnitude() < kMinMoveSqr) return;
    skin->SetPosition(position);
    eventOnChangePos.Invoke({position.x, position.y});
    // A real move also brings a hidden skin back.
    ShowCurrent();
}

void CursorManager::SetCurrentCursor(CursorGroup* group) {
    // Selecting the skin already shown does nothing, so its items are not reset.
    if (group == mCurShow.Get()) return;
    if (mCurShow) {
        // Deactivating the object runs its OnDisable inside this call. The flag tells a dynamic
        // skin that it is being replaced; without it, that skin would select its predecessor in
        // the middle of this switch.
        mSwitching = true;
        mCurShow->sceneObject()->SetActive(false);
        mSwitching = false;
    }
    // Recorded before the activation below, so that a dynamic skin's OnEnable finds itself already
    // shown and does not store itself as its own predecessor.
    mCurShow = group;
    if (!group) {
        ShowHardwareCursor();
        return;
    }
    HideHardwareCursor();
    // With the manager disabled the skin is only recorded; SetActiveState(true) activates it
    // later.
    if (enabled()) {
        group->sceneObject()->SetActive(true);
        group->OnSelected();
        if (isLog) Engine::Debug::Log("显示光标");
    }
}

void CursorManager::SwitchGroup(const std::string& name) {
    // The first row with the name wins. A row without an item passes null, which selects the
    // hardware cursor; an unknown name leaves the current skin in place.
    for (int i = 0; i < tabelCursorGroup.Count(); ++i) {
        const CursorGroupData row = tabelCursorGroup[i];
        if (row.name == name) {
            SetCurrentCursor(row.item.Get());
            return;
        }
    }
    Engine::Debug::LogError("Don't found Curosr Group " + name);
}

void CursorManager::SetState(const std::string& state) {
    // Repeating a state is ignored, so the item's enter event does not fire again.
    if (state == lastState) return;
    if (mCurShow) mCurShow->SwitchState(state);
    lastState = state;
}

void CursorManager::SetStateAndIgnoreListener(const std::string& state) {
    // SetState does not look at ignoreListener, so the change goes through whatever the flag was
    // before.
    SetState(state);
    ignoreListener = true;
}

void CursorManager::SetStateAndEnableListener(const std::string& state) {
    SetState(state);
    ignoreListener = false;
}

bool CursorManager::IsShowing() const {
    // With no skin in RealMouse mode the hardware cursor is what can be showing. Otherwise the
    // skin counts, and an inactive parent makes it not showing.
    if (IsRealMouse() && !mCurShow) return hardwareCursorIsShowing;
    return mCurShow && mCurShow->sceneObject()->activeInHierarchy();
}

void CursorManager::ShowCurrent() {
    if (!enabled() || !mCurShow) return;
    mCurShow->sceneObject()->SetActive(true);
    if (isLog) Engine::Debug::Log("Cursor 显示光标 ");
}

void CursorManager::HideCurrent() {
    if (!mCurShow) return;
    mCurShow->sceneObject()->SetActive(false);
    if (isLog) Engine::Debug::Log("Cursor 隐藏光标 ");
}

void CursorManager::ShowHardwareCursor() {
    // The flag is the only thing compared, so a change made directly on Engine::Cursor goes
    // unnoticed here and in HideHardwareCursor.
    if (hardwareCursorIsShowing) return;
    hardwareCursorIsShowing = true;
    Engine::Cursor::SetCursor(nullptr, Engine::Vector2::zero());
    Engine::Cursor::visible = true;
    if (isLog) Engine::Debug::Log("Cursor 显示硬件光标");
}

void CursorManager::HideHardwareCursor() {
    if (!hardwareCursorIsShowing) return;
    hardwareCursorIsShowing = false;
    Engine::Cursor::SetCursor(NoneTexture(), Engine::Vector2::zero());
    Engine::Cursor::visible = false;
    if (isLog) Engine::Debug::Log("Cursor 隐藏硬件光标");
}

Engine::RaycastResult CursorManager::CheckRaycastObjects(Engine::Vector2 screenPos) {
    Engine::EventSystem* system = Engine::EventSystem::current();
    // Created even when there is no event system, so the position is stored whether or not a cast
    // can be made.
    mPointerData = std::make_shared<Engine::PointerEventData>(system);
    mPointerData->position = screenPos;
    mPointerData->pressPosition = screenPos;
    if (!system) return {};
    std::vector<Engine::RaycastResult> results;
    system->RaycastAll(*mPointerData, results);
    if (results.empty()) return {};
    // The front hit is copied into the event for handlers that receive it later; on a miss the
    // event keeps its initial raycast result.
    mPointerData->pointerCurrentRaycast = results.front();
    return results.front();
}

std::vector<Engine::RaycastResult> CursorManager::CheckGuiRaycastObjects(Engine::GraphicRaycaster* raycaster,
                                                                         Engine::Vector2 screenPos) {
    mPointerData = std::make_shared<Engine::PointerEventData>(Engine::EventSystem::current());
    mPointerData->position = screenPos;
    mPointerData->pressPosition = screenPos;
    std::vector<Engine::RaycastResult> results;
    // Unlike CheckRaycastObjects, this cast leaves pointerCurrentRaycast unset and returns every
    // hit. A null raycaster gives an empty list.
    if (raycaster) raycaster->Raycast(*mPointerData, results);
    return results;
}

Engine::RaycastResult CursorManager::CheckGuiRaycastObject(Engine::GraphicRaycaster* raycaster) {
    const std::vector<Engine::RaycastResult> results = CheckGuiRaycastObjects(raycaster);
    return results.empty() ? Engine::RaycastResult{} : results.front();
}

Engine::Canvas* CursorManager::CurCanvas() {
    // Looked up on first use and kept; while none is found, each call searches again.
    if (!mCanvas) mCanvas = GetComponent<Engine::Canvas>();
    return mCanvas.Get();
}

Engine::Camera* CursorManager::MainCamera() {
    if (!mCam) mCam = Engine::Camera::main();
    return mCam.Get();
}

Engine::Texture2D* CursorManager::NoneTexture() {
    // Made on first need and owned by the manager, so later hides reuse the same 1 x 1 texture.
    if (!mNoneTexture) mNoneTexture = std::make_unique<Engine::Texture2D>(1, 1);
    return mNoneTexture.get();
}

bool CursorManager::IsEnable() { return LastInstance && LastInstance->enabled(); }

void CursorManager::SetActiveState(bool active) {
    CursorManager* manager = LastInstance.Get();
    // An inactive object is treated like a missing manager, so this cannot revive one that Init
    // switched off on a phone.
    if (!manager || !manager->sceneObject()->activeInHierarchy()) {
        Engine::Debug::Log("LastInstance is null!!");
        return;
    }
    // Must come before ShowCurrent, which returns at once on a disabled manager.
    manager->SetEnabled(active);
    if (active) {
        manager->ShowCurrent();
        manager->HideHardwareCursor();
    } else {
        manager->HideCurrent();
    }
}

bool CursorManager::IsTouchPlatform() { return IsPhonePlatform(CurrentPlatformId()); }

void CursorManager::RefreshEvent() {
    // Sends the current position again without any movement, for listeners that need a value now.
    if (IsEnable()) eventOnChangePos.Invoke(LastInstance->GetCursorPos());
}

void CursorManager::Update() {
    if (!IsRealMouse() || !mCurShow || !mCurShow->sceneObject()->activeInHierarchy()) return;
    const Engine::Vector3 mouse = InputManager::mousePosition();
    Engine::Vector3 target{mouse.x, mouse.y, 0.0f};
    Engine::Canvas* canvas = CurCanvas();
    // Mouse positions are in screen pixels, so a world-space canvas needs them converted through
    // the main camera; without a camera the target is the origin.
    if (canvas && canvas->renderMode == Engine::RenderMode::WorldSpace) {
        Engine::Camera* cam = MainCamera();
        target = cam ? cam->ScreenToWorldPoint(target) : Engine::Vector3::zero();
    }
    Engine::Transform* skin = mCurShow->transform();
    if (Engine::Vector3(skin->position() - target).sqrMagnitude() >= kMinMoveSqr) {
        skin->SetPosition({target.x, target.y, 0.0f});
        eventOnChangePos.Invoke({target.x, target.y});
        const Engine::Vector3 local = skin->localPosition();
        // With rightUpPoint (960, 540), a local position of (970, 0) is outside. The hardware
        // cursor then returns in the editor only; in a build it stays as it was.
        const bool inside = std::abs(local.x) <= rightUpPoint.x && std::abs(local.y) <= rightUpPoint.y;
        if (inside) HideHardwareCursor();
        else if (Engine::Application::isEditor()) ShowHardwareCursor();
    }
    if (IsListenerMouse()) {
        const bool held = InputManager::GetMouseButton(0);
        // Only a change of the button sets a state: up, down, down, up gives Pressed at the second
        // frame and Default at the fourth. A state set by code in between is not overwritten while
        // the button is held.
        if (held != curIsPressed) {
            curIsPressed = held;
            SetState(held ? State_Pressed : State_Default);
        }
    }
}

void CursorManager::CursorGroupData::Reflect(Engine::Reflector<CursorGroupData>& r) {
    r.Field("name", &CursorGroupData::name).Field("item", &CursorGroupData::item);
}

// The methods are registered beside the fields so that they can be reached by name as well.
void CursorManager::Reflect(Engine::Reflector<CursorManager>& r) {
    r.Field("launchOnAwake", &CursorManager::launchOnAwake)
        .Field("defaultCursorGroup", &CursorManager::defaultCursorGroup)
        .Field("displayMode", &CursorManager::displayMode)
        .Field("tabelCursorGroup", &CursorManager::tabelCursorGroup)
        .Field("dontDestroy", &CursorManager::dontDestroy)
        .Field("isLog", &CursorManager::isLog)
        .Field("isListenerMousePress", &CursorManager::isListenerMousePress)
        .Field("disableOnMobils", &CursorManager::disableOnMobils)
        .Method("SwitchDefaultGroup", &CursorManager::SwitchDefaultGroup)
        .Method("ShowCurrent", &CursorManager::ShowCurrent)
        .Method("HideCurrent", &CursorManager::HideCurrent)
        .Method("ShowHardwareCursor", &CursorManager::ShowHardwareCursor)
        .Method("HideHardwareCursor", &CursorManager::HideHardwareCursor);
}

}  // namespace QvTool
