#pragma once
// PuzzlePanelBase: the root of the puzzle panel family (PuzzlePanel1.h, PuzzlePanel2.h,
// PuzzlePanel4.h, PuzzlePanel_Ext.h): a screen that plays a list of grid levels, usually inside a
// popup window of the popup stack, with optional restart / skip / next / previous buttons, a help
// button, a level-complete effect and sounds.
//
// This class holds what does not depend on the level type: the editor fields, the input gate
// (inputState), the finish flow (DoFinished, HidePanel), the sounds and the start hook that binds
// the buttons and the window's hide callback. Missing optional parts (the effect, the help button,
// any button parent, the popup manager) are skipped; the popup operations log "instance is null"
// themselves when there is no manager.
//
// Logging: the static IsLog() is on whenever the named parameter "PuzzleFinishPanelLog" is not 0
// (so also when it is missing). Main thread only.

#include <functional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvSystem/Puzzle/Input/PuzzleInputType.h"
#include "QvTools/Pool/ComponentPool.h"
#include "QvTools/Sound/Core/SoundReference.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace Engine {
class GridLayoutGroup;
}  // namespace Engine

namespace QvTool {
class CursorCtrl;
class UIPopupWindowPanel;
}  // namespace QvTool

namespace QvPuzzle {

class FinishPuzzle;
class OnClickPuzzleHelp;

class PuzzlePanelBase : public Engine::Behaviour {
    ENGINE_TYPE(PuzzlePanelBase, "QvPuzzle.PuzzlePanelBase", Engine::Behaviour)
public:
    // SECTION editor fields
    /// The input layer switched on while the panel is enabled.
    PuzzleInputType inputType = PuzzleInputType::Puzzle;
    /// Seconds after which the level-complete effect closes itself.
    float autoCloseDelay = 5.0f;
    /// The level-complete effect: a child of the panel, or a template shown next to it.
    Engine::Ref<FinishPuzzle> efFinish;
    Engine::Ref<OnClickPuzzleHelp> scriptBtnHelp;
    Engine::Ref<Engine::SceneObject> templateHelpContent;
    /// Replaces templateHelpContent on platforms other than phones when set.
    Engine::Ref<Engine::SceneObject> templateHelpContentOverridePC;
    /// Parents of the restart, skip, next-level and previous-level buttons; each may be absent.
    Engine::Ref<Engine::SceneObject> goRestart;
    Engine::Ref<Engine::SceneObject> goSkip;
    Engine::Ref<Engine::SceneObject> goNextLevel;
    Engine::Ref<Engine::SceneObject> goPreLevel;
    /// The panel lives in a popup window of the popup stack.
    bool isPopupPanel = true;
    /// A show-animation state given to the window when the panel starts (empty: none).
    std::string animNameShowAfterFirst;
    /// A one-shot hide-animation state given to the window when the level set is finished.
    std::string animNameFinish;
    std::string soundOpen;
    float soundOpenDelay = 0.0f;
    std::string soundClose;
    float soundCloseDelay = 0.0f;
    bool dontPlayCloseOnFinished = false;
    std::string soundOnFinish;
    float soundOnFinishDelay = 0.0f;
    QvTool::SoundReference soundPointerDown;
    QvTool::SoundReference soundPointerUp;
    /// Kept for scenes; nothing reads it.
    Engine::Vector3 selectOffset = Engine::Vector3::zero();

    // SECTION run-time state
    /// Run when the finish effect reports it is shown (or at once without an effect).
    std::function<void()> onComplete;
    /// The level set is finished; cleared on every level load and when the panel is enabled.
    bool doFinished = false;
    /// Run when the panel's window begins to hide; the level entry button sets it.
    std::function<void()> onClosePanel;
    /// Given the index of the next level, or the level count at the end.
    std::function<void(int)> onLevelDone;

    // SECTION derived values
    /// Always false in this system: every gamepad-only branch stays idle.
    static bool IsGamepad() { return false; }
    static bool IsMobilesPlatform();
    /// The cursor driver; nullptr without one (never searches or logs).
    static QvTool::CursorCtrl* CursorCtrl();
    bool HasSoundOpen() const { return !soundOpen.empty(); }
    bool HasSoundClose() const { return !soundClose.empty(); }
    bool HasSoundFinish() const { return !soundOnFinish.empty(); }
    /// The help content: the desktop override off phones when it is set, else templateHelpContent.
    Engine::SceneObject* goPrbHelpContent() const;
    /// A popup panel: its window is among the popup stack's closing ones. Otherwise: its object is
    /// inactive in the hierarchy.
    bool IsCloseing() const;
    /// False while doFinished, while the help window shows, or while IsCloseing(); else true.
    bool inputState() const;
    /// "PuzzleFinishPanelLog" is not 0 (a missing parameter reads -1, so it is on).
    static bool IsLog();

    // SECTION sounds
    /// Plays `name` in the sound manager's default group at ExternalSoundVolume x `vol`, flat, with
    /// no play time or fades. Nothing without a manager or clip.
    static void PlaySound(const std::string& name, float vol);
    /// Nothing for an empty name; at once for a delay of 0 or less, else after `delay` seconds of
    /// real time (the pending play is not cancelled by anything).
    virtual void PlaySound(float delay, const std::string& sName, float volPercent);
    /// The same for a sound reference, played at factor 1.
    virtual void PlaySound(float delay, const QvTool::SoundReference& sf);
    virtual void PlayOpenSound();
    virtual void PlayFinishSound();
    /// Not while dontPlayCloseOnFinished and doFinished are both set.
    virtual void PlayCloseSound();
    /// The sound named by the parameter "soundDiable_Puzzle", at factor 1.
    void PlayDisableSound();
    void PlayPointerDownSound();
    void PlayPointerUpSound();
    virtual float volumePercentOnOpen() const { return 1.0f; }
    virtual float volumePercentOnClose() const { return 1.0f; }
    virtual float volumePercentOnFinish() const { return 1.0f; }
    virtual float volumePercentOnDown() const { return 1.0f; }
    virtual float volumePercentOnUp() const { return 1.0f; }

    // SECTION flow
    /// The level set is complete: unless the window is already closing, shows the finish state
    /// (close button and level buttons hidden, help closed, doFinished set, finish sound), then the
    /// effect, whose "done" runs onComplete; without an effect onComplete runs at once and the
    /// panel hides.
    virtual void DoFinished();
    /// A popup panel hides the popup stack's current window; any other panel does nothing.
    virtual void HidePanel();
    /// -1 here; the level panels give the current level's index.
    virtual int GetCurLevelIndex() const { return -1; }
    /// Empty here.
    virtual void OnRestart() {}
    /// DoFinished().
    virtual void OnSkip() { DoFinished(); }
    virtual void OnNextLevel() {}
    virtual void OnPreLevel() {}

    // SECTION selection helpers
    /// For an interface rectangle: half the vector from its world position to its world
    /// bottom-right corner; zero for anything else or nullptr.
    virtual Engine::Vector3 CalcRtSelectPos(const Engine::Component* t) const;
    /// Nothing on phones or without a cursor driver. A time of 0 or less places the cursor at `pos`
    /// at once; otherwise it glides there from where it is over `time` seconds of the toolkit clock
    /// (a counter bound to the panel, beside any other of its counters).
    void MoveCursor(Engine::Vector2 pos, float time);
    /// Shows the current cursor skin when a cursor manager exists.
    void ShowCursor();
    /// Empty: a game panel may move its selection marker here.
    virtual void OnSelectItemWithGamePad(Engine::Component*, bool) {}
    /// Sets `grid` to a fixed column count of `colume`; logs "Grid is null!" for nullptr.
    static void SetGridLayout(Engine::GridLayoutGroup* grid, int colume);
    /// When the panel's object is active in the scene, selects the pool's centre item and returns
    /// it; nullptr when the panel is inactive or the pool gives none.
    template <class T>
    T* DoCenterSelection(QvTool::ComponentPool<T>& pool);
    /// The same with the pool's item nearest to the pointer position (the cursor driver moves the
    /// pointer), taken as a point with z 0.
    template <class T>
    T* DoRecentSelection(QvTool::ComponentPool<T>& pool);

    static void Reflect(Engine::Reflector<PuzzlePanelBase>& r);

protected:
    /// Gives a popup window its show animation and the hide callback (onClosePanel, then
    /// OnWindwowDoClose), hands the help button its content, binds the buttons, then OnStart().
    void Start() override;
    /// Binds the first button under `goParent` (inactive ones included) to `action`; a parent
    /// without a button logs "<panel name> - 设定了按钮，但并没有找到Button组件 ". Nothing for nullptr.
    virtual void LoginButtonEvent(Engine::SceneObject* goParent, std::function<void()> action);
    virtual void OnStart() {}
    /// Runs when the panel's window begins to hide, after onClosePanel.
    virtual void OnWindwowDoClose() {}

    /// The help popup shows (PuzzleHelpPanel::IsShowing).
    static bool IsHelpShowing();
    /// The help button exists and its TryClickHelp() opened the help window.
    bool TryClickHelp();

    /// The popup window holding the panel: the one on its object or the nearest parent's.
    QvTool::UIPopupWindowPanel* Window() const;

private:
    static Engine::Vector3 PointerWorldPosition();
};

template <class T>
T* PuzzlePanelBase::DoCenterSelection(QvTool::ComponentPool<T>& pool) {
    if (!sceneObject()->activeInHierarchy()) return nullptr;
    T* item = pool.GetCenterItem();
    if (item) QvTool::QvExtension::SetToSelection(item->sceneObject());
    return item;
}

template <class T>
T* PuzzlePanelBase::DoRecentSelection(QvTool::ComponentPool<T>& pool) {
    if (!sceneObject()->activeInHierarchy()) return nullptr;
    T* item = pool.GetRecentItem(PointerWorldPosition());
    if (item) QvTool::QvExtension::SetToSelection(item->sceneObject());
    return item;
}

}  // namespace QvPuzzle
