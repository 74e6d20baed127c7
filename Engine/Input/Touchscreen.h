#pragma once
// Touchscreen: ten touch slots "touch0" … "touch9" and "primaryTouch", plus "position", "delta"
// and "press" of the primary touch.
//
// It mirrors the legacy Input's touches each update. A finger takes the slot of its finger id when
// that is below 10 and free, else the lowest free slot, and keeps it until it lifts; the slot
// shows Ended or Canceled for that frame and None after. The primary touch is the finger that went
// down while no other was down; it stays primary until it lifts.
// A tap: a touch that ends (not canceled) within tapTime of its start and within tapRadius
// pixels of where it began; its "tap" reads 1 in that frame only. Main thread only.

#include <array>

#include "Engine/Input/InputDevice.h"
#include "Engine/Input/TouchControl.h"

namespace Engine {

class Touchscreen final : public InputDevice {
public:
    static constexpr int kTouchCount = 10;

    Touchscreen();
    ~Touchscreen() override;

    /// The touchscreen that was added last or touched last; nullptr when none is added.
    static Touchscreen* current();

    TouchControl& primaryTouch;
    InputControl& position;
    InputControl& delta;
    InputControl& press;
    /// touch0 … touch9.
    const std::array<TouchControl*, kTouchCount>& touches() const { return m_touches; }

    float tapTime = 0.2f;
    float tapRadius = 10.0f;

protected:
    void Refresh() override;
    bool Enqueue(InputControl& control, Vector2 value) override;
    void MakeCurrent() override;
    void OnRemoved() override;

private:
    std::array<TouchControl*, kTouchCount> m_touches{};
    std::array<int, kTouchCount> m_fingers{};  ///< finger id per slot, -1 when free
    int m_primaryFinger = -1;
};

}  // namespace Engine
