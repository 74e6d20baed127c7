#pragma once
// The fixture of the board tests: a board built in code over a level drawn as text (RuloBoards.h).
//
//   Board      a RuloCtrl with templates for cell views (goParent, state overlay with ice and bomb
//              objects), tiles (goParent, marker image), tokens (moving part) and a tip; no graph
//              host unless a test adds one, no animators (the views record the names they play)
//   sounds     a sound manager holding a clip of every sound the board plays by name; Played()
//              counts the plays since the last TakeSounds()
//   params     "soundDiable_Puzzle" is "disabled"
//
// Pointer helpers send the cell views the events the event system sends, for one pointer id.
// Each test starts on a fresh world, input, preference store and save record.

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/LogLines.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "QvSystem/Puzzle/Input/PuzzleInputFixture.h"
#include "QvTools/Fsm/Actions/Callback/DynamicCallback.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmTimerUtils.h"
#include "QvTools/Fsm/Core/Global/FsmGlobalEvents.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/_DynamicCallback.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/LocalData/LocalTools.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "Script/GamePlay/Fsm/FallDownTargets.h"
#include "Script/GamePlay/Fsm/MergeItems.h"
#include "Script/GamePlay/Rules/RuloBoardText.h"
#include "Script/GamePlay/RuloCtrl.h"
#include "Script/GamePlay/RuloStateItem.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

class RuloCtrlTest : public PuzzleInputFixture, protected LogLines {
public:
    using Rows = std::vector<std::string>;
    using Cell = std::pair<int, int>;

protected:
    using Ctrl = Rulo::RuloCtrl;
    using Item = Rulo::RuloItem;
    using Level = Rulo::SObj_RuloLevel;

    static inline const std::vector<std::string> kSounds{
        "start",   "bearEgg",     "recollectEgg", "disabled",     "eliminate01",  "eliminate02", "unlock",
        "explode", "hintShow",    "hintLocate01", "hintLocate02", "hintLocate03", "hintLocate04"};

    void SetUp() override {
        PuzzleInputFixture::SetUp();
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("rulo-board-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(dir);
        Engine::PlayerPrefs::Open((dir / "prefs.sqlite3").string());
        Engine::Application::SetPersistentDataPath(dir.string());
        QvTool::LocalTools::Reset();
        assets.Write("Resources/GlobalParams.asset.json",
                     R"({"type": "QvTool.GlobalParams", "intParams": [{"name": "RuloCtrlLog", "value": 0}],
                         "stringParams": [{"name": "soundDiable_Puzzle", "value": "disabled"}]})");
        ResetStatics();
        MakeSoundManager();
        Listen();
    }
    void TearDown() override {
        StopListening();
        Engine::SceneManager::DestroyAllScenes();
        QvTool::SoundManager::Reset();
        ResetStatics();
        QvTool::LocalTools::Reset();
        PuzzleInputFixture::TearDown();
        Engine::PlayerPrefs::Reset();
        std::filesystem::remove_all(dir);
        Engine::Canvas::Reset();
    }

    /// The level drawn by `rows` (see RuloBoards.h), kept by the fixture.
    Level* MakeLevel(const Rows& rows, bool endless = true) {
        levels.push_back(RuloTest::MakeBoard(rows));
        Level* level = levels.back().get();
        level->isEndless = endless;
        return level;
    }

    /// The board, active, with its templates; no level yet.
    Ctrl* MakeBoard() {
        Engine::SceneObject* root = Engine::SceneObject::Create("Board");
        root->SetActive(false);
        Ctrl* ctrl = root->AddComponent<Ctrl>();
        ctrl->isPopupPanel = false;

        Engine::SceneObject* itemObject = Child(root, "Item");
        Item* item = itemObject->AddComponent<Item>();
        item->goParent = Child(itemObject, "Parent");
        Engine::SceneObject* stateObject = Child(itemObject, "State");
        Rulo::RuloStateItem* state = stateObject->AddComponent<Rulo::RuloStateItem>();
        state->goIce = Child(stateObject, "Ice");
        state->goBomb = Child(stateObject, "Bomb");
        state->goIce->SetActive(false);
        state->goBomb->SetActive(false);
        item->stateInfo = state;
        ctrl->itemPool.item01 = item;

        Engine::SceneObject* tileObject = Child(root, "Tile");
        Rulo::RuloTile* tile = tileObject->AddComponent<Rulo::RuloTile>();
        tile->goParent = Child(tileObject, "Parent");
        tile->imgNextInfo = Child(tileObject, "Marker")->AddComponent<Engine::Image>();
        tile->imgNextInfo->SetEnabled(false);
        ctrl->poolTile.item01 = tile;

        Engine::SceneObject* tokenObject = Child(root, "Token");
        Rulo::RuloTarget* token = tokenObject->AddComponent<Rulo::RuloTarget>();
        token->tAniParent = Child(tokenObject, "Ani")->transform();
        ctrl->poolTarget.item01 = token;

        ctrl->tipScript = Child(root, "Tip")->AddComponent<Rulo::RuloTip>();
        root->SetActive(true);
        return ctrl;
    }

    /// A graph host for the board whose states are `states`, each a sequence ending in a
    /// DynamicCallback; "OnMerge" first runs MergeItems with `distance` (no start delay), "OnFailed"
    /// FallDownTargets with its defaults.
    QvTool::Fsm::QvFsm* AddHost(Ctrl* ctrl, std::initializer_list<const char*> states, float distance = 0.05f) {
        Engine::SceneObject* object = Engine::SceneObject::Create("BoardGraph");
        auto* host = object->AddComponent<QvTool::Fsm::QvFsm>();
        QvTool::Fsm::Fsm& fsm = host->GetFsm();
        fsm.Clear();
        fsm.startState = &fsm.AddState("Idle");
        for (const char* name : states) {
            QvTool::Fsm::FsmState& state = fsm.AddState(name);
            state.isSequence = true;
            if (std::string(name) == "OnMerge") state.AddAction<Rulo::MergeItems>().distance = QvTool::Fsm::FsmFloat(distance);
            if (std::string(name) == "OnFailed") state.AddAction<Rulo::FallDownTargets>();
            state.AddAction<QvTool::Fsm::Actions::DynamicCallback>();
        }
        ctrl->fsmCtrl = host;
        Frames(1);
        return host;
    }

    Item* At(Ctrl* ctrl, Cell cell) { return ctrl->GetItem(cell.first, cell.second); }
    /// How many cells of a level hold a piece.
    static int Pieces(const Level* level) {
        int count = 0;
        for (const Rulo::RuloElement* cell : level->realElements) count += cell->Number() > 0;
        return count;
    }
    static std::vector<std::string> Picture(Ctrl* ctrl) { return RuloTest::Picture(*ctrl->curLevel); }

    // SECTION pointer events of one pointer

    Engine::PointerEventData Pointer(int id = -1, bool dragging = false) {
        Engine::PointerEventData e(nullptr);
        e.pointerId = id;
        e.dragging = dragging;
        return e;
    }
    /// Press on `path[0]`, enter the rest in order, release over `release` (a drop there, then the
    /// drag's end on the start), as the event system sends a drag of pointer `id`.
    void Drag(Ctrl* ctrl, const std::vector<Cell>& path, Cell release, int id = -1) {
        Item* start = At(ctrl, path.front());
        Engine::PointerEventData e = Pointer(id);
        start->OnPointerDown(e);
        e.dragging = true;
        for (std::size_t i = 1; i < path.size(); ++i) At(ctrl, path[i])->OnPointerEnter(e);
        start->OnPointerUp(e);
        At(ctrl, release)->OnDrop(e);
        start->OnEndDrag(e);
    }
    /// Drag along `path` and release on its last cell.
    void Move(Ctrl* ctrl, const std::vector<Cell>& path, int id = -1) { Drag(ctrl, path, path.back(), id); }
    void Click(Ctrl* ctrl, Cell cell) {
        Engine::PointerEventData e = Pointer();
        At(ctrl, cell)->OnPointerClick(e);
    }

    // SECTION sounds

    /// The plays of each sound name since the last TakeSounds.
    std::map<std::string, int> TakeSounds() {
        std::map<std::string, int> plays;
        for (Engine::AudioSource* source : Engine::FindObjectsOfType<Engine::AudioSource>()) {
            if (source->isPlaying() && source->clip) ++plays[source->clip->name];
            source->Stop();
        }
        return plays;
    }

    std::filesystem::path dir;
    AssetFolder assets;
    std::vector<std::unique_ptr<Level>> levels;

private:
    static Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    void MakeSoundManager() {
        Engine::SceneObject* object = Engine::SceneObject::Create("SoundManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<QvTool::SoundManager>();
        for (const std::string& name : kSounds) manager->sounds.emplace_back(Engine::AudioClip::Create(name, 48000, 1, 6000));
        object->SetActive(true);
    }
    static void ResetStatics() {
        Ctrl::lastCtrl.Reset();
        Ctrl::canShowReward = nullptr;
        QvTool::Fsm::FsmGlobalEvents::Reset();
        QvTool::Fsm::_DynamicCallback::Reset();
        QvTool::Fsm::FsmTimerUtils::Reset();
    }
};
