#pragma once
// CursorManager: the visual cursor on an overlay canvas. It shows one skin (CursorGroup) at a time
// and either lets it follow the system mouse (RealMouse) or places it where code says
// (Simulation, driven by CursorCtrl with a stick). It hides the hardware pointer while its own
// cursor is over the canvas, switches the skin's state ("Default", "Pressed" or a named state),
// raises eventOnChangePos whenever the cursor moves and raycasts at the cursor for the pointer
// emulation.
//
// Set-up by platform: desktop players and the web player follow the mouse, with half the canvas
// size as the area where the hardware pointer hides; the phone players hide the skin and, with
// disableOnMobils, switch the manager off (object inactive, "(Disable)" appended to its name); any
// other platform places the cursor by code. LastInstance is the manager set up last; it never
// dangles (a destroyed manager reads as none). The cursor position is a screen position, so the
// cursor canvas must be an overlay canvas. Bindable: "SwitchDefaultGroup", "ShowCurrent",
// "HideCurrent", "ShowHardwareCursor", "HideHardwareCursor" (so a scene can show the cursor in one
// input mode only). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/RaycastResult.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "QvTools/Common/Input/Cursor/CursorDisplayMode.h"
#include "QvTools/Common/Input/Cursor/CursorGroup.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "QvTools/_Editor/PropertyAttribute/DataTable.h"

namespace Engine {
class GraphicRaycaster;
class PointerEventData;
}  // namespace Engine

namespace QvTool {

class CursorManager : public Singleton<CursorManager> {
    ENGINE_TYPE(CursorManager, "QvTool.CursorManager", Singleton<CursorManager>)
public:
    static inline const std::string State_Default = "Default";
    static inline const std::string State_Pressed = "Pressed";

    struct CursorGroupData {
        std::string name;
        Engine::Ref<CursorGroup> item;
        /// Fields "name", "item".
        static void Reflect(Engine::Reflector<CursorGroupData>& r);
    };
    struct TableCursorGroup : DataTable<CursorGroupData> {};

    // SECTION editor fields
    bool launchOnAwake = true;
    Engine::Ref<CursorGroup> defaultCursorGroup;
    CursorDisplayMode displayMode = CursorDisplayMode::RealMouse;
    TableCursorGroup tabelCursorGroup;
    bool dontDestroy = false;
    bool isLog = false;
    bool isListenerMousePress = true;
    bool ignoreListener = false;
    bool disableOnMobils = true;

    // SECTION state
    bool curIsPressed = false;
    std::string lastState;
    bool hardwareCursorIsShowing = true;
    Engine::Vector2 rightUpPoint;

    /// The manager set up last; none once it is destroyed.
    static inline Engine::Ref<CursorManager> LastInstance;
    /// Raised with the cursor's new position whenever it moves.
    static inline Engine::Event<Engine::Vector2> eventOnChangePos;

    bool IsDontDestroy() override { return dontDestroy; }
    void Init() override;

    // SECTION position
    /// Simulation: the shown skin's world (x, y), zero without one. RealMouse: the mouse position.
    Engine::Vector2 GetCursorPos() const;
    /// Simulation mode, manager enabled and a skin shown only; a move below 1e-10 (squared) is
    /// ignored. Places the skin, raises eventOnChangePos and shows the skin.
    void SetCursorPos(Engine::Vector3 position);

    // SECTION skins and states
    CursorGroup* curShowCG() const { return mCurShow.Get(); }
    /// A different skin replaces the shown one: none shows the hardware pointer; a skin hides it
    /// and, while the manager is enabled, is activated and told OnSelected().
    void SetCurrentCursor(CursorGroup* group);
    /// The skin of the first row with that name; an unknown name logs "Don't found Curosr Group <name>".
    void SwitchGroup(const std::string& name);
    void SwitchDefaultGroup() { SetCurrentCursor(defaultCursorGroup.Get()); }
    /// True while SetCurrentCursor hides the skin it replaces.
    bool IsSwitching() const { return mSwitching; }
    /// A state different from lastState goes to the shown skin; lastState is stored even without
    /// one. A repeated state is ignored, also after the skin changed.
    void SetState(const std::string& state);
    void SetPressedState() { SetState(State_Pressed); }
    void SetDefaultState() { SetState(State_Default); }
    void SetStateAndIgnoreListener(const std::string& state);
    void SetStateAndEnableListener(const std::string& state);
    bool IsListenerMouse() const { return isListenerMousePress && !ignoreListener; }

    // SECTION visibility
    /// RealMouse without a skin: hardwareCursorIsShowing; otherwise the skin is active in the scene.
    bool IsShowing() const;
    bool IsRealMouse() const { return displayMode == CursorDisplayMode::RealMouse; }
    bool IsSimulation() const { return displayMode == CursorDisplayMode::Simulation; }
    void SetDisplayMode(CursorDisplayMode mode) { displayMode = mode; }
    void ShowCurrent();
    void HideCurrent();
    void ShowHardwareCursor();
    void HideHardwareCursor();

    // SECTION raycasts at the cursor
    /// A new pointer event at `screenPos` (stored as simulationPointerData), raycast through every
    /// raycaster; the topmost hit (also the event's current raycast), or an empty hit.
    Engine::RaycastResult CheckRaycastObjects(Engine::Vector2 screenPos);
    Engine::RaycastResult CheckRaycastObjects() { return CheckRaycastObjects(GetCursorPos()); }
    std::vector<Engine::RaycastResult> CheckGuiRaycastObjects(Engine::GraphicRaycaster* raycaster, Engine::Vector2 screenPos);
    std::vector<Engine::RaycastResult> CheckGuiRaycastObjects(Engine::GraphicRaycaster* raycaster) {
        return CheckGuiRaycastObjects(raycaster, GetCursorPos());
    }
    Engine::RaycastResult CheckGuiRaycastObject(Engine::GraphicRaycaster* raycaster);
    /// The pointer event of the last raycast at the cursor; nullptr before the first.
    Engine::PointerEventData* simulationPointerData() const { return mPointerData.get(); }
    /// The nearest T on `sourceObj` or its parents: `sourceObj` becomes the object carrying it and
    /// every T on that object is returned; none found: `sourceObj` becomes nullptr, empty result.
    template <class T>
    static std::vector<T*> GetGuiRaycastComponents(Engine::SceneObject*& sourceObj);

    Engine::Canvas* CurCanvas();
    Engine::Camera* MainCamera();
    Engine::Texture2D* NoneTexture();

    // SECTION statics
    static bool IsEnable();
    static void SetActiveState(bool active);
    static bool IsTouchPlatform();
    static void RefreshEvent();

    static void Reflect(Engine::Reflector<CursorManager>& r);

protected:
    void Update() override;

private:
    Engine::Ref<CursorGroup> mCurShow;
    Engine::Ref<Engine::Canvas> mCanvas;
    Engine::Ref<Engine::Camera> mCam;
    std::unique_ptr<Engine::Texture2D> mNoneTexture;
    std::shared_ptr<Engine::PointerEventData> mPointerData;
    bool mSwitching = false;
};

template <class T>
std::vector<T*> CursorManager::GetGuiRaycastComponents(Engine::SceneObject*& sourceObj) {
    T* found = sourceObj ? sourceObj->GetComponentInParent<T>() : nullptr;
    if (!found) {
        sourceObj = nullptr;
        return {};
    }
    sourceObj = dynamic_cast<Engine::Component*>(found)->sceneObject();
    return sourceObj->GetComponents<T>();
}

}  // namespace QvTool
