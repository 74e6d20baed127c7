/*
 * Checks the buttons that supply a puzzle panel with levels, taken from their own list, from a
 * single config or from random configs. One test follows the whole path from click through popup,
 * level changes and finish effect to the close, while the others query the buttons directly. The
 * variant with a finished count takes the panel's level index when the window closes and the full
 * list length on completion. The fixture owns the levels and configs, and the buttons get plain
 * references to them.
 */
#include "QvSystem/Puzzle/TapOpenPanelLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Resources.h"
#include "QvSystem/Puzzle/PuzzlePanelBase.h"
#include "QvSystem/Puzzle/PuzzlePanelTest.h"
#include "QvSystem/Puzzle/TapOpenPanelLevels_Mini.h"
#include "QvSystem/Puzzle/TapOpenPanelSingleLevel.h"
#include "QvSystem/Puzzle/TapOpenPanelTest.h"

using QvPuzzle::PuzzlePanelBase;
using QvPuzzleTest::MakeLevel;
using QvPuzzleTest::TestHexLevel;

namespace {

class LevelsButton : public QvPuzzle::TapOpenPanelLevels<PuzzlePanelBase, TestHexLevel> {
    ENGINE_TYPE(LevelsButton, "QvPuzzleTest.LevelsButton", QvPuzzle::_TapOpenPanelBase)
public:
    void OnClickOpenPanel() override {}
};

/// A panel whose current level index the test sets.
class IndexPanel : public PuzzlePanelBase {
    ENGINE_TYPE(IndexPanel, "QvPuzzleTest.IndexPanel", PuzzlePanelBase)
public:
    int index = 0;
    // The button reads this when its window closes, so a test sets index to pretend how far the
    // player got.
    int GetCurLevelIndex() const override { return index; }
};

/// Keeps its finished count in a field.
class MiniButton : public QvPuzzle::TapOpenPanelLevels_Mini<IndexPanel, TestHexLevel> {
    ENGINE_TYPE(MiniButton, "QvPuzzleTest.MiniButton", QvPuzzle::_TapOpenPanelBase)
public:
    // The base class reaches the count through the two overrides below, so the clamping done by
    // SetData shows up here.
    int count = 0;
    // Stays empty unless a test adds an onLevelRefresh listener that appends to it.
    std::vector<int> refreshed;
    void OnClickOpenPanel() override {}
    int GetCurFinishCount() override { return count; }
    void SetCurFinishCount(int value) override { count = value; }
    // Passes on the fields of the base classes; count and refreshed are not reflected.
    static void Reflect(Engine::Reflector<MiniButton>& r) { ReflectBase(r); }
};

/// A level button over the test panel that starts it with its levels, as a game's button does.
class PanelLevelsButton : public QvPuzzle::TapOpenPanelLevels<QvPuzzleTest::TestPanel, TestHexLevel> {
    ENGINE_TYPE(PanelLevelsButton, "QvPuzzleTest.PanelLevelsButton", QvPuzzle::_TapOpenPanelBase)
public:
    void OnClickOpenPanel() override {
        // The panel keeps the callback until the game ends, and the button may be destroyed before
        // that; the check on self then turns the call into nothing.
        Engine::Ref<PanelLevelsButton> self(this);
        curPanel->BeginGame(GetLevels(), [self] {
            if (self) self->OnFinished();
        });
    }
};

class SingleButton : public QvPuzzle::TapOpenPanelSingleLevel<PuzzlePanelBase, TestHexLevel> {
    ENGINE_TYPE(SingleButton, "QvPuzzleTest.SingleButton", QvPuzzle::_TapOpenPanelBase)
public:
    void OnClickOpenPanel() override {}
    static void Reflect(Engine::Reflector<SingleButton>& r) { ReflectBase(r); }
};

class TapOpenPanelLevels : public TapOpenPanelTest {
protected:
    /// `n` levels of 2 x 2 held by the test.
    std::vector<Engine::Ref<TestHexLevel>> Levels(int n) {
        std::vector<Engine::Ref<TestHexLevel>> refs;
        for (int i = 0; i < n; ++i) {
            // Growing the vector moves the unique_ptrs but not the levels, so references from
            // earlier calls stay valid.
            owned.push_back(MakeLevel<TestHexLevel>(2, 2));
            refs.emplace_back(owned.back().get());
        }
        return refs;
    }
    template <class C>
    C* Config(int templates) {
        auto config = std::make_unique<C>();
        config->randomLevels = Levels(templates);
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
        C* raw = config.get();
        configs.push_back(std::move(config));
        return raw;
    }

    // Members are destroyed in reverse order, so the configs go before the levels they refer to.
    std::vector<std::unique_ptr<TestHexLevel>> owned;
    std::vector<std::unique_ptr<Engine::Asset>> configs;
};

TEST_F(TapOpenPanelLevels, ButtonOpensItsPanelInAPopupAndTheFinishEffectClosesIt) {
    // The panel's types are registered before the window asset that uses them is loaded.
    QvPuzzleTest::RegisterPanelTestTypes();
    MakeStack();
    MakeSoundManager();
    Frames(1);
    auto* button = Engine::SceneObject::Create("LevelButton")->AddComponent<PanelLevelsButton>();
    button->prbPanel = Engine::Resources::Load<QvPuzzleTest::TestPanel>("Puzzle/PanelWindow");
    ASSERT_TRUE(button->prbPanel);
    button->levels = Levels(2);
    int finished = 0, closedWhenFinish = 0, closedWhenPlayer = 0;
    button->onFinished.AddListener([&] { ++finished; });
    button->onClosedWhenFinish.AddListener([&] { ++closedWhenFinish; });
    button->onClosedWhenPlayer.AddListener([&] { ++closedWhenPlayer; });

    button->OnPointerClick();
    ASSERT_TRUE(button->curPanel);
    QvPuzzleTest::TestPanel* panel = button->curPanel.Get();
    EXPECT_EQ(Stack(), std::vector<std::string>{"PanelWindow(Clone)"});
    // curPanel was already set when the open hook ran, and BeginGame started with the first level.
    EXPECT_EQ(panel->curLevel, button->levels[0]);
    EXPECT_FLOAT_EQ(QvTool::SoundManager::externalMusicPercent, 0.1f);
    Frames(1);

    panel->ToNextLevel();
    EXPECT_EQ(panel->curLevel, button->levels[1]);
    // There are two levels, so this second step finds none left and marks the panel finished. The
    // button hears of it later, from the finish effect.
    panel->ToNextLevel();
    EXPECT_TRUE(panel->doFinished);
    EXPECT_EQ(finished, 0);

    // The effect shows two frames later; its graph reports the show done 0.25 s after "Begin".
    Frames(2 + 30);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(button->isFinished);
    EXPECT_EQ(Stack(), std::vector<std::string>{"PanelWindow(Clone)"});

    // It closes the panel after the panel's autoCloseDelay of one second.
    Frames(80);
    // The button was marked finished before the window closed, so this close counts as a finish
    // and not as the player's.
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(closedWhenFinish, 1);
    EXPECT_EQ(closedWhenPlayer, 0);
    EXPECT_FLOAT_EQ(QvTool::SoundManager::externalMusicPercent, 1.0f);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TapOpenPanelLevels, RandomLevelsAreEachConfigsKeptCopy) {
    auto* button = Engine::SceneObject::Create("Button")->AddComponent<LevelsButton>();
    button->levels = Levels(3);
    EXPECT_EQ(button->GetLevels(), button->levels);
    EXPECT_EQ(button->LevelCount(), 3);

    auto* a = Config<QvPuzzleTest::TestRandomConfig>(2);
    // Two configs of two templates each give two levels, one per config: neither the four
    // templates nor the three entries of the fixed list.
    auto* b = Config<QvPuzzleTest::TestRandomConfig>(2);
    button->useRandomLevel = true;
    button->randomLevels = {a, b};
    const auto first = button->GetLevels();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Get(), a->curLevelInstance.get());
    EXPECT_EQ(first[1].Get(), b->curLevelInstance.get());
    // Asking again returns the same instances, and the created count of the first config stays at
    // 1.
    EXPECT_EQ(button->GetLevels(), first);
    EXPECT_EQ(a->created, 1);
    EXPECT_EQ(button->LevelCount(), 2);
}

TEST_F(TapOpenPanelLevels, SingleLevelIsTheConfigOrTheRandomCopy) {
    auto* button = Engine::SceneObject::Create("Button")->AddComponent<SingleButton>();
    // The temporary vector is dropped at once, but the level lives on in the fixture's owned list.
    button->levelConfig = Levels(1)[0];
    EXPECT_EQ(button->GetLevel(), button->levelConfig.Get());

    auto* config = Config<QvPuzzleTest::TestRandomGridConfig>(2);
    button->useRandomLevel = true;
    button->randomLevel = config;
    TestHexLevel* copy = button->GetLevel();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, config->curLevelInstance.get());
    EXPECT_EQ(button->GetLevel(), copy);

    // With random levels on and no config there is no level, although levelConfig is still set;
    // the button does not fall back to it.
    button->randomLevel = nullptr;
    EXPECT_EQ(button->GetLevel(), nullptr);
}

TEST_F(TapOpenPanelLevels, ButtonFieldsAreReflectedThroughTheWholeFamily) {
    // Registration makes the reflected fields known, which Instantiate relies on to copy them.
    Engine::TypeRegistry::Register<MiniButton>();
    Engine::TypeRegistry::Register<SingleButton>();
    auto* mini = Engine::SceneObject::Create("Mini")->AddComponent<MiniButton>();
    mini->levels = Levels(2);
    mini->useRandomLevel = true;
    mini->fadeOutPercent = 0.25f;
    mini->activeCloseBg = true;
    auto* single = mini->sceneObject()->AddComponent<SingleButton>();
    single->levelConfig = mini->levels[1];
    single->fadeMusic = false;

    Engine::SceneObject* copy = Engine::Instantiate(*mini->sceneObject());
    auto* miniCopy = copy->GetComponent<MiniButton>();
    // The references compare equal, so the copy shares the level objects and does not clone them.
    EXPECT_EQ(miniCopy->levels, mini->levels);
    EXPECT_TRUE(miniCopy->useRandomLevel);
    EXPECT_FLOAT_EQ(miniCopy->fadeOutPercent, 0.25f);
    EXPECT_TRUE(miniCopy->activeCloseBg);
    auto* singleCopy = copy->GetComponent<SingleButton>();
    EXPECT_EQ(singleCopy->levelConfig, mini->levels[1]);
    EXPECT_FALSE(singleCopy->fadeMusic);
}

TEST_F(TapOpenPanelLevels, MiniFinishedCountOnlyGrowsUpToTheLevelCount) {
    struct Case {
        int before;
        int levels;
        int set;
        int after;
        bool refreshed;
    };
    // With 3 of 4 done, setting 2 or 3 changes nothing. Setting 5 of 4 is cut to 4, and setting 1
    // of 0 is cut to 0, which equals the old count and so raises no refresh.
    for (const Case c : {Case{3, 4, 2, 3, false}, Case{3, 4, 3, 3, false}, Case{0, 4, 5, 4, true},
                         Case{1, 4, 2, 2, true}, Case{0, 0, 1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.set << " of " << c.levels);
        auto* button = Engine::SceneObject::Create("Mini")->AddComponent<MiniButton>();
        button->onLevelRefresh.AddListener([button](int n) { button->refreshed.push_back(n); });
        button->levels = Levels(c.levels);
        button->count = c.before;
        button->SetData(c.set);
        EXPECT_EQ(button->count, c.after);
        // No frame runs in this loop, so the refresh that a button raises when started does not
        // get into the list.
        EXPECT_EQ(button->refreshed, c.refreshed ? std::vector<int>{c.after} : std::vector<int>{});
    }
}

TEST_F(TapOpenPanelLevels, MiniStoresTheClosedLevelAndTheWholeListOnCompletion) {
    MakeStack();
    auto* button = Engine::SceneObject::Create("Mini")->AddComponent<MiniButton>();
    // Added before the first frame so that the refresh at start is recorded too.
    button->onLevelRefresh.AddListener([button](int n) { button->refreshed.push_back(n); });
    button->levels = Levels(4);
    button->count = 1;
    button->prbPanel = WindowTemplate<IndexPanel>("Panel");
    Frames(1);
    EXPECT_EQ(button->refreshed, std::vector<int>{1});  // when started
    // The count doubles as a zero-based index: with one level finished, the current one is
    // levels[1].
    EXPECT_EQ(button->GetCurIndexLevel(), button->levels[1]);

    button->OnPointerClick();
    button->curPanel->index = 2;
    QvTool::UIPopupWindowCtrl::HideCurrent();
    Frames(1);
    // The index 2 of the closed panel is greater than the stored 1, so it becomes the new count.
    EXPECT_EQ(button->count, 2);

    button->OnPointerClick();
    button->OnFinished();
    EXPECT_EQ(button->count, 4);
    // A count of 4 would point past the end, so the last level, index 3, is returned.
    EXPECT_EQ(button->GetCurIndexLevel(), button->levels[3]);
    EXPECT_EQ(button->refreshed, (std::vector<int>{1, 2, 4}));

    button->levels.clear();
    EXPECT_FALSE(button->GetCurIndexLevel());
}

}  // namespace
