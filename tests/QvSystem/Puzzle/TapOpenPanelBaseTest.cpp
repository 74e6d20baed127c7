/*
 * Drives a button that opens a puzzle panel as a popup window and checks which hooks, events and
 * music levels follow. The fixture makes the popup manager, runs a frame and then builds the
 * button over an inactive window template. From there the tests click or submit, hide windows
 * through the static popup controller and compare the button's counters. A hide ends in a later
 * frame, so the close counts are read after a frame has run. The popup stack and the music
 * percentage are static state that the base fixture resets around each test.
 */
#include "QvSystem/Puzzle/TapOpenPanelBase.h"

#include <gtest/gtest.h>

#include "Engine/Events/PointerEventData.h"
#include "QvSystem/Puzzle/PuzzlePanelBase.h"
#include "QvSystem/Puzzle/TapOpenPanelTest.h"

using QvPuzzle::PuzzlePanelBase;
using Ctrl = QvTool::UIPopupWindowCtrl;

namespace {

/// A panel that skips the base start hook, as a game board may.
class SilentPanel : public PuzzlePanelBase {
    ENGINE_TYPE(SilentPanel, "QvPuzzleTest.SilentPanel", PuzzlePanelBase)
protected:
    void Start() override {}
};

/// A button that counts its hooks and every event it raises.
template <class T>
class CountingButton : public QvPuzzle::TapOpenPanelBase<T> {
public:
    int opened = 0, closed = 0, started = 0, finished = 0, closedWhenFinish = 0, closedWhenPlayer = 0, windowClosed = 0;

    // Call once per button: a second call would add the four listeners again and double their
    // counts, while the assigned onCloseWindow callback would still count once. The names need
    // "this->" because the base class depends on T.
    void Watch() {
        this->onStarted.AddListener([this] { ++started; });
        this->onFinished.AddListener([this] { ++finished; });
        this->onClosedWhenFinish.AddListener([this] { ++closedWhenFinish; });
        this->onClosedWhenPlayer.AddListener([this] { ++closedWhenPlayer; });
        this->onCloseWindow = [this] { ++windowClosed; };
    }
    void OnClickOpenPanel() override { ++opened; }
    void OnClosePanel() override { ++closed; }
};

class PanelButton : public CountingButton<PuzzlePanelBase> {
    // The macro names the non-template _TapOpenPanelBase as parent, skipping the CountingButton
    // and TapOpenPanelBase templates in between.
    ENGINE_TYPE(PanelButton, "QvPuzzleTest.PanelButton", QvPuzzle::_TapOpenPanelBase)
};
class SilentButton : public CountingButton<SilentPanel> {
    ENGINE_TYPE(SilentButton, "QvPuzzleTest.SilentButton", QvPuzzle::_TapOpenPanelBase)
};

class TapOpenPanelBase : public TapOpenPanelTest {
protected:
    void SetUp() override {
        // The base set-up resets the popup statics, so it has to come before the manager is made.
        TapOpenPanelTest::SetUp();
        MakeStack();
        Frames(1);
        button = Button<PanelButton>(WindowTemplate<PuzzlePanelBase>("Panel"));
    }

    template <class B, class T>
    static B* Button(T* tmpl) {
        auto* b = Engine::SceneObject::Create("Button")->AddComponent<B>();
        // The template's component type must fit the panel type of B, as with SilentButton and
        // SilentPanel.
        b->prbPanel = tmpl;
        b->Watch();
        return b;
    }

    static void Click(QvPuzzle::_TapOpenPanelBase* b, Engine::PointerEventData::InputButton which) {
        Engine::PointerEventData data(nullptr);
        data.button = which;
        b->OnPointerClick(data);
    }

    /// Hides the current window and lets its hide end.
    static void CloseCurrent() {
        Ctrl::HideCurrent();
        Frames(1);
    }

    PanelButton* button = nullptr;
};

TEST_F(TapOpenPanelBase, LeftClickOrSubmitOpensThePanelOtherButtonsDoNothing) {
    using B = Engine::PointerEventData::InputButton;
    Click(button, B::Right);
    Click(button, B::Middle);
    EXPECT_EQ(button->opened, 0);
    EXPECT_TRUE(Stack().empty());

    Engine::BaseEventData submit(nullptr);
    button->OnSubmit(submit);
    EXPECT_EQ(button->opened, 1);
    EXPECT_EQ(button->started, 1);
    // The "(Clone)" suffix shows that the stack holds an instance of the template, not the
    // template itself.
    EXPECT_EQ(Stack(), std::vector<std::string>{"Panel(Clone)"});
    ASSERT_TRUE(button->curPanel);
    EXPECT_EQ(button->curPanel->sceneObject()->name, "Panel(Clone)");

    // The first window has to be gone before the left click, since a click on a button whose panel
    // is open is ignored.
    CloseCurrent();
    Click(button, B::Left);
    EXPECT_EQ(button->opened, 2);
}

TEST_F(TapOpenPanelBase, PlayerCloseIsReportedOnceAndLaterWindowChangesRaiseNothing) {
    Click(button, Engine::PointerEventData::InputButton::Left);
    // A window opened over the panel and closed again is not the panel's close.
    auto* other = WindowTemplate<QvTool::UIPopupWindowPanel>("Other");
    // This window lies on top of the panel, so the next HideCurrent hits it and leaves the panel
    // open below.
    Ctrl::OpenDialogByTemplate(other->sceneObject());
    CloseCurrent();
    EXPECT_EQ(button->closedWhenPlayer, 0);

    CloseCurrent();
    EXPECT_EQ(button->closed, 1);
    EXPECT_EQ(button->closedWhenPlayer, 1);
    EXPECT_EQ(button->closedWhenFinish, 0);
    EXPECT_EQ(button->windowClosed, 1);

    // With the panel closed, the same foreign window comes and goes again; a button still
    // listening would raise the counts to 2.
    Ctrl::OpenDialogByTemplate(other->sceneObject());
    CloseCurrent();
    EXPECT_EQ(button->closedWhenPlayer, 1);
    EXPECT_EQ(button->closed, 1);
}

TEST_F(TapOpenPanelBase, CloseAfterCompletionIsReportedAsFinished) {
    Click(button, Engine::PointerEventData::InputButton::Left);
    // Called directly in place of a game reporting completion. It sets isFinished but leaves the
    // window open.
    button->OnFinished();
    EXPECT_EQ(button->finished, 1);
    EXPECT_TRUE(button->isFinished);

    button->HidePanel();
    Frames(1);
    // isFinished decides which of the two close events is raised, so the player's count stays at 0
    // here.
    EXPECT_EQ(button->closedWhenFinish, 1);
    EXPECT_EQ(button->closedWhenPlayer, 0);

    // The next open starts unfinished again.
    Click(button, Engine::PointerEventData::InputButton::Left);
    EXPECT_FALSE(button->isFinished);
    CloseCurrent();
    EXPECT_EQ(button->closedWhenPlayer, 1);
    EXPECT_EQ(button->closedWhenFinish, 1);
}

TEST_F(TapOpenPanelBase, ClickWhileThePanelIsOpenIsIgnored) {
    Click(button, Engine::PointerEventData::InputButton::Left);
    Click(button, Engine::PointerEventData::InputButton::Left);
    EXPECT_EQ(button->opened, 1);
    EXPECT_EQ(button->started, 1);
    CloseCurrent();
    EXPECT_EQ(button->closedWhenPlayer, 1);
}

TEST_F(TapOpenPanelBase, ReopeningTheCachedWindowReportsEachCloseOnce) {
    // The totals must equal the round number. If listeners piled up on the reused window, round 2
    // would add two counts and give 3.
    for (int round = 1; round <= 3; ++round) {
        Click(button, Engine::PointerEventData::InputButton::Left);
        CloseCurrent();
        EXPECT_EQ(button->closedWhenPlayer, round);
        EXPECT_EQ(button->windowClosed, round);
    }
}

TEST_F(TapOpenPanelBase, PanelSkippingItsStartHookStillReportsItsClose) {
    MakeSoundManager();
    auto* silent = Button<SilentButton>(WindowTemplate<SilentPanel>("Silent"));
    for (int round = 1; round <= 2; ++round) {
        Click(silent, Engine::PointerEventData::InputButton::Left);
        // Gives the panel a frame while open, so that the close is reported without any help from
        // the base start hook.
        Frames(1);
        EXPECT_FLOAT_EQ(QvTool::SoundManager::externalMusicPercent, 0.1f);
        CloseCurrent();
        EXPECT_EQ(silent->closedWhenPlayer, round);
        EXPECT_FLOAT_EQ(QvTool::SoundManager::externalMusicPercent, 1.0f);
    }
}

TEST_F(TapOpenPanelBase, MusicIsLoweredWhileOpenOnlyWithFadeMusic) {
    MakeSoundManager();
    Frames(1);
    struct Case {
        bool fadeMusic;
        float whileOpen;
    };
    // The percentage must be back at 1 after the first case, or the second one would start with
    // lowered music.
    for (const Case c : {Case{true, 0.1f}, Case{false, 1.0f}}) {
        SCOPED_TRACE(c.fadeMusic);
        button->fadeMusic = c.fadeMusic;
        Click(button, Engine::PointerEventData::InputButton::Left);
        EXPECT_FLOAT_EQ(QvTool::SoundManager::externalMusicPercent, c.whileOpen);
        CloseCurrent();
        EXPECT_FLOAT_EQ(QvTool::SoundManager::externalMusicPercent, 1.0f);
    }
}

TEST_F(TapOpenPanelBase, WindowThatCannotOpenLogsAndBringsTheMusicBack) {
    MakeSoundManager();
    // With no template the opening fails, so the open hook must stay uncalled and the music must
    // not remain lowered.
    button->prbPanel = nullptr;
    Click(button, Engine::PointerEventData::InputButton::Left);
    EXPECT_TRUE(Logged("TapOpenPanel - 面板打开失败: Button"));
    EXPECT_EQ(button->opened, 0);
    EXPECT_FLOAT_EQ(QvTool::SoundManager::externalMusicPercent, 1.0f);
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
