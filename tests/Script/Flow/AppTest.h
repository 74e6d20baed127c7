#pragma once
// The fixture of the app tests: the board fixture plus the app around it, each piece made on demand.
//
//   MakeApp    the app root (GameManager) with an inactive main and tutorial root
//   MakeMenu   the main menu over a board and an endless level named "EndlessTest" (3 x 3 unless
//              given), with its two views and restart element; started by one frame
//   MakeAds    the advertising glue on the stand-in SDK, on game time, its first video loaded
//   MakePopups the popup manager
// Dates: the local clock reads kToday (noon) until a test moves `now`. Every test starts with no
// save requested and the run's input not loaded.

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Services/AdSdk.h"
#include "QvTools/LocalData/LocalDateTime.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "Script/AD/AdManager.h"
#include "Script/Flow/GameManager.h"
#include "Script/GamePlay/RuloCtrlTest.h"
#include "Script/UIPanel/UIMainMenuPanel.h"

class AppTest : public RuloCtrlTest {
protected:
    using Menu = Rulo::UIMainMenuPanel;
    using App = Rulo::GameManager;

    void SetUp() override {
        RuloCtrlTest::SetUp();
        App::NeedSave = false;
        App::isLoad = false;
        now = QvTool::LocalDateTime::FromParts(2026, 3, 14, 12);
        QvTool::LocalDateTime::clock = [this] { return now; };
        Engine::AdSdk::Reset();
        QvSystem::AdManager::ResetRun();
    }
    void TearDown() override {
        Engine::SceneManager::DestroyAllScenes();
        Engine::AdSdk::Reset();
        QvSystem::AdManager::ResetRun();
        QvTool::LocalDateTime::clock = nullptr;
        App::NeedSave = false;
        RuloCtrlTest::TearDown();
    }

    /// "OpenGuide" set to `value`, or absent for a negative one; the asset is read afresh.
    void SetOpenGuide(int value) {
        std::string ints = R"([{"name": "RuloCtrlLog", "value": 0})";
        if (value >= 0) ints += R"(, {"name": "OpenGuide", "value": )" + std::to_string(value) + "}";
        assets.Write("Resources/GlobalParams.asset.json",
                     R"({"type": "QvTool.GlobalParams", "intParams": )" + ints + R"(],
                         "stringParams": [{"name": "soundDiable_Puzzle", "value": "disabled"}]})");
        Engine::Resources::UnloadAll();
    }

    App* MakeApp() {
        Engine::SceneObject* root = Engine::SceneObject::Create("App");
        root->SetActive(false);
        App* app = root->AddComponent<App>();
        app->goMain = Engine::SceneObject::Create("Main");
        app->goGuide = Engine::SceneObject::Create("Guide");
        app->goMain->SetActive(false);
        app->goGuide->SetActive(false);
        root->SetActive(true);
        return app;
    }

    Menu* MakeMenu(const Rows& rows = {". . .", ". . .", ". . ."}) {
        board = MakeBoard();
        level = MakeLevel(rows);
        level->name = "EndlessTest";
        level->genernalNumsOnStart = true;
        Engine::SceneObject* object = Engine::SceneObject::Create("Menu");
        object->SetActive(false);
        Menu* menu = object->AddComponent<Menu>();
        menu->defaultEndlessLevel = level;
        menu->ruloCtrl = board;
        menu->goGameing = Engine::SceneObject::Create("Gameing");
        menu->goMenu = Engine::SceneObject::Create("MenuView");
        menu->goRestart = Engine::SceneObject::Create("Restart");
        menu->goGameing->SetActive(false);
        menu->goRestart->SetActive(false);
        object->SetActive(true);
        Frames(1);
        return menu;
    }

    /// The glue on the stand-in SDK; each load answers after `loadMs` of game time.
    QvSystem::AdManager* MakeAds(Engine::AdSdkSettings settings = {}, int loadMs = 100) {
        settings.drivenClock = true;
        settings.initDelayMs = 0;
        settings.rewardLoadMs = loadMs;
        settings.bannerLoadMs = loadMs;
        Engine::AdSdk::SetSettings(settings);
        Engine::SceneObject* object = Engine::SceneObject::Create("Ads");
        object->SetActive(false);
        auto* ads = object->AddComponent<QvSystem::AdManager>();
        object->SetActive(true);
        Run(loadMs / 1000.0 + 0.05);
        return ads;
    }

    QvTool::UIPopupWindowCtrl* MakePopups() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Popups");
        return object->AddComponent<QvTool::UIPopupWindowCtrl>();
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i) Frames(1, 0.01);
    }

    /// The save record as the preference store holds it; empty before the first write.
    static nlohmann::json Stored() {
        const std::string text = Engine::PlayerPrefs::GetString("Rulo.PlayerData");
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
    }

    /// Fills every free cell of the board with 1s and asks for a spawn turn, which finds no cell.
    void FillAndSpawn() {
        for (Rulo::RuloElement* cell : level->realElements)
            if (cell->IsEmpty()) cell->Number(1);
        board->nextNumbers = {1};
        board->CheckFlow();
    }

    QvTool::LocalDateTime now;
    Ctrl* board = nullptr;
    Level* level = nullptr;
};
