#pragma once
// Fixture for tests of the input devices: the legacy input and the device list start fresh (the
// standard Keyboard, Mouse and Touchscreen, nothing else), and no action is enabled.

#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/InputTestFixture.h"

class DeviceTestFixture : public InputTestFixture {
protected:
    void SetUp() override {
        InputTestFixture::SetUp();
        Engine::InputActionSystem::Reset();
        Engine::InputSystem::Reset();
    }
    void TearDown() override {
        Engine::InputActionSystem::Reset();
        Engine::InputSystem::Reset();
        InputTestFixture::TearDown();
    }

    /// One frame of the default length: the legacy queue, then the devices.
    static void Frame() { Frames(1); }
};
