/*
 * Queues touches, mouse buttons and a pointer position and reads them back through the static
 * input facade. Queued input shows up after the next frame, and a press is new in that frame but
 * merely held in the one after. The fixture shares its name with the class under test, which is
 * why the tests reach that class by the alias Facade.
 */
#include "Engine/Events/PointerEventData.h"
#include "Engine/Input/Mouse.h"
#include "QvTools/Common/Input/InputModeTest.h"
#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"

using Engine::TouchPhase;
using Engine::Vector2;
using Facade = QvTool::InputManager;

class InputManager : public InputModeTest {};

// Ended touches are gone for the count; canceled ones still count in their last frame.
TEST_F(InputManager, TouchCountSkipsEndedTouchesAndCountsCanceledOnes) {
    Engine::Input::QueueTouch(0, TouchPhase::Began, {10, 10});
    Engine::Input::QueueTouch(1, TouchPhase::Began, {50, 50});
    Frames(1);
    EXPECT_EQ(Facade::touchCount(), 2);
    EXPECT_TRUE(Facade::HasAnyInput());

    Engine::Input::QueueTouch(0, TouchPhase::Ended, {10, 10});
    Engine::Input::QueueTouch(1, TouchPhase::Canceled, {50, 50});
    Frames(1);
    EXPECT_EQ(Facade::touchCount(), 1);
    Frames(1);
    EXPECT_EQ(Facade::touchCount(), 0);
}

TEST_F(InputManager, MouseButtonsByIndex) {
    Engine::Input::QueueMouseButton(2, true);
    Engine::Input::QueueMouseButton(3, true);
    Frames(1);
    EXPECT_TRUE(Facade::GetMouseButtonDown(2));
    EXPECT_TRUE(Facade::HasMouseDown());
    EXPECT_TRUE(Facade::HasAnyKey());
    // Index 3 was queued as well but reads as not held, unlike button 2.
    EXPECT_FALSE(Facade::GetMouseButton(3));
    Frames(1);
    EXPECT_TRUE(Facade::HasMouse());
    EXPECT_FALSE(Facade::HasMouseDown());
    // A held mouse button is no key: HasAnyKey wants a press this frame.
    EXPECT_FALSE(Facade::HasAnyKey());
}

TEST_F(InputManager, SettingTheMousePositionIsReadBackAtOnce) {
    // The z of 5 is dropped: the position reads back as (120, 80, 0), even before a frame has run.
    Facade::SetMousePosition({120, 80, 5});
    EXPECT_EQ(Facade::mousePosition(), Engine::Vector3(120, 80, 0));
    Frames(1);
    EXPECT_EQ(Facade::mousePosition(), Engine::Vector3(120, 80, 0));
}

TEST_F(InputManager, OnlyTheLeftButtonRespondsInKeyboardMouseMode) {
    Engine::PointerEventData right(nullptr);
    right.button = Engine::PointerEventData::InputButton::Right;
    // No mode is set before this, so it depends on the base fixture starting in keyboard and mouse
    // mode.
    EXPECT_FALSE(Facade::IsRepondPress(right));
    QvTool::InputDeviceManager::SetCurInputMode(QvTool::InputMode::Touch);
    EXPECT_TRUE(Facade::IsRepondPress(right));
}
