/*
 * Builds the default input actions and checks the maps, action counts and control schemes of their
 * asset, then drives keys and a gamepad to see which values the UI actions report. Input is queued
 * first and becomes readable after Frames has run. The value tests therefore enable the UI map,
 * run a frame, queue a change and run another frame before reading.
 */
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "PuzzleInputFixture.h"
#include "QvSystem/Puzzle/Input/DefaultInputActions.h"

using Engine::KeyCode;

class DefaultInputActions : public PuzzleInputFixture {};

TEST_F(DefaultInputActions, ReadsBothMapsAndEverySchemeByName) {
    // The capture must exist before the actions are constructed, or errors logged while they load
    // would not be counted.
    Engine::Debug::ScopedCapture log;
    QvPuzzle::DefaultInputActions actions;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    const auto& maps = actions.asset()->actionMaps();
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0]->name, "UI");
    EXPECT_EQ(maps[0]->actions().size(), 19u);
    EXPECT_EQ(maps[1]->name, "Cursor");
    EXPECT_EQ(maps[1]->actions().size(), 6u);

    EXPECT_EQ(actions.KeyboardMouseScheme().name, "Keyboard&Mouse");
    EXPECT_EQ(actions.KeyboardMouseScheme().devices.size(), 2u);
    EXPECT_EQ(actions.XRScheme().devices.front().devicePath, "<XRController>");
    EXPECT_EQ(actions.UI().MiddleClick()->type, Engine::InputActionType::PassThrough);
}

// The second set's TabSwitch is the other way round from the puzzle map's SwitchTab.
TEST_F(DefaultInputActions, TabSwitchReadsQAsMinusOne) {
    QvPuzzle::DefaultInputActions actions;
    actions.UI().Enable();
    Frames(1);
    Key(KeyCode::Q, true);
    Frames(1);
    EXPECT_FLOAT_EQ(actions.UI().TabSwitch()->ReadValue<float>(), -1.0f);
}

// The three navigation actions split the same controls: buttons, sticks, or both.
TEST_F(DefaultInputActions, NavigationActionsSplitButtonsAndSticks) {
    Engine::Gamepad& pad = AddGamepad();
    QvPuzzle::DefaultInputActions actions;
    actions.UI().Enable();
    Frames(1);
    const auto ui = actions.UI();

    Key(KeyCode::A, true);
    Frames(1);
    EXPECT_EQ(ui.NavigateAll()->ReadValue<Engine::Vector2>(), Engine::Vector2(-1.0f, 0.0f));
    EXPECT_EQ(ui.NavigateButton()->ReadValue<Engine::Vector2>(), Engine::Vector2(-1.0f, 0.0f));
    EXPECT_EQ(ui.NavigateStick()->ReadValue<Engine::Vector2>(), Engine::Vector2::zero());
    // The release of A gets no frame of its own: it is handled together with the stick push below.
    // The button action must then be back at zero while the stick action reads (0, 1).
    Key(KeyCode::A, false);

    pad.QueueValue("leftStick", Engine::Vector2(0.0f, 1.0f));
    Frames(1);
    EXPECT_EQ(ui.NavigateAll()->ReadValue<Engine::Vector2>(), Engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(ui.NavigateButton()->ReadValue<Engine::Vector2>(), Engine::Vector2::zero());
    EXPECT_EQ(ui.NavigateStick()->ReadValue<Engine::Vector2>(), Engine::Vector2(0.0f, 1.0f));
}

// Drift of a resting pad starts nothing, so it cannot switch the input mode under a mouse player.
TEST_F(DefaultInputActions, RestingSticksStartNothing) {
    QvPuzzle::DefaultInputActions actions;
    const std::vector<std::string> started = StartedByRestingSticks(*actions.asset());
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(started.empty()) << started.front();
}
