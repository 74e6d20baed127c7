#pragma once
// StandaloneInputModule: mouse, touch and keyboard input from the legacy polling interface.
//
// Each frame: an update-selected event to the selected object; touches (one pointer per finger),
// or the mouse when no finger is down (pointer -1 left, -2 right, -3 middle; the wheel scrolls the
// first scroll handler at or above the object under the mouse); then, when the event system sends
// navigation events and no handler used the update event: a move to the selected object (first at
// once, then after repeatDelay, then at inputActionsPerSecond while the direction holds), and
// submit (Return, KeypadEnter) or cancel (Escape) to it.
//
// The sources of navigation are replaceable, for input systems that bind them elsewhere:
// navigationSource gives the raw move vector (default: arrows and WASD), submitSource and
// cancelSource whether the button was pressed this frame. Main thread only.

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Events/PointerInputModule.h"

namespace Engine {

class StandaloneInputModule : public PointerInputModule {
    ENGINE_TYPE(StandaloneInputModule, "Engine.StandaloneInputModule", PointerInputModule)
public:
    StandaloneInputModule();

    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;

    std::function<Vector2()> navigationSource;
    std::function<bool()> submitSource;
    std::function<bool()> cancelSource;

    /// The sources the module starts with.
    static Vector2 KeyboardMoveVector();
    static bool KeyboardSubmitDown();
    static bool KeyboardCancelDown();

    void Process() override;
    void ActivateModule() override;

    static void Reflect(Reflector<StandaloneInputModule>& r);

private:
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    Vector2 RawMoveVector() const;

    float m_prevActionTime = 0;
    Vector2 m_lastMoveVector;
    int m_consecutiveMoveCount = 0;
};

}  // namespace Engine
