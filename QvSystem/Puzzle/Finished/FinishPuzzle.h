#pragma once
// FinishPuzzle: the level-complete effect a puzzle panel shows when its level set is done. Its own
// state machine `fsm` plays it: "Begin" (play the effect; the graph calls ShowDone when the show is
// over), "WaitForAutoClose" (wait "delayCloseTime" seconds, then call ClosePanel) and "ResetAll";
// the graph's variables "effectTarget" (an FsmSceneObject: the panel) and "delayCloseTime" (float).
//
//     FinishPuzzle::Show(efTemplate, panelObject, [] { /* shown */ }, 5.0f);   // one instance per template
//
// Show waits for the end of two frames, then activates `parent` and enters "Begin". An effect
// without a graph, a "Begin" state or one of the two variables logs the gap and calls ShowDone
// itself, so the flow goes on without the show; its automatic close, when asked for, then runs on
// real time. After ShowDone, the "Puzzle" map's Esc or TapClick in its started phase closes it
// (OnClickContinue); the close hides the panel's window, deactivates `parent` and enters "ResetAll".
// Closing acts only while the effect is shown, so a key close and an automatic close landing in the
// same moment hide one window. Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Routine.h"

namespace Engine {
class InputAction;
}  // namespace Engine

namespace QvTool::Fsm {
class QvFsm;
}  // namespace QvTool::Fsm

namespace QvPuzzle {

class PuzzlePanelBase;

class FinishPuzzle : public Engine::Behaviour {
    ENGINE_TYPE(FinishPuzzle, "QvPuzzle.FinishPuzzle", Engine::Behaviour)
public:
    static constexpr const char* StateBegin = "Begin";
    static constexpr const char* StateWaitForAutoClose = "WaitForAutoClose";
    static constexpr const char* StateResetAll = "ResetAll";
    static constexpr const char* VarEffectTarget = "effectTarget";
    static constexpr const char* VarDelayCloseTime = "delayCloseTime";

    Engine::Ref<QvTool::Fsm::QvFsm> fsm;
    /// The visible root of the effect; inactive while hidden.
    Engine::Ref<Engine::SceneObject> parent;
    /// Hide the popup stack's shared close button when the effect starts.
    bool hideCloseOnBegin = true;
    std::function<void()> onDone;
    /// Seconds after ShowDone before the effect closes itself; 0 or less: only a key closes it.
    float delayClose = 0.0f;
    /// The panel whose HidePanel closes the window; none: the popup stack's current window is hidden.
    Engine::Ref<PuzzlePanelBase> panel;
    /// Set by ShowDone, cleared by every close and when the effect is enabled.
    bool canClick = false;

    /// Shows the one instance made from `tmpl` next to `panel` (a new one under the panel's parent on
    /// first use or when the stored one was destroyed): drawn last, its "effectTarget" set to
    /// `panel`, then Show(act, delayAutoClose). Returns the instance; nullptr (logged) without a
    /// template.
    static FinishPuzzle* Show(FinishPuzzle* tmpl, Engine::SceneObject* panel, std::function<void()> act,
                              float delayAutoClose);
    /// Shows this effect (see above); a Show while one is pending or shown starts it again.
    void Show(std::function<void()> showDone, float delayAutoClose);
    /// The show is over: clicks close it from now on; a positive delay starts the automatic close.
    void ShowDone();
    /// The automatic close (called by "WaitForAutoClose"); nothing while the effect is not shown.
    void ClosePanel();
    /// The player's close; nothing before ShowDone.
    void OnClickContinue();
    void SetPanel(PuzzlePanelBase* value);
    /// Between Show's activation of `parent` and the close.
    bool IsShowing() const { return m_isShowing; }

    /// The action is in its started phase now or entered it this frame; false for nullptr.
    static bool IsStarted(const Engine::InputAction* action);
    /// Whether the effect's log lines are on ("PuzzleFinishPanelLog" reads anything but 0).
    static bool IsLog();

    /// Forgets every template's instance (tests).
    static void Reset() { dictPanel.clear(); }

    static void Reflect(Engine::Reflector<FinishPuzzle>& r);

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Activates `parent` and enters "Begin" after the end of two frames, unless a later Show or a
    /// close came first (`token` is then stale).
    Engine::Routine BeginAfterTwoFrames(unsigned token);
    /// Enters `state`; false (logged) when the machine or the state is missing.
    bool EnterState(const char* state);
    /// What the show needs of the graph; logs the first gap.
    bool CanPlayGraph();
    void _Close();

    /// Template → the instance made from it.
    static inline std::vector<std::pair<Engine::Ref<FinishPuzzle>, Engine::Ref<FinishPuzzle>>> dictPanel;

    bool m_isShowing = false;
    /// Counts Show and close calls, so a wait started by an earlier one is dropped.
    unsigned m_showToken = 0;
};

}  // namespace QvPuzzle
