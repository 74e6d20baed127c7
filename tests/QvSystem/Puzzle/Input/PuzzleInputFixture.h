#pragma once
// The fixture of the puzzle input tests: the input-mode fixture plus a fresh puzzle input service
// (no wrapper, no switch made, an empty navigation stack).

#include <set>
#include <string>
#include <vector>

#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/Joystick.h"
#include "QvSystem/Puzzle/Input/PuzzleInput.h"
#include "QvTools/Common/Input/InputModeTest.h"

class PuzzleInputFixture : public InputModeTest {
protected:
    void SetUp() override {
        InputModeTest::SetUp();
        QvPuzzle::PuzzleInput::Reset();
    }
    void TearDown() override {
        InputModeTest::TearDown();
        QvPuzzle::PuzzleInput::Reset();
    }

    /// The actions of `asset` (all its maps enabled) that a gamepad and a joystick started while
    /// their sticks rested a little off centre, as real pads do.
    std::vector<std::string> StartedByRestingSticks(Engine::InputActionAsset& asset) {
        Engine::Gamepad& pad = AddGamepad();
        Engine::Joystick& joystick = Engine::InputSystem::AddDevice<Engine::Joystick>();
        asset.Enable();
        Frames(1);
        std::vector<std::string> started;
        Engine::InputActionSystem::onActionStarted.Add([&started](const Engine::InputActionCallbackContext& c) {
            started.push_back(c.action->actionMap()->name + "/" + c.action->name);
        });
        pad.QueueValue("leftStick", Engine::Vector2(0.06f, -0.05f));
        pad.QueueValue("rightStick", Engine::Vector2(-0.04f, 0.08f));
        joystick.QueueValue("stick", Engine::Vector2(0.07f, 0.05f));
        Frames(3);
        return started;
    }

    /// The names of the map's actions that performed in the latest frame.
    static std::set<std::string> PerformedIn(const Engine::InputActionMap& map) {
        std::set<std::string> names;
        for (const Engine::InputAction* action : map.actions())
            if (action->WasPerformedThisFrame()) names.insert(action->name);
        return names;
    }
};
