/*
 * Checks the puzzle input map wrapper in two ways: by the structure of its asset and by the
 * reactions of its actions to simulated devices. The structural tests compare map names, action
 * counts and binding paths. The others enable the maps they need, run a frame, queue key, button
 * or stick changes and run further frames before looking at values, phases or callback counts. A
 * new wrapper starts with its asset disabled, so nothing reacts until a map is enabled.
 */
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Input/InputControlPath.h"
#include "Engine/Input/Joystick.h"
#include "PuzzleInputFixture.h"
#include "QvSystem/Puzzle/Input/PuzzleInputMap.h"

using Engine::KeyCode;
using Engine::Vector2;

class PuzzleInputMap : public PuzzleInputFixture {};

// The asset the wrapper reads: maps in order with their action counts, first and last actions.
TEST_F(PuzzleInputMap, ReadsEveryMapInAssetOrder) {
    Engine::Debug::ScopedCapture log;
    QvPuzzle::PuzzleInputMap controls;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    struct Expected {
        const char* map;
        std::size_t actions;
        const char* first;
        const char* last;
    };
    // The rows are compared by position, so their order is part of the test. Puzzle is the fifth
    // row, which is why the accessor check after the loop expects maps[4].
    const Expected expected[] = {
        {"ItemCtrl", 12, "SelectItem", "TouchPointerUp"}, {"Cursor", 2, "Move", "Cannel"},
        {"Camera", 6, "Zoom", "SecondaryTouchContact"},   {"GamePlayButton", 5, "PauseGame", "Hint"},
        {"Puzzle", 39, "Esc", "Pipa_Si_B"},               {"Illustration", 4, "Esc", "SelectSubTab"},
        {"Pause", 2, "Esc", "Move"},
    };
    const auto& maps = controls.asset()->actionMaps();
    // The loop indexes the table with the position of the map, so a differing count has to stop
    // the test here.
    ASSERT_EQ(maps.size(), std::size(expected));
    for (std::size_t i = 0; i < maps.size(); ++i) {
        SCOPED_TRACE(expected[i].map);
        EXPECT_EQ(maps[i]->name, expected[i].map);
        // A wrong count also ends the test, because front() and back() below must not be called on
        // an empty action list.
        ASSERT_EQ(maps[i]->actions().size(), expected[i].actions);
        EXPECT_EQ(maps[i]->actions().front()->name, expected[i].first);
        EXPECT_EQ(maps[i]->actions().back()->name, expected[i].last);
    }
    EXPECT_EQ(controls.Puzzle().Get(), maps[4]);
    EXPECT_EQ(controls.Cursor().Move(), maps[1]->FindAction("Move"));
    EXPECT_EQ(controls.AllControlScheme().devices.size(), 4u);
    EXPECT_FALSE(controls.asset()->enabled());
}

// A misspelt control name would leave a binding silently dead; joystick bindings wait for a joystick.
TEST_F(PuzzleInputMap, BindingsNameRealControls) {
    // Paths are looked up only on connected devices, so the gamepad and the joystick have to be
    // added before the loop or their bindings would find nothing.
    AddGamepad();
    Engine::InputSystem::AddDevice<Engine::Joystick>();
    QvPuzzle::PuzzleInputMap controls;
    for (const Engine::InputBinding& binding : controls.bindings()) {
        if (binding.isComposite) continue;
        SCOPED_TRACE(binding.action + " " + binding.path);
        // Matches are summed over all devices: a binding passes as soon as one device has the
        // control, and a path that matches nowhere leaves the sum at 0.
        std::size_t found = 0;
        for (Engine::InputDevice* device : Engine::InputSystem::devices())
            found += Engine::InputControlPath::TryFindControls(*device, binding.path).size();
        EXPECT_GT(found, 0u);
    }
}

// One press drives a note action together with the read actions; only those named perform.
TEST_F(PuzzleInputMap, PadButtonsPerformTheirActions) {
    Engine::Gamepad& pad = AddGamepad();
    QvPuzzle::PuzzleInputMap controls;
    controls.Puzzle().Enable();
    Frames(1);

    // The whole sets are compared, so an additional action performing fails a case just as a
    // missing one does. For buttonNorth exactly three names are expected from a single press.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"buttonNorth", {"NorthBtnPress", "Restart", "Pipa_Fa"}},
        {"buttonSouth", {"SouthBtnPress", "Pipa_Re"}},
        {"buttonWest", {"WestBtnPress", "Pipa_Do"}},
        {"rightTrigger", {"NextLevel", "Pipa_Si"}},
    };
    for (const auto& [control, performed] : cases) {
        SCOPED_TRACE(control);
        pad.QueueValue(control, 1.0f);
        Frames(1);
        EXPECT_EQ(PerformedIn(*controls.Puzzle().Get()), performed);
        // The release gets its own frame so that the next button is pressed with nothing else
        // held. It comes after the comparison because PerformedIn looks only at the latest frame.
        pad.QueueValue(control, 0.0f);
        Frames(1);
    }
}

// TapClick is a Tap: its started phase comes with the press, before the tap completes.
TEST_F(PuzzleInputMap, TapClickStartsOnThePress) {
    Engine::Gamepad& pad = AddGamepad();
    QvPuzzle::PuzzleInputMap controls;
    controls.Puzzle().Enable();
    Frames(1);
    pad.QueueValue("buttonSouth", 1.0f);
    Frames(1);
    Engine::InputAction* tap = controls.Puzzle().TapClick();
    // After the press the action has started but not performed. The release one frame later
    // completes the tap, so code that must react at once has to listen to the started phase.
    EXPECT_TRUE(tap->WasInPhaseThisFrame(Engine::InputActionPhase::Started));
    EXPECT_FALSE(tap->WasPerformedThisFrame());
    pad.QueueValue("buttonSouth", 0.0f);
    Frames(1);
    EXPECT_TRUE(tap->WasPerformedThisFrame());
}

TEST_F(PuzzleInputMap, SwitchTabReadsQAsPlusOneAndEAsMinusOne) {
    Engine::Gamepad& pad = AddGamepad();
    QvPuzzle::PuzzleInputMap controls;
    controls.Puzzle().Enable();
    Frames(1);
    Engine::InputAction* switchTab = controls.Puzzle().SwitchTab();

    Key(KeyCode::Q, true);
    Frames(1);
    EXPECT_FLOAT_EQ(switchTab->ReadValue<float>(), 1.0f);
    Key(KeyCode::Q, false);
    Key(KeyCode::E, true);
    // Q's release and E's press were queued together, and two frames run before the value is read.
    // The change from one shoulder button to the other below is handled the same way.
    Frames(2);
    EXPECT_FLOAT_EQ(switchTab->ReadValue<float>(), -1.0f);
    Key(KeyCode::E, false);
    Frames(1);

    // The shoulder buttons run against their left and right order on the keyboard: the left one
    // gives -1 as E does, the right one +1 as Q does.
    pad.QueueValue("leftShoulder", 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(switchTab->ReadValue<float>(), -1.0f);
    pad.QueueValue("leftShoulder", 0.0f);
    pad.QueueValue("rightShoulder", 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(switchTab->ReadValue<float>(), 1.0f);
}

TEST_F(PuzzleInputMap, NavigateTakesWAndUpArrowButNotTheRightStick) {
    Engine::Gamepad& pad = AddGamepad();
    QvPuzzle::PuzzleInputMap controls;
    controls.Puzzle().Enable();
    Frames(1);
    Engine::InputAction* navigate = controls.Puzzle().Navigate();

    for (KeyCode key : {KeyCode::W, KeyCode::UpArrow}) {
        SCOPED_TRACE(Engine::KeyCodeName(key));
        Key(key, true);
        Frames(1);
        EXPECT_EQ(navigate->ReadValue<Vector2>(), Vector2(0.0f, 1.0f));
        Key(key, false);
        // The release is checked as well, so the UpArrow pass starts from zero and cannot succeed
        // on a value left over from W.
        Frames(1);
        EXPECT_EQ(navigate->ReadValue<Vector2>(), Vector2::zero());
    }

    // The stick is pushed fully to the right. ElementMove reading (1, 0) proves that the input
    // arrived, so the zero from Navigate means that it ignores this stick.
    pad.QueueValue("rightStick", Vector2(1.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(navigate->ReadValue<Vector2>(), Vector2::zero());
    EXPECT_EQ(controls.Puzzle().ElementMove()->ReadValue<Vector2>(), Vector2(1.0f, 0.0f));
}

// The right button performs BackPrevious; the Cursor map's Cannel performs on press and on release.
TEST_F(PuzzleInputMap, RightClickPerformsBackPreviousAndCannelTwice) {
    QvPuzzle::PuzzleInputMap controls;
    controls.Puzzle().Enable();
    controls.Cursor().Enable();
    int cannel = 0;
    controls.Cursor().Cannel()->performed.Add([&](const Engine::InputActionCallbackContext&) { ++cannel; });
    int backPrevious = 0;
    controls.Puzzle().BackPrevious()->performed.Add([&](const Engine::InputActionCallbackContext&) { ++backPrevious; });
    Frames(1);

    Engine::Input::QueueMouseButton(1, true);
    Frames(1);
    // Both counters stand at 1 after the press. The release raises only Cannel to 2, so a handler
    // on that action runs twice per click and must tolerate it.
    EXPECT_EQ(backPrevious, 1);
    EXPECT_EQ(cannel, 1);
    Engine::Input::QueueMouseButton(1, false);
    Frames(1);
    EXPECT_EQ(backPrevious, 1);
    EXPECT_EQ(cannel, 2);
}

// Drift of a resting pad starts nothing, so it cannot switch the input mode under a mouse player.
TEST_F(PuzzleInputMap, RestingSticksStartNothing) {
    QvPuzzle::PuzzleInputMap controls;
    const std::vector<std::string> started = StartedByRestingSticks(*controls.asset());
    EXPECT_TRUE(started.empty()) << started.front();
}
