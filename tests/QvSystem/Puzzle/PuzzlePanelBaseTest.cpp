/*
 * Follows a panel from start to finish: binding its buttons, completing the set, showing the
 * finish effect, closing its popup window and playing its sounds. DoFinished is the centre;
 * depending on the setup it completes the set at once, leaves that to an effect, or does nothing
 * because the window is already closing. The panel's hooks and the test callbacks write into the
 * same `calls` list, which is how the order between them is checked. Start binds the buttons, so
 * they are set before the first frame runs.
 */
#include <set>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/FindObjects.h"
#include "PuzzlePanelTest.h"
#include "QvTools/Sound/Core/SoundManager.h"

using QvTool::DisplayType;
using Ctrl = QvTool::UIPopupWindowCtrl;

namespace {

// Sets up a running popup panel for the tests that need a window; the others build a plain panel
// with MakePanel.
class PuzzlePanelBase : public PuzzlePanelTest {
protected:
    /// A popup panel playing one level in an open window of `display` type, started.
    TestPanel* OpenPopupPanel(DisplayType display) {
        stack = MakeStack();
        TestPanel* panel = MakePanel(true, display);
        panel->goSkip = MakeButton(panel, "Skip");
        Ctrl::OpenDialogByWindow(panel->sceneObject());
        Ctrl::SetCloseButton(true);
        panel->BeginGame(MakeLevels(1), nullptr);
        // One frame lets Start run, which binds the skip button set above.
        Frames(1);
        return panel;
    }

    // Set by OpenPopupPanel and null until then. The scene owns the object.
    QvTool::UIPopupWindowCtrl* stack = nullptr;
};

TEST_F(PuzzlePanelBase, WithoutAnEffectTheSetCompletesAndThenThePanelHides) {
    TestPanel* panel = OpenPopupPanel(DisplayType::None);
    Engine::SceneObject* window = panel->sceneObject();
    // Records whether the window is still current at the moment of completion, so the order of
    // completing and hiding shows up in `calls`.
    panel->onComplete = [&] {
        panel->calls.push_back(Ctrl::IsCurrentWindow(window) ? "complete (shown)" : "complete (hidden)");
    };
    panel->onClosePanel = [&] { panel->calls.push_back("closePanel"); };

    panel->DoFinished();
    // No frame runs between DoFinished and this check: with DisplayType::None, completing, closing
    // and the close hook all happen inside the call.
    EXPECT_EQ(panel->calls, (Names{"complete (shown)", "closePanel", "WindowDoClose"}));
    EXPECT_TRUE(panel->doFinished);
    EXPECT_FALSE(panel->goSkip->activeSelf());
    EXPECT_FALSE(stack->btnClose->activeSelf());
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(Ctrl::HasWindow());
}

// A child effect is shown itself; any other is a template shown as one instance next to the panel.
TEST_F(PuzzlePanelBase, TheFinishEffectReportsTheSetCompleteOnceShown) {
    for (const bool child : {true, false}) {
        SCOPED_TRACE(child ? "child" : "template");
        TestPanel* panel = MakePanel();
        Engine::SceneObject* effect = Engine::SceneObject::Create("Effect");
        if (child) effect->transform()->SetParent(panel->transform());
        else effect->SetActive(false);
        panel->efFinish = effect->AddComponent<QvPuzzle::FinishPuzzle>();
        panel->autoCloseDelay = 0.0f;
        int completed = 0;
        panel->sceneObject()->SetActive(true);
        panel->BeginGame(MakeLevels(1), [&completed] { ++completed; });

        panel->DoFinished();
        // DoFinished has only started the effect; the set is reported complete in the frames that
        // follow.
        EXPECT_EQ(completed, 0);
        Frames(3);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(panel->sceneObject()->activeSelf()) << "the effect closes the panel, not the finish";
        const std::vector<QvPuzzle::FinishPuzzle*> shown = Engine::FindObjectsOfType<QvPuzzle::FinishPuzzle>();
        // The inactive template is not among the objects found, so one result is expected in both
        // passes: the child itself, or the new instance.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0] == panel->efFinish.Get(), child);
        // Clears the world so that the second pass does not find the first pass's effect.
        Engine::SceneManager::DestroyAllScenes();
    }
}

TEST_F(PuzzlePanelBase, DoFinishedWhileTheWindowClosesDoesNothing) {
    AssetFolder assets;
    assets.Write("Resources/GlobalParams.asset.json",
                 R"({"type": "QvTool.GlobalParams", "intParams": [{"name": "PuzzleFinishPanelLog", "value": 1}]})");
    TestPanel* panel = OpenPopupPanel(DisplayType::Other);
    int completed = 0;
    panel->onComplete = [&] { ++completed; };
    Ctrl::HideCurrent();
    // A window of type Other is still closing after HideCurrent, which is the state this test
    // needs; input is already refused in it.
    ASSERT_TRUE(panel->IsCloseing());
    EXPECT_FALSE(panel->inputState());

    panel->DoFinished();
    EXPECT_EQ(completed, 0);
    // The finish is dropped as a whole: no completion, no flag, and the skip button stays.
    EXPECT_FALSE(panel->doFinished);
    EXPECT_TRUE(panel->goSkip->activeSelf());
    // The line says that a finish arrived while the panel was closing and that the method stops
    // there.
    EXPECT_EQ(infos.back(), "Panel Finished Case: 关闭面板的同时，还响应了结束，此方法终止");
}

TEST_F(PuzzlePanelBase, StartBindsEachButtonFoundAndNamesAParentWithoutOne) {
    TestPanel* panel = MakePanel();
    panel->goRestart = MakeButton(panel, "Restart");
    panel->goNextLevel = MakeButton(panel, "Next");
    Engine::SceneObject* empty = Engine::SceneObject::Create("NoButton");
    empty->transform()->SetParent(panel->transform());
    // A parent is set but holds no Button, unlike a field left null.
    panel->goSkip = empty;
    // An inactive button is found all the same.
    panel->goNextLevel->transform()->GetChild(0)->sceneObject()->SetActive(false);
    panel->sceneObject()->SetActive(true);
    panel->BeginGame(MakeLevels(2), nullptr);
    Frames(1);
    // The one error says that a button was set but no Button component was found. It does not stop
    // Start from binding the other two, as the clicks below show.
    EXPECT_EQ(errors, Names{"Panel - 设定了按钮，但并没有找到Button组件 "});

    // Passing true includes inactive children, which the Next button needs.
    panel->goRestart->GetComponentInChildren<Engine::Button>(true)->onClick.Invoke();
    panel->goNextLevel->GetComponentInChildren<Engine::Button>(true)->onClick.Invoke();
    EXPECT_EQ(panel->calls, (Names{"Restart", "NextLevel"}));
    // TestPanel's OnNextLevel calls on to the base, which moves from level 0 to 1; its OnRestart
    // just records the call.
    EXPECT_EQ(panel->CurLevelIndex(), 1);
}

TEST_F(PuzzlePanelBase, SoundsPlayByNameAfterTheirRealTimeDelay) {
    AssetFolder assets;
    Engine::PlayerPrefs::Open((assets.root / "prefs.sqlite3").string());
    Engine::SceneObject* managerObject = Engine::SceneObject::Create("SoundManager");
    // Kept inactive while the clips are added, so that the manager wakes up with the full list.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<QvTool::SoundManager>();
    for (const char* name : {"open", "finish", "close"}) manager->sounds.emplace_back(Engine::AudioClip::Create(name, 12000, 1, 6000));
    managerObject->SetActive(true);
    auto playing = [] {
        std::set<std::string> names;
        for (Engine::AudioSource* source : Engine::FindObjectsOfType<Engine::AudioSource>())
            if (source->isPlaying() && source->clip) names.insert(source->clip->name);
        return names;
    };

    TestPanel* panel = MakePanel();
    panel->soundOpen = "open";
    panel->soundOpenDelay = 0.5f;
    panel->soundOnFinish = "finish";
    panel->soundClose = "close";
    panel->dontPlayCloseOnFinished = true;
    panel->sceneObject()->SetActive(true);
    // The 0.5 s delay ends between frame 29 and frame 31, as it does at 60 frames a second, where
    // it takes 30 frames.
    Frames(29);
    EXPECT_EQ(playing(), std::set<std::string>{});
    Frames(2);
    EXPECT_EQ(playing(), std::set<std::string>{"open"});

    panel->DoFinished();
    EXPECT_EQ(playing(), (std::set<std::string>{"open", "finish"}));
    // The panel has finished and dontPlayCloseOnFinished is set, so the close sound is held back.
    panel->PlayCloseSound();
    EXPECT_EQ(playing().count("close"), 0u);
    // Clearing the flag by hand brings the sound back, with dontPlayCloseOnFinished still set.
    panel->doFinished = false;
    panel->PlayCloseSound();
    EXPECT_EQ(playing().count("close"), 1u);

    Engine::SceneManager::DestroyAllScenes();
    QvTool::SoundManager::Reset();
    // The preferences file lies in the folder of `assets`, so it is let go before that object goes
    // out of scope.
    Engine::PlayerPrefs::Reset();
}

}  // namespace
