#pragma once
// Mouse: "position" (screen pixels from the bottom-left), "delta" (its movement since the
// previous frame), "scroll" (this frame's wheel movement, y > 0 away from the user), and the
// buttons "leftButton", "rightButton", "middleButton", "backButton", "forwardButton".
//
// It mirrors the legacy Input each update; like a key, a button pressed and released within one
// frame reads 1 for that frame. QueueValue("leftButton", 1), ("position", v) and ("scroll", v)
// queue on the legacy Input. Main thread only.

#include "Engine/Input/InputDevice.h"

namespace Engine {

class Mouse final : public InputDevice {
public:
    Mouse();
    ~Mouse() override;

    /// The mouse that was added last or used last; nullptr when none is added.
    static Mouse* current();

    InputControl& position;
    InputControl& delta;
    InputControl& scroll;
    InputControl& leftButton;
    InputControl& rightButton;
    InputControl& middleButton;
    InputControl& backButton;
    InputControl& forwardButton;

    /// Moves the pointer: the position reads `to` at once (delta unchanged), the legacy Input
    /// follows at the next frame, and the window driver moves the system pointer there.
    void WarpCursorPosition(Vector2 to);

protected:
    void Refresh() override;
    bool Enqueue(InputControl& control, Vector2 value) override;
    void MakeCurrent() override;
    void OnRemoved() override;

private:
    Vector2 m_warpTarget;
    int m_warpUpdates = 0;  ///< updates the last warp still stands for, unless the legacy state reached it
};

}  // namespace Engine
