#pragma once
// The fixture of the level entry button, finish effect and help tests: the puzzle input fixture
// plus a popup manager, the grid test types, the assets under tests/QvSystem/Puzzle/Assets (the
// finish effect template and its graph), the error and info lines logged during the test, and the
// statics of the finish effect, the help popup and the sound manager at start.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/LogLines.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Application.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "GridTestTypes.h"
#include "Input/PuzzleInputFixture.h"
#include "QvSystem/Puzzle/Finished/FinishPuzzle.h"
#include "QvSystem/Puzzle/Help/PuzzleHelpPanel.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Popup/UIPopupWindowPanel.h"
#include "QvTools/Sound/Core/SoundManager.h"

class TapOpenPanelTest : public PuzzleInputFixture, protected LogLines {
protected:
    void SetUp() override {
        PuzzleInputFixture::SetUp();
        QvPuzzleTest::RegisterGridTestTypes();
        ResetStatics();
        Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/QvSystem/Puzzle/Assets");
        Listen();
    }
    void TearDown() override {
        StopListening();
        PuzzleInputFixture::TearDown();
        Engine::Canvas::Reset();
        ResetStatics();
        Engine::Resources::SetAssetsFolder("");
        if (!m_prefsDir.empty()) {
            Engine::PlayerPrefs::Reset();
            std::filesystem::remove_all(m_prefsDir);
        }
    }

    static void ResetStatics() {
        QvTool::UIPopupWindowCtrl::SetExternalCtrlClose(false, nullptr);
        QvPuzzle::FinishPuzzle::Reset();
        QvPuzzle::PuzzleHelpPanel::Reset();
        QvTool::SoundManager::Reset();
    }

    /// A popup manager on "Popups" with its shared background and close button, awake.
    QvTool::UIPopupWindowCtrl* MakeStack() {
        popups = Engine::SceneObject::Create("Popups");
        popups->SetActive(false);
        auto* ctrl = popups->AddComponent<QvTool::UIPopupWindowCtrl>();
        Engine::SceneObject* bg = Engine::SceneObject::Create("Bg");
        bg->transform()->SetParent(popups->transform());
        bg->AddComponent<Engine::Image>();
        bg->SetActive(false);
        Engine::SceneObject* close = Engine::SceneObject::Create("Close");
        close->transform()->SetParent(popups->transform());
        close->AddComponent<Engine::Image>();
        ctrl->background = bg;
        ctrl->btnClose = close;
        popups->SetActive(true);
        return ctrl;
    }

    /// An inactive window template `name` (a window that hides at once) with a T on its root.
    template <class T>
    static T* WindowTemplate(const std::string& name) {
        Engine::SceneObject* tmpl = Engine::SceneObject::Create(name);
        tmpl->SetActive(false);
        tmpl->AddComponent<QvTool::UIPopupWindowPanel>();
        return tmpl->AddComponent<T>();
    }

    /// A sound manager (its music source made), with the preference store in a temp folder.
    QvTool::SoundManager* MakeSoundManager() {
        static int serial = 0;
        m_prefsDir = std::filesystem::temp_directory_path() /
                     ("rulo-entry-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(m_prefsDir);
        Engine::PlayerPrefs::Open((m_prefsDir / "prefs.sqlite3").string());
        return Engine::SceneObject::Create("SoundManager")->AddComponent<QvTool::SoundManager>();
    }

    /// The names of the popup stack's open windows, bottom first.
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        if (auto* ctrl = QvTool::UIPopupWindowCtrl::instance())
            for (const auto& window : ctrl->openWindows()) names.push_back(window->sceneObject()->name);
        return names;
    }

    /// Whether an error line containing `part` was logged.
    bool Logged(const std::string& part) const {
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    Engine::SceneObject* popups = nullptr;

private:
    std::filesystem::path m_prefsDir;
};
