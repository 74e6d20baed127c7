/*
 * Feeds hand-made SDL events to the translation and checks the input state they lead to. Translate
 * takes one event and returns whether it was input; the result can be read after the next
 * Input::BeginFrame, so a test translates a batch, begins a frame and then looks. Positions go
 * from SDL's window points, counted from the top, to pixels counted from the bottom. Controllers
 * take a longer path: real SDL events from a virtual joystick are pumped into Translate, and
 * InputSystem::Update then brings their values to the gamepad.
 */
#include "Engine/Platform/Sdl/SdlInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

// Events built by hand: the translation needs no display.
class SdlInput : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Engine::InputSystem::Reset();
        // A window of 400x300 points drawn at twice the density.
        input.SetWindowSize(400, 300, 800, 600);
    }
    void TearDown() override {
        // Controllers are closed while the input system still has its devices, before the resets
        // drop that state.
        input.CloseControllers();
        Engine::InputSystem::Reset();
        Input::Reset();
    }

    // Hands SDL's pending events to the translation, as the window driver does.
    void Pump() {
        // Brings joystick changes into SDL's queue first, so the loop below sees them in this same
        // call.
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.Translate(e);
    }

    // A `which` of 0 stands for an ordinary mouse. Passing SDL_TOUCH_MOUSEID marks a motion that
    // SDL made from a touch.
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, not points as for the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A nonzero repeat marks a key down that comes from holding the key.
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }

    Engine::SdlInput input;
};

TEST_F(SdlInput, MouseBecomesPixelsFromTheBottomLeft) {
    // Points double to pixels and y is turned over: x is 100 * 2 = 200 and y is (300 - 50) * 2 =
    // 500.
    EXPECT_TRUE(input.Translate(Motion(100, 50)));
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector3(200, 500, 0));

    // A button event carries a position too, and no motion comes before it here. Its y of 300 is
    // the bottom edge, which becomes 0.
    input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 300));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));

    // A press and release in one batch stay in one frame.
    input.Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 300));
    input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 300));
    input.Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 0, 300));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetMouseButtonUp(2));
}

TEST_F(SdlInput, MouseMadeUpFromTouchesIsDropped) {
    input.Translate(Motion(100, 50));
    Input::BeginFrame();
    // Had this motion been used, the position would be 20,580 instead of the earlier 200,500.
    input.Translate(Motion(10, 10, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector3(200, 500, 0));
}

TEST_F(SdlInput, WheelKeepsItsDirectionUnlessFlipped) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    input.Translate(wheel);
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 1.5f));
    // The same event is sent again with only the direction changed, so the new sign comes from the
    // flip alone.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.Translate(wheel);
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1.5f));
}

TEST_F(SdlInput, FingersGetTheLowestFreeIdAndWindowPixels) {
    // In the 800x600 pixel window, 0.25,0.25 becomes 0.25 * 800 = 200 and 0.75 * 600 = 450, while
    // 0.5,1.0 becomes 400 and 0. SDL's own finger ids can be any number, so small ids are given
    // out in the order of touching.
    input.Translate(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    input.Translate(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 450));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(400, 0));

    input.Translate(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    // One frame shows the finger's end and the next passes without it, so id 0 is free when a new
    // finger comes down.
    Input::BeginFrame();
    Input::BeginFrame();
    input.Translate(Finger(SDL_FINGERDOWN, 7, 0.0f, 0.0f));
    input.Translate(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Matched by id, so the test does not depend on the order of the touches.
    for (int i = 0; i < 2; ++i) {
        const Engine::Touch touch = Input::GetTouch(i);
        if (touch.fingerId == 0) EXPECT_EQ(touch.phase, TouchPhase::Began) << "the freed id is taken again";
        else EXPECT_EQ(touch.phase, TouchPhase::Moved);
    }
}

TEST_F(SdlInput, KeysWithoutRepeatsAndText) {
    input.Translate(Key(SDL_KEYDOWN, SDLK_LSHIFT));
    // A repeat in the same batch as the first press must not disturb it.
    input.Translate(Key(SDL_KEYDOWN, SDLK_LSHIFT, 1));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
    input.Translate(text);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_EQ(Input::inputString(), "é");

    // The key has not been released, so it still reads as held after another repeat.
    input.Translate(Key(SDL_KEYDOWN, SDLK_LSHIFT, 1));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift)) << "a repeat is no new press";
}

TEST_F(SdlInput, OtherEventsAreNotInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False leaves the event to the caller, which may have its own use for it.
    EXPECT_FALSE(input.Translate(quit));
}

// SDL's virtual joysticks are game controllers like plugged-in ones, with no hardware.
TEST_F(SdlInput, ControllersBecomeGamepadsWhilePluggedIn) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no game controller subsystem: " << SDL_GetError();
    std::vector<std::string> notices;
    // The handler writes to a local list, so it is removed again before the test ends.
    const Engine::EventToken token = Engine::InputSystem::onDeviceChange.Add([&](Engine::InputDevice& device, Engine::InputDeviceChange change) {
        notices.push_back(std::string(Engine::EnumName(change)) + " " + device.displayName);
    });
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the full number of axes and buttons, SDL's controller constants can be used directly as
    // joystick indexes below.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Attaching only queues SDL's device event. The controller is opened and the gamepad added
    // when that event is translated.
    Pump();
    ASSERT_EQ(input.controllerCount(), 1u);
    Engine::Gamepad* pad = Engine::Gamepad::current();
    ASSERT_NE(pad, nullptr);

    // SDL finds a joystick by instance id only while it is open, so this has to follow the pump
    // above.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    // The ends of SDL's range map to whole values: -32768 is fully up and gives y = 1, and 32767
    // gives a trigger value of 1. The value 16384 is about half, hence the tolerance on the right
    // stick.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 16384);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Pump();
    // The pump only passes the new values on; they are read from the pad after this update.
    Engine::InputSystem::Update();
    EXPECT_TRUE(pad->buttonSouth.isPressed());
    EXPECT_TRUE((*pad)[Engine::GamepadButton::DpadLeft].isPressed());
    EXPECT_EQ(pad->leftStick.ReadVector2(), Vector2(0.0f, 1.0f)) << "SDL's y points down, ours up";
    EXPECT_NEAR(pad->rightStick.ReadVector2().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(pad->rightTrigger.ReadValue(), 1.0f);

    pad->SetMotorSpeeds(0.5f, 0.5f);
    input.ApplyRumble();  // a virtual controller cannot rumble; nothing else may happen

    SDL_JoystickDetachVirtual(index);
    // The removal also arrives as an event, so the count and the current pad change only after
    // this pump.
    Pump();
    EXPECT_EQ(input.controllerCount(), 0u);
    EXPECT_EQ(Engine::Gamepad::current(), nullptr);
    Engine::InputSystem::onDeviceChange.Remove(token);
    EXPECT_EQ(notices, (std::vector<std::string>{"Added Test Pad", "Removed Test Pad"}));
    // SDL counts how often a subsystem was started, so this matches the start at the top of the
    // test.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
