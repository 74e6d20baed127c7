#pragma once
// GameManager: the app root. When it is set up it loads the puzzle input once per run and shows
// exactly one of its two roots: the tutorial root while the tutorial is unfinished and "OpenGuide"
// is on, else the main root. It is the only place that writes the player's data to storage: when
// the application loses focus or quits (DoSave).
//
// Saving. Code that changed the save record and wants it kept sets NeedSave (the board and the
// tutorial raise RuloCtrl::onNeedSave, which sets it). NeedSave is cleared only when the write
// succeeded; a failed write keeps it, so the next focus loss or the quit tries again.
//
// Hooks it plugs in when it is set up, and takes out when destroyed: RuloCtrl::onNeedSave ->
// NeedSave, RuloCtrl::canShowReward (a rewarded video is loaded), CanShowBanner::isGuideFinish and
// GuideCtrl::onGuideDone (-> DelayShowMain), and the step count of the save record into
// ThemeLevelStepRefresh::eventOnLevelStep.
//
// Fields: "goMain", "goGuide", "delayGuideHide"; bindable "DelayShowMain". Main thread only.

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace Rulo {

class GameManager : public QvTool::Singleton<GameManager> {
    ENGINE_TYPE(GameManager, "Rulo.GameManager", QvTool::Singleton<GameManager>)
public:
    Engine::Ref<Engine::SceneObject> goMain;
    Engine::Ref<Engine::SceneObject> goGuide;
    /// Frames between showing the main root and hiding the tutorial root.
    int delayGuideHide = 15;

    /// A save has been asked for and not yet written.
    static inline bool NeedSave = false;
    /// The puzzle input maps were loaded in this run.
    static inline bool isLoad = false;

    /// The main menu shows a game.
    static bool isGameing();
    /// The named integer "OpenGuide" is not 0 (missing reads -1: open).
    static bool guideIsOpen();
    /// A rewarded video can be shown now (the advertising glue has one loaded).
    static bool CanShowReward();

    void Init() override;
    static void Load();
    /// The main root when the tutorial is finished or closed, else the tutorial root.
    void RefreshState();
    /// The end of the tutorial: the main root at once, the tutorial root hidden delayGuideHide
    /// frames later.
    void DelayShowMain();
    /// In an endless game on the menu's board: the board text into the save record, and NeedSave.
    static void SaveLevelInfo();
    /// Without a main menu (the tutorial runs) every record is written at once; in a game the
    /// board text is stored first; then, when NeedSave is set, every record is written.
    void DoSave();

    static void Reflect(Engine::Reflector<GameManager>& r);

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void PlugHooks();
    void UnplugHooks();

    Engine::EventToken m_needSaveToken = 0;
    Engine::EventToken m_stepToken = 0;
};

}  // namespace Rulo
