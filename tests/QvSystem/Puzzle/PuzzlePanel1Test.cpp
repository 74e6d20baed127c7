/*
 * Tests how a puzzle panel reacts to keys, input mode changes, popup closing and cursor events
 * over its enabled lifetime. The test panel records the handlers that run in a list of names, and
 * most tests compare that list after pressing keys. Whether a key acts depends on the panel being
 * enabled, on the finished flag and on the matching button being shown. The last tests use static
 * cursor and input state that a panel shares with other classes, so they also check that it is
 * released again.
 */
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/AssetFolder.h"
#include "PuzzlePanelTest.h"

using Engine::KeyCode;

namespace {

class PuzzlePanel1 : public PuzzlePanelTest {
protected:
    /// An active panel outside the popup stack, playing level 1 of 3, with all four level buttons.
    TestPanel* PlayingPanel() {
        TestPanel* panel = MakePanel();
        panel->goRestart = MakeButton(panel, "Restart");
        panel->goSkip = MakeButton(panel, "Skip");
        panel->goPreLevel = MakeButton(panel, "Pre");
        panel->goNextLevel = MakeButton(panel, "Next");
        panel->sceneObject()->SetActive(true);
        // Level index 1 is the middle one of three, so there is both a previous and a next level.
        // The buttons are assigned beforehand so that starting the game can set their state.
        panel->BeginGame(MakeLevels(3), nullptr, 1, nullptr);
        Frames(1);
        // Calls recorded during the setup are dropped, so each test sees only what its own keys
        // cause.
        panel->calls.clear();
        return panel;
    }
};

TEST_F(PuzzlePanel1, EnablingAgainLeavesOneHandlerPerActionAndADisabledPanelHearsNothing) {
    TestPanel* panel = PlayingPanel();
    // Two rounds of disabling and enabling would expose handlers that are not removed: a single
    // press of P would then record Skip up to three times.
    for (int i = 0; i < 2; ++i) {
        panel->SetEnabled(false);
        panel->SetEnabled(true);
    }
    EXPECT_EQ(TestPanel::instance(), panel);
    Press(KeyCode::P);
    EXPECT_EQ(panel->calls, Names{"Skip"});
    EXPECT_TRUE(panel->doFinished);

    // Disabling silences the keys but does not clear the static instance, which still points to
    // this panel afterwards.
    panel->SetEnabled(false);
    panel->calls.clear();
    for (KeyCode key : {KeyCode::R, KeyCode::B, KeyCode::N, KeyCode::D}) Press(key);
    EXPECT_EQ(panel->calls, Names{});
    EXPECT_EQ(TestPanel::instance(), panel);

    // Enabling clears the finished flag; the skip button DoFinished hid is shown again by hand.
    panel->SetEnabled(true);
    panel->goSkip->SetActive(true);
    Press(KeyCode::P);
    // P has finished the set again by now, yet R is still recorded, since restarting is not held
    // back by the finished flag.
    Press(KeyCode::R);
    EXPECT_EQ(panel->calls, (Names{"Skip", "Restart"}));
}

TEST_F(PuzzlePanel1, AfterTheSetIsFinishedOnlyRestartStillActs) {
    TestPanel* panel = PlayingPanel();
    // Finishing turns the input state off and hides the skip, next and previous buttons. The
    // restart button is not among those checked, as its key has to keep working.
    panel->DoFinished();
    EXPECT_FALSE(panel->inputState());
    EXPECT_FALSE(panel->goSkip->activeSelf());
    EXPECT_FALSE(panel->goNextLevel->activeSelf());
    EXPECT_FALSE(panel->goPreLevel->activeSelf());

    // The flag alone holds the keys, even with their buttons shown.
    for (Engine::SceneObject* button : {panel->goSkip.Get(), panel->goNextLevel.Get(), panel->goPreLevel.Get()})
        button->SetActive(true);
    for (KeyCode key : {KeyCode::P, KeyCode::N, KeyCode::V, KeyCode::B, KeyCode::D, KeyCode::E}) Press(key);
    EXPECT_EQ(panel->calls, Names{});
    Press(KeyCode::R);
    EXPECT_EQ(panel->calls, Names{"Restart"});
}

TEST_F(PuzzlePanel1, LevelKeysNeedTheirButtonShownInTheScene) {
    TestPanel* panel = PlayingPanel();
    Press(KeyCode::N);
    EXPECT_EQ(panel->CurLevelIndex(), 2);
    // The last level hides the next button, so the key does nothing more.
    Press(KeyCode::N);
    Press(KeyCode::V);
    // Three presses give only two calls. N moves from level 1 to 2, the second N is ignored, and V
    // moves back to 1.
    EXPECT_EQ(panel->calls, (Names{"NextLevel", "PreLevel"}));
    EXPECT_EQ(panel->CurLevelIndex(), 1);

    // The same rule holds for restart: with its button hidden R adds nothing, and the count stays
    // at 2.
    panel->goRestart->SetActive(false);
    Press(KeyCode::R);
    EXPECT_EQ(panel->calls.size(), 2u);
}

// D then W while D is held changes the value twice in one hold.
TEST_F(PuzzlePanel1, NavigateNotContinuousActsOncePerHoldAndTheReleaseRearmsIt) {
    // The second value is the number of calls expected per hold. Over two holds the total goes 2,
    // 4 with continuous navigation and 1, 2 without it.
    for (const auto& [continuous, perHold] : {std::pair{true, 2}, std::pair{false, 1}}) {
        SCOPED_TRACE(continuous);
        TestPanel* panel = PlayingPanel();
        panel->continuousNavigate = continuous;
        for (int hold = 1; hold <= 2; ++hold) {
            Key(KeyCode::D, true);
            Frames(1);
            Key(KeyCode::W, true);
            Frames(1);
            // Both keys are released before the same frame, so the value falls to zero once, and
            // that ends the hold.
            Key(KeyCode::D, false);
            Key(KeyCode::W, false);
            Frames(1);
            EXPECT_EQ(static_cast<int>(panel->calls.size()), perHold * hold);
        }
        // The panel of this pass must stop listening before the next pass creates another one that
        // hears the same keys.
        panel->sceneObject()->SetActive(false);
    }
}

TEST_F(PuzzlePanel1, TheInputModeIsHandledTwoFramesAfterEnablingAndOnEveryChangeWhileEnabled) {
    TestPanel* panel = MakePanel();
    panel->sceneObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(panel->modes, Names{});
    Frames(1);
    EXPECT_EQ(panel->modes, Names{"KeyboardMouse"});

    // A later mode change reaches the panel inside the call itself, without a frame. Only the
    // first report after enabling is delayed.
    QvTool::InputDeviceManager::SetCurInputMode(QvTool::InputMode::Touch);
    EXPECT_EQ(panel->modes, (Names{"KeyboardMouse", "Touch"}));
    panel->SetEnabled(false);
    QvTool::InputDeviceManager::SetCurInputMode(QvTool::InputMode::GamePad);
    EXPECT_EQ(panel->modes, (Names{"KeyboardMouse", "Touch"}));
}

TEST_F(PuzzlePanel1, IsLogNeedsTheTypesParameterAtTheLevelAskedFor) {
    // Each value is compared with the asked level 2: 1 is too low, while 2 and 5 are enough. Null
    // stands for a parameter list without the entry, which counts as off.
    const std::pair<const char*, bool> cases[] = {
        {nullptr, false}, {"1", false}, {"2", true}, {"5", true}};
    for (const auto& [value, on] : cases) {
        SCOPED_TRACE(value ? value : "missing");
        // Every case gets its own asset folder, and the file is written before the query, so no
        // value carries over from the case before.
        AssetFolder assets;
        const std::string rows = value ? std::string(R"([{"name": "TestPanelLog", "value": )") + value + "}]" : "[]";
        assets.Write("Resources/GlobalParams.asset.json", R"({"type": "QvTool.GlobalParams", "intParams": )" + rows + "}");
        EXPECT_EQ(TestPanel::IsLog(2), on);
    }
}

// A popup panel takes the close requests: with the help window over it, a close hides only that.
TEST_F(PuzzlePanel1, ACloseRequestWhileHelpShowsHidesOnlyTheHelpWindow) {
    MakeStack();
    TestPanel* panel = MakePanel(true);
    QvTool::UIPopupWindowCtrl::OpenDialogByWindow(panel->sceneObject());
    Frames(1);
    EXPECT_TRUE(QvTool::UIPopupWindowCtrl::externalCtrlClose);

    Engine::SceneObject* help = Engine::SceneObject::Create("Help");
    // The help object is inactive while its components are added, so the help panel becomes
    // enabled only when the window is opened.
    help->SetActive(false);
    help->AddComponent<QvTool::UIPopupWindowPanel>();
    help->AddComponent<QvPuzzle::PuzzleHelpPanel>();
    QvTool::UIPopupWindowCtrl::OpenDialogByWindow(help);
    ASSERT_TRUE(QvPuzzle::PuzzleHelpPanel::IsShowing());

    // The first request goes to the help window on top. The panel is current again afterwards and
    // has recorded only the hiding of the help.
    QvTool::UIPopupWindowCtrl::OnClickHideCurrent();
    EXPECT_FALSE(help->activeSelf());
    EXPECT_TRUE(QvTool::UIPopupWindowCtrl::IsCurrentWindow(panel->sceneObject()));
    EXPECT_EQ(panel->calls, Names{"HelpPanelCallHide"});

    // With the help gone, the same request now closes the panel itself, which also resets the
    // external close control that opening it had set.
    QvTool::UIPopupWindowCtrl::OnClickHideCurrent();
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    EXPECT_EQ(panel->calls, (Names{"HelpPanelCallHide", "WindowDoClose"}));
    EXPECT_FALSE(QvTool::UIPopupWindowCtrl::externalCtrlClose);
}

}  // namespace

TEST_F(PuzzlePanel1, AnEnabledPanelHearsTheCursorMove) {
    TestPanel* panel = MakePanel();
    panel->sceneObject()->SetActive(true);
    QvTool::CursorManager::eventOnChangePos.Invoke({3.0f, 4.0f});
    // The second move comes after disabling and must not be recorded, so only (3, 4) remains in
    // the list.
    panel->SetEnabled(false);
    QvTool::CursorManager::eventOnChangePos.Invoke({5.0f, 6.0f});
    EXPECT_EQ(panel->cursorMoves, (std::vector<Engine::Vector2>{{3.0f, 4.0f}}));
}

// A carry with the gamepad hands the stick to the cursor; putting the piece down gives it back.
TEST_F(PuzzlePanel1, AGamepadCarryTakesTheStickForTheCursorUntilItIsPutDown) {
    TestPanel* panel = MakePanel();
    panel->sceneObject()->SetActive(true);
    QvTool::InputDeviceManager::instance();
    int releases = 0;
    // Outside gamepad mode the pickup sets the release handler but leaves the gamepad mark unset.
    TestPanel::DoPickUpAndEnableMoveCursor(250.0f, [&] { ++releases; });
    EXPECT_FALSE(TestPanel::pickUpGamePadMark) << "not in gamepad mode";
    EXPECT_TRUE(QvTool::CursorCtrl::eventOnPressUp);

    QvTool::InputDeviceManager::SetCurInputMode(QvTool::InputMode::GamePad);
    // In gamepad mode the carry also sets the mark, enables the Cursor map and replaces the cursor
    // speed with the given 250. All of this is static state and outlives the call.
    TestPanel::DoPressDownAndEnableMoveCursor(250.0f, [&] { ++releases; });
    EXPECT_TRUE(TestPanel::pickUpGamePadMark);
    EXPECT_TRUE(QvPuzzle::PuzzleInput::ActCursor().enabled());
    EXPECT_TRUE(QvTool::CursorCtrl::useExternalSpeed);
    EXPECT_EQ(QvTool::CursorCtrl::externalSpeed, 250.0f);

    // Putting the piece down has to undo each of these settings, including the release handler.
    // The handler is dropped without being called, so the counter is still 0 at the end.
    TestPanel::DoPickDown();
    EXPECT_FALSE(TestPanel::pickUpGamePadMark);
    EXPECT_FALSE(QvPuzzle::PuzzleInput::ActCursor().enabled());
    EXPECT_FALSE(QvTool::CursorCtrl::useExternalSpeed);
    EXPECT_FALSE(QvTool::CursorCtrl::eventOnPressUp);
    EXPECT_EQ(releases, 0);
}
