#pragma once
// PointerInputModule: the pointer half of an input module: per-pointer event data, and the press,
// release, move and drag logic shared by mouse and touch.
//
// Order within one pointer and frame: press (down, initialize-potential-drag), then hover
// (exit/enter, also while dragging: they go to whatever is under the pointer), then drag (begin
// drag once the pointer has moved pixelDragThreshold pixels from its press, or at the first move
// when useDragThreshold was cleared; drag at every move), then release (up to the pressed object,
// click when the click handler under the pointer is the one found at the press and the press was
// not taken over by a drag, drop on the object under the pointer, then end drag).
// Presses on the same object within 0.3 s of unscaled time count up clickCount.

#include <map>
#include <memory>

#include "Engine/Events/BaseInputModule.h"
#include "Engine/Events/PointerEventData.h"

namespace Engine {

struct Touch;

class PointerInputModule : public BaseInputModule {
    ENGINE_TYPE(PointerInputModule, "Engine.PointerInputModule", BaseInputModule)
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    /// Seconds within which a press on the same object counts as another click.
    static constexpr float kMultiClickTime = 0.3f;

    bool IsPointerOverGameObject(int pointerId) const override;
    /// The data of a pointer as last processed; nullptr for a pointer not seen (or lifted).
    PointerEventData* GetLastPointerEventData(int pointerId) const;

    void DeactivateModule() override;

protected:
    PointerInputModule() = default;

    enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

    struct ButtonState {
        std::shared_ptr<PointerEventData> data;
        FramePressState state = FramePressState::NotChanged;
        bool PressedThisFrame() const { return state == FramePressState::Pressed || state == FramePressState::PressedAndReleased; }
        bool ReleasedThisFrame() const { return state == FramePressState::Released || state == FramePressState::PressedAndReleased; }
    };
    struct MouseState {
        ButtonState left, right, middle;
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;
    };

    /// Creates the data when missing and `create`; returns true when it was created. The data is
    /// shared so that a caller holding it survives handlers that clear the module's pointers.
    bool GetPointerData(int id, std::shared_ptr<PointerEventData>& data, bool create);
    void RemovePointerData(int id);

    /// Reads the mouse: position, delta, scroll, the hit under it, and each button's frame state.
    MouseState GetMousePointerEventData();
    /// Reads one touch; `pressed` when it began (or is new), `released` when it ended.
    std::shared_ptr<PointerEventData> GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);

    void ProcessPress(PointerEventData& pointerEvent);
    /// `rehover`: afterwards move the hover to the object under the pointer (mouse) instead of
    /// exiting everything (a lifted finger).
    void ProcessRelease(PointerEventData& pointerEvent, bool rehover);
    void ProcessMove(PointerEventData& pointerEvent);
    void ProcessDrag(PointerEventData& pointerEvent);
    /// Clears the selection when the press lands on something other than the selected object.
    void DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& pointerEvent);
    /// Exits every pointer's hover, forgets every pointer and clears the selection.
    void ClearSelection();

    static FramePressState StateForMouseButton(int button);

private:
    std::map<int, std::shared_ptr<PointerEventData>> m_pointerData;
};

}  // namespace Engine
