#pragma once
// UIMainMenuPanel: the main menu. When it starts it builds the board of its endless level behind
// itself (the saved game's board when there is one, then goRestart shows), and it switches the
// screen between the menu view and the in-game view (IsGameing). It starts, continues and restarts
// endless games on the board, toggles bomb mode, and receives the end of every game (OnFailed).
//
// End of a game: the menu view returns and the menu's graph enters "OnFailed" with a continuation
// that forgets the saved game and asks for a save (at once without a graph or that state). The
// continuation forgets nothing when another game was loaded meanwhile: that game's board and queue
// are its own.
//
// From its set-up until it is destroyed it tells ColorConfigManager the largest number of its level.
//
// Fields: "defaultEndlessLevel", "ruloCtrl" (the board; RuloCtrl::instance() when unset),
// "goGameing", "goMenu", "goRestart", "fsmCtrl", "eventOnMenu", "eventOnGaming". Bindable:
// "OnClickPlay", "OnClickContinue", "OnClickRepaly", "DoRestart", "OnClickBomb", "ShowMenu".
// Main thread only.

#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

class UIMainMenuPanel : public QvTool::Singleton<UIMainMenuPanel> {
    ENGINE_TYPE(UIMainMenuPanel, "Rulo.UIMainMenuPanel", QvTool::Singleton<UIMainMenuPanel>)
public:
    Engine::Ref<SObj_RuloLevel> defaultEndlessLevel;
    Engine::Ref<RuloCtrl> ruloCtrl;
    Engine::Ref<Engine::SceneObject> goGameing;
    Engine::Ref<Engine::SceneObject> goMenu;
    Engine::Ref<Engine::SceneObject> goRestart;
    Engine::Ref<QvTool::Fsm::QvFsm> fsmCtrl;
    Engine::EventList<> eventOnMenu;
    Engine::EventList<> eventOnGaming;

    bool mGameing = false;

    /// The board: ruloCtrl, else the board enabled last.
    RuloCtrl* Ctrl() const;
    bool IsGameing() const { return mGameing; }
    /// A change raises eventOnGaming or eventOnMenu and swaps the views; back on the menu goRestart
    /// shows while a game is kept (not lost). The board's input flag follows every call.
    void IsGameing(bool value);
    /// The endless level has a saved game.
    bool HasSavedGame() const;

    void OnClickPlay();
    void OnClickContinue();
    void CheckLoadGame();
    /// Restarts when the board takes input or the menu shows no game; else nothing.
    void OnClickRepaly();
    /// OnClickRepaly's test.
    bool CanRestart() const;
    void DoRestart();
    void OnClickBomb();
    void DoUseBomb();
    void DoSignPanel();
    void ShowMenu() { IsGameing(false); }
    /// Plugs the level's largest number into ColorConfigManager.
    void Init() override;
    /// The failed continuation of every endless game.
    void OnFailed();

    static void Reflect(Engine::Reflector<UIMainMenuPanel>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// The continuation of a game's end, for board game `gameNumber`.
    void ForgetGame(int gameNumber);
};

}  // namespace Rulo
