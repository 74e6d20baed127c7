#pragma once
// Keyboard: one key control per key, named as control paths spell them: "a" … "z", "0" … "9",
// "escape", "enter", "space", "tab", "backspace", "f1" … "f12", "upArrow", "downArrow",
// "leftArrow", "rightArrow", "leftShift", "numpad0" … and so on (every key of KeyCode but the
// mouse buttons), and "anyKey", pressed while any key is held.
//
// It mirrors the legacy Input each update: a key is 1 while held. A key pressed and released
// within one frame reads 1 for that frame and 0 from the next, so actions see the press.
// QueueValue("space", 1) queues the key on the legacy Input. Usages: "escape" is Back and Cancel
// (a platform's system back key arrives as escape), "enter" is Submit. Main thread only.

#include <vector>

#include "Engine/Input/InputDevice.h"
#include "Engine/Input/KeyCode.h"

namespace Engine {

class Keyboard final : public InputDevice {
public:
    Keyboard();
    ~Keyboard() override;

    /// The keyboard that was added last or typed on last; nullptr when none is added.
    static Keyboard* current();

    InputControl& anyKey;
    /// The key's control; nullptr for KeyCode::None and the mouse buttons.
    InputControl* operator[](KeyCode key) const;

protected:
    void Refresh() override;
    bool Enqueue(InputControl& control, Vector2 value) override;
    void MakeCurrent() override;
    void OnRemoved() override;

private:
    std::vector<std::pair<KeyCode, InputControl*>> m_keys;
};

}  // namespace Engine
