/*
 * Exercises the themes from the static colour table, through the manager's current theme, to the
 * images and particle systems that take their colours from it. Most tests build a manager over a
 * config with one row per table theme, change the theme by index or at random, and read the result
 * back from the manager or from the coloured component. The current theme and the step event are
 * static, so the fixture resets them around each test. Objects are put together while inactive,
 * because activation is what makes a component read its fields and the current theme.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Resources.h"
#include "Engine/UI/Image.h"
#include "QvTools/Fsm/FsmTest.h"
#include "QvTools/Tools/Utility/ColorTools.h"
#include "Script/ColorConfig/ColorConfig.h"
#include "Script/Theme/ModelTheme.h"
#include "Script/Theme/StaticTheme.h"
#include "Script/Theme/ThemeConfig.h"
#include "Script/Theme/ThemeGraphic.h"
#include "Script/Theme/ThemeLevelStepRefresh.h"
#include "Script/Theme/ThemeManager.h"
#include "Script/Theme/ThemeParticle.h"
#include "Script/Theme/ThemeRefresh.h"

using Rulo::StaticTheme;
using Rulo::ThemeManager;

namespace {

class Themes : public FsmTest {
protected:
    void SetUp() override {
        FsmTest::SetUp();
        ThemeManager::ResetRun();
        Rulo::ThemeLevelStepRefresh::eventOnLevelStep.Clear();
        config = std::make_unique<Rulo::ThemeConfig>();
        auto rows = std::make_shared<Rulo::TableTheme::RowList>();
        // Each row carries an id and an otherwise default record. A theme without a row would log
        // an error when it is applied, which would upset the tests that count errors.
        for (const std::string& id : StaticTheme::instance().allID()) rows->push_back({id, {}});
        config->tableTheme = Rulo::TableTheme{};
        config->tableTheme.Rows = rows;
    }
    // The reset is repeated here so that a theme chosen by the last test of this fixture does not
    // reach another fixture in the same process.
    void TearDown() override {
        FsmTest::TearDown();
        ThemeManager::ResetRun();
        Rulo::ThemeLevelStepRefresh::eventOnLevelStep.Clear();
    }

    // The pick happens during activation, so the config has to be assigned while the object is
    // still inactive. Only a raw pointer is handed over: the fixture keeps ownership, and its
    // config must outlive the manager.
    ThemeManager* MakeManager() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Themes");
        object->SetActive(false);
        auto* manager = object->AddComponent<ThemeManager>();
        manager->config = config.get();
        object->SetActive(true);
        return manager;
    }
    // Gives an empty string while no theme is current, so a comparison with an id fails instead of
    // following a null pointer.
    static std::string CurrentId() { return ThemeManager::curTheme ? ThemeManager::curTheme->templateID() : ""; }
    // Table indices count from 0 and ids from 1: index 16 is CM_17.
    static std::string Id(int index) { return "CM_" + std::to_string(index + 1); }

    std::unique_ptr<Rulo::ThemeConfig> config;
};

}  // namespace

TEST_F(Themes, TableHoldsSeventeenThemesWhoseSixteenColourColumnsAllParse) {
    StaticTheme& table = StaticTheme::instance();
    ASSERT_EQ(table.Count(), 17);
    EXPECT_EQ(table.allID().front(), "CM_1");
    EXPECT_EQ(table.allID().back(), "CM_17");
    // These strings are lookup keys, so each must match the table's spelling letter for letter,
    // lockLowerShdowColor included.
    const std::vector<std::string> colourColumns = {
        "bgColor", "nextColor", "nextTextColor", "nextHintColor", "tileShadowColor", "tileColor",
        "numberColor", "numberShadowColor", "numberBgColor", "lockLowerShdowColor", "lockOutlineColor",
        "lockLineColor", "lockUpperShadowColor", "lockBgColor", "lockTextColor", "bombTextColor"};
    // The capture opens before the loop so that a lookup or parse that logs an error or warning
    // fails the test even when the value it returns looks right.
    Engine::Debug::ScopedCapture log;
    for (const std::string& id : table.allID()) {
        Rulo::ModelTheme* model = StaticTheme::GetModel(id);
        ASSERT_NE(model, nullptr) << id;
        for (const std::string& column : colourColumns) {
            const std::string text = model->GetStr(column);
            EXPECT_EQ(text.size(), 6u) << id << " " << column;
            // Six digits leave no room for alpha, so the parser has to fill it in as fully opaque.
            EXPECT_EQ(QvTool::ColorTools::GetColor(text).a, 1.0f) << id << " " << column;
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);

    // Spot checks at the corners and in the sprite column.
    EXPECT_EQ(StaticTheme::GetModel("CM_1")->BgColor(), "f8de6d");
    EXPECT_EQ(StaticTheme::GetModel("CM_9")->NumberColor(), "337c3a");
    EXPECT_EQ(StaticTheme::GetModel("CM_15")->LockTextColor(), "ff00ff");
    EXPECT_EQ(StaticTheme::GetModel("CM_17")->BombTextColor(), "ffffff");
    // The sprite names cannot be derived from the index, since some themes share one: CM_6 and
    // CM_7 use CM_5_Bomb, CM_8 uses CM_4_Bomb and CM_16 uses CM_14_Bomb.
    const std::vector<std::string> bombs = {"CM_1_Bomb", "CM_2_Bomb", "CM_3_Bomb", "CM_4_Bomb", "CM_5_Bomb",
                                            "CM_5_Bomb", "CM_5_Bomb", "CM_4_Bomb", "CM_9_Bomb", "CM_10_Bomb",
                                            "CM_11_Bomb", "CM_12_Bomb", "CM_13_Bomb", "CM_14_Bomb", "CM_15_Bomb",
                                            "CM_14_Bomb", "CM_17_Bomb"};
    for (int i = 0; i < 17; ++i) EXPECT_EQ(StaticTheme::GetModel(Id(i))->BombBgColor(), bombs[i]) << Id(i);
    // An id outside the table gives null, so code that takes ids from elsewhere has to test the
    // result.
    EXPECT_EQ(StaticTheme::GetModel("CM_18"), nullptr);
}

TEST_F(Themes, ManagerPicksAThemeWhenItIsSetUpAndTellsTheListeners) {
    int changes = 0;
    // Added before the manager exists, so the single change counted below is the pick made during
    // activation.
    ThemeManager::onThemeChange.Add([&changes] { ++changes; });
    EXPECT_EQ(ThemeManager::curTheme, nullptr);
    ThemeManager* manager = MakeManager();
    EXPECT_TRUE(manager->isInitTheme);
    ASSERT_GE(manager->curIndex, 0);
    EXPECT_EQ(CurrentId(), Id(manager->curIndex));
    EXPECT_EQ(ThemeManager::CurInfo.name, CurrentId());
    EXPECT_EQ(changes, 1);
    manager->ReLoadTheme();
    EXPECT_EQ(changes, 1);
}

TEST_F(Themes, RefreshThemeSkipsTheRunsFirstCallThenNeverRepeatsTheLastRandomPick) {
    ThemeManager* manager = MakeManager();
    const std::string first = CurrentId();
    // The run's first call only clears isFirstGame, which lets the first game keep the theme
    // picked at set-up.
    ThemeManager::RefreshTheme();
    EXPECT_EQ(CurrentId(), first);
    EXPECT_FALSE(ThemeManager::isFirstGame);
    // Forty rounds make a repeat likely to show: if an even draw from 17 could repeat, only about
    // 9% of runs would get through without one.
    for (int i = 0; i < 40; ++i) {
        const int before = manager->curIndex;
        ThemeManager::RefreshTheme();
        EXPECT_NE(manager->curIndex, before);
        EXPECT_EQ(CurrentId(), Id(manager->curIndex));
    }
}

TEST_F(Themes, RefreshByIndexLeavesThePickAloneAndRefusesAnIndexOutsideTheTable) {
    ThemeManager* manager = MakeManager();
    const int pick = manager->curIndex;
    // Refresh shows a theme without recording it in curIndex. That is why TestTheme can bring the
    // original pick back afterwards.
    manager->Refresh(16);
    EXPECT_EQ(CurrentId(), "CM_17");
    EXPECT_EQ(manager->curIndex, pick);
    manager->TestTheme();
    EXPECT_EQ(CurrentId(), Id(pick));

    Engine::Debug::ScopedCapture log;
    // Both values lie just outside the valid range 0 to 16. Each logs one error and leaves the
    // current theme standing, which makes the two errors counted below.
    for (const int bad : {-1, 17}) {
        manager->Refresh(bad);
        EXPECT_EQ(CurrentId(), Id(pick));
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

TEST_F(Themes, AThemeMissingFromTheConfigStillChangesWithAnEmptyRecord) {
    config->tableTheme.Rows->erase(config->tableTheme.Rows->begin());  // CM_1
    ThemeManager* manager = MakeManager();
    // Opened after the manager is made, because its random pick may itself be CM_1 and log the
    // same error; what is captured here comes from Refresh(0).
    Engine::Debug::ScopedCapture log;
    manager->Refresh(0);
    EXPECT_EQ(CurrentId(), "CM_1");
    // Colours come from the static table and the record from the config, so the change goes
    // through without a row. CurInfo is emptied and does not keep the previous theme's record.
    EXPECT_EQ(ThemeManager::CurInfo.name, "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Don't find CM_1"));
}

TEST_F(Themes, StepScheduleMovesAtStepsFourSevenTenOncePerEntry) {
    struct Case {
        std::vector<int> sort;
        int updateStep;
        std::vector<std::string> atSteps;  // theme after each of the steps 1..12
    };
    // With updateStep 3 the changes fall on steps 4, 7 and 10. Step 4 takes the first entry, 5,
    // which is CM_6; step 7 takes 9, which is CM_10; step 10 takes a third entry if there is one,
    // so 0 gives CM_1. With two entries the list has run out and CM_10 stays. An updateStep of 0
    // or below never leaves the opening CM_3.
    const Case cases[] = {
        {{5, 9}, 3, {"CM_3", "CM_3", "CM_3", "CM_6", "CM_6", "CM_6", "CM_10", "CM_10", "CM_10", "CM_10", "CM_10", "CM_10"}},
        {{5, 9, 0}, 3, {"CM_3", "CM_3", "CM_3", "CM_6", "CM_6", "CM_6", "CM_10", "CM_10", "CM_10", "CM_1", "CM_1", "CM_1"}},
        {{5, 9}, 0, std::vector<std::string>(12, "CM_3")},
        {{5, 9}, -2, std::vector<std::string>(12, "CM_3")},
    };
    for (const Case& c : cases) {
        // The trace number tells the cases apart: 32, 33, 2 and -18.
        SCOPED_TRACE(c.updateStep * 10 + static_cast<int>(c.sort.size()));
        MakeManager();
        auto* schedule = Engine::SceneObject::Create("Schedule")->AddComponent<Rulo::ThemeLevelStepRefresh>();
        schedule->themeIndexSort = c.sort;
        schedule->updateStep = c.updateStep;
        // Both fields must be set before this frame. Start replaces the manager's random pick with
        // CM_3, which gives each case the same opening.
        Frames(1);  // Start
        EXPECT_EQ(CurrentId(), "CM_3");
        for (int step = 1; step <= 12; ++step) {
            Rulo::ThemeLevelStepRefresh::eventOnLevelStep.Invoke(step);
            EXPECT_EQ(CurrentId(), c.atSteps[static_cast<std::size_t>(step - 1)]) << "step " << step;
        }
        // A schedule left alive would answer the next case's step events too, so the scene goes
        // before the next manager is built.
        Engine::SceneManager::DestroyAllScenes();
        ThemeManager::ResetRun();
    }
}

TEST_F(Themes, GraphicRecoloursAtOnceOrAfterItsDelayWithAFade) {
    ThemeManager* manager = MakeManager();
    // Fixes the starting colour, since the manager's own pick is random.
    manager->Refresh(0);
    Engine::SceneObject* object = Engine::SceneObject::Create("Bg");
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    auto* themed = object->AddComponent<Rulo::ThemeGraphic>();
    themed->themeStruct = {image, "bgColor"};
    object->SetActive(true);
    const Engine::Color cm1 = QvTool::ColorTools::GetColor("f8de6d");
    EXPECT_EQ(image->color(), cm1);

    themed->lerpEffect = true;
    themed->lerpDelay = 0.5f;
    themed->lerpTime = 0.3f;
    manager->Refresh(12);  // CM_13, bgColor 656567
    const Engine::Color cm13 = QvTool::ColorTools::GetColor("656567");
    Frames(29);  // 0.483 s: still waiting
    EXPECT_EQ(image->color(), cm1);
    Frames(1);   // 0.5 s: the fade starts from the present colour
    EXPECT_EQ(image->color(), cm1);
    Frames(9);   // 0.15 s into the fade: half way
    // Red falls from 0.973 to 0.396, so half way is about 0.684. Over 18 frames a linear fade
    // moves it by 0.032 a frame; the tolerance of 0.02 is less than that, so a fade running one
    // frame early or late fails.
    EXPECT_NEAR(image->color().r, (cm1.r + cm13.r) / 2.0f, 0.02f);
    Frames(9);
    // Compared exactly: the fade has to finish on the target colour itself, not merely near it.
    EXPECT_EQ(image->color(), cm13);
}

TEST_F(Themes, ANewerChangeTakesOverAFadeStillRunning) {
    ThemeManager* manager = MakeManager();
    manager->Refresh(0);
    Engine::SceneObject* object = Engine::SceneObject::Create("Bg");
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    auto* themed = object->AddComponent<Rulo::ThemeGraphic>();
    themed->themeStruct = {image, "bgColor"};
    themed->lerpEffect = true;
    object->SetActive(true);
    Frames(30);
    // A long fade, overtaken by a short one that ends first: the long one must not write on.
    themed->lerpTime = 2.0f;
    manager->Refresh(12);
    Frames(10);
    themed->lerpTime = 0.1f;
    manager->Refresh(1);
    // At 60 frames a second this is 2.5 s, longer than the 2 s fade. If the long fade were still
    // writing, the image would end on CM_13's 656567 and not on CM_2's f4f4d4.
    Frames(150);
    EXPECT_EQ(image->color(), QvTool::ColorTools::GetColor("f4f4d4"));
}

TEST_F(Themes, ParticlesTakeTheirStartColourAndAMissingThemeIsLogged) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Fx");
    object->SetActive(false);
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    auto* themed = object->AddComponent<Rulo::ThemeParticle>();
    themed->themeStructs = {{particles, "nextHintColor"}};
    {
        // No manager, so no theme: logged, transparent black.
        Engine::Debug::ScopedCapture log;
        // Waking without a theme is a plain log entry and not an error, so a themed object may be
        // activated before the manager exists.
        object->SetActive(true);
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Model is null"));
        EXPECT_EQ(particles->main.startColor, Engine::Color::clear());
    }
    // Refresh(2) settles on CM_3 whatever the manager picked. The particle system is already
    // awake, so it gets this colour through the change notice.
    MakeManager()->Refresh(2);
    EXPECT_EQ(particles->main.startColor, QvTool::ColorTools::GetColor("fff4d6"));
}

TEST_F(Themes, RefreshActionWaitsItsDelayThenAsksForANewTheme) {
    ThemeManager* manager = MakeManager();
    // Without this the action's request would be the run's first call, which is skipped, and the
    // index would not change.
    ThemeManager::isFirstGame = false;
    QvFsm* host = InactiveHost("Host", {"Idle", "Refresh"});
    auto& action = State(host, "Refresh").AddAction<Rulo::ThemeRefresh>();
    action.delay = 0.5f;
    host->sceneObject()->SetActive(true);
    Frames(1);
    const int before = manager->curIndex;
    host->SetState("Refresh");
    // Twenty frames are 0.33 s, short of the 0.5 s delay; twenty more reach 0.67 s, past it.
    Frames(20);
    EXPECT_FALSE(action.finished);
    EXPECT_EQ(manager->curIndex, before);
    Frames(20);
    EXPECT_TRUE(action.finished);
    EXPECT_NE(manager->curIndex, before);
}

TEST_F(Themes, ConfigAssetsLoadFromTheirFiles) {
    // Points the loader at a small folder belonging to this test, so the expectations below
    // describe those files and not the game's own assets.
    Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/Script/Theme/Assets");
    Engine::Debug::ScopedCapture log;
    auto* themes = Engine::Resources::Load<Rulo::ThemeConfig>("ThemeConfig");
    auto* pairs = Engine::Resources::Load<Rulo::ColorConfig>("ColorConfig");
    ASSERT_NE(themes, nullptr);
    ASSERT_NE(pairs, nullptr);
    EXPECT_TRUE(themes->HasInfo("CM_2"));
    EXPECT_FALSE(themes->HasInfo("CM_3"));
    EXPECT_EQ(pairs->tableColorUnit.Count(), 1);
    // The table has a single row, so the random choice has one possible result and can be compared
    // exactly.
    EXPECT_EQ(pairs->GetRandomColorUnit().colorEnd, Engine::Color(0, 0, 1, 0.5f));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    Engine::Resources::SetAssetsFolder("");
}
