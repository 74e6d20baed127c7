/*
 * Shows the finish effect of a puzzle and closes it on a key, a tap or a timer. The static Show
 * finds or creates one instance per template and hands it the target panel; the instance Show then
 * waits two frames and either starts the state graph or goes straight to ShowDone. ShowDone, also
 * reachable by name through reflection, arms the input, starts the auto-close wait and runs the
 * caller's callback. Each show and each close raises m_showToken, so waits begun earlier see a
 * different number and drop out.
 */
#include "QvSystem/Puzzle/Finished/FinishPuzzle.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Routine.h"
#include "QvSystem/Puzzle/Input/PuzzleInput.h"
#include "QvSystem/Puzzle/PuzzlePanelBase.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvPuzzle {

using QvTool::Fsm::FsmSceneObject;

FinishPuzzle* FinishPuzzle::Show(FinishPuzzle* tmpl, Engine::SceneObject* panel, std::function<void()> act,
                                 float delayAutoClose) {
    if (!tmpl) {
        Engine::Debug::LogError("Finished panel - 没有完成面板模板");
        return nullptr;
    }
    std::erase_if(dictPanel, [](const auto& entry) { return !entry.first; });
    auto entry = std::find_if(dictPanel.begin(), dictPanel.end(), [tmpl](const auto& e) { return e.first == tmpl; });
    // When the stored reference yields null, a new instance is created and written into the same
    // entry, so a template does not collect duplicates.
    FinishPuzzle* instance = entry != dictPanel.end() ? entry->second.Get() : nullptr;
    if (!instance) {
        // The effect becomes a sibling of the panel, not its child. Without a panel, AddChild gets
        // a null parent.
        Engine::Transform* under = panel ? panel->transform()->parent() : nullptr;
        instance = QvTool::QvExtension::AddChild(under, tmpl, true, false);
        if (entry != dictPanel.end()) entry->second = instance;
        else dictPanel.emplace_back(tmpl, instance);
    }
    // Repeated on every show, since siblings may have been added after a reused instance was last
    // placed.
    instance->transform()->SetAsLastSibling();
    // The machine builds its graph when it wakes; the target is written into that graph.
    if (!instance->sceneObject()->activeSelf()) instance->sceneObject()->SetActive(true);
    if (instance->fsm) {
        // A missing variable is passed over here; CanPlayGraph reports it once the two frames are
        // over.
        if (auto* target = instance->fsm->GetVariable<FsmSceneObject>(VarEffectTarget))
            target->value.SetValue(Engine::Ref<Engine::SceneObject>(panel));
    }
    instance->Show(std::move(act), delayAutoClose);
    if (IsLog()) Engine::Debug::Log("Finished panel - 显示完成面板");
    return instance;
}

// Clearing both flags makes clicks, ClosePanel and ShowDone do nothing until the wait has ended.
// The callback and delay may be stored after the routine starts because it reaches ShowDone only
// after two frame ends. The delay replaces the reflected delayClose value; 0 or less means no
// automatic close.
void FinishPuzzle::Show(std::function<void()> showDone, float delayAutoClose) {
    const unsigned token = ++m_showToken;
    m_isShowing = false;
    canClick = false;
    // Hidden effects keep their own object active (only `parent` is switched); one left inactive
    // could not run the wait.
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    StartRoutine(BeginAfterTwoFrames(token));
    if (hideCloseOnBegin) QvTool::UIPopupWindowCtrl::SetCloseButton(false);
    onDone = std::move(showDone);
    delayClose = delayAutoClose;
}

Engine::Routine FinishPuzzle::BeginAfterTwoFrames(unsigned token) {
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    // If Show runs twice in one frame with tokens 4 and 5, the first routine finds 5 here and
    // leaves, so the effect begins once.
    if (token != m_showToken) co_return;
    m_isShowing = true;
    if (parent) parent->SetActive(true);
    if (CanPlayGraph()) fsm->SetState(StateBegin);
    else ShowDone();
}

// Logs the first missing piece and returns false, upon which the caller runs ShowDone directly, so
// the effect can still be closed and the callback still runs. The delay variable is required even
// when no automatic close was asked for.
bool FinishPuzzle::CanPlayGraph() {
    const std::string who = "Finished panel - " + sceneObject()->name;
    if (!fsm) {
        Engine::Debug::LogError(who + " 没有状态机", sceneObject());
        return false;
    }
    if (!fsm->GetFsm().HasState(StateBegin)) {
        Engine::Debug::LogError(who + " 状态机缺少状态 " + StateBegin, sceneObject());
        return false;
    }
    if (!fsm->GetVariable<FsmSceneObject>(VarEffectTarget)) {
        Engine::Debug::LogError(who + " 状态机缺少变量 " + VarEffectTarget, sceneObject());
        return false;
    }
    if (!fsm->GetVariable<float>(VarDelayCloseTime)) {
        Engine::Debug::LogError(who + " 状态机缺少变量 " + VarDelayCloseTime, sceneObject());
        return false;
    }
    return true;
}

void FinishPuzzle::ShowDone() {
    // A late call from the graph after a close must not arm the keys of a hidden effect.
    if (!m_isShowing) return;
    canClick = true;
    if (delayClose > 0) {
        auto* delay = fsm ? fsm->GetVariable<float>(VarDelayCloseTime) : nullptr;
        if (delay && fsm->GetFsm().HasState(StateWaitForAutoClose)) {
            // The delay is written before the state is entered, so the waiting state finds the new
            // value.
            delay->SetValue(delayClose);
            fsm->SetState(StateWaitForAutoClose);
        } else {
            if (fsm && !fsm->GetFsm().HasState(StateWaitForAutoClose))
                Engine::Debug::LogError("Finished panel - " + sceneObject()->name + " 状态机缺少状态 " +
                                            StateWaitForAutoClose, sceneObject());
            // Without the graph's wait the effect still closes itself on time.
            const unsigned token = m_showToken;
            // The timer cannot be recalled, so it carries the token of its own show: a close or a
            // newer show in the meantime makes it do nothing. The Ref covers an effect that is
            // gone by then.
            QvTool::QvExtension::LaunchAfterRealTime(this, delayClose, [self = Engine::Ref(this), token] {
                if (self && self->m_showToken == token) self->ClosePanel();
            });
        }
    }
    // Runs after the keys and timer are set, so a callback that closes the effect has the last
    // word; run earlier, it would leave canClick set on a hidden effect.
    if (onDone) onDone();
    if (IsLog()) Engine::Debug::Log("Finished panel - 面板显示完成，可以点击");
}

// Needs only a showing effect, not canClick, so it can also close one whose graph has not yet
// reached ShowDone.
void FinishPuzzle::ClosePanel() {
    if (!m_isShowing) return;
    _Close();
    if (IsLog()) Engine::Debug::Log("Finished panel - 自动关闭面板");
}

void FinishPuzzle::OnClickContinue() {
    if (!canClick) return;
    _Close();
    if (IsLog()) Engine::Debug::Log("Finished panel - 玩家关闭面板");
}

// Raising the token cancels a pending fallback timer. With no panel set, the current popup is
// hidden instead. Only `parent` is switched off, so this object can still run the next show's
// routine.
void FinishPuzzle::_Close() {
    canClick = false;
    m_isShowing = false;
    ++m_showToken;
    if (!panel) QvTool::UIPopupWindowCtrl::HideCurrent();
    else panel->HidePanel();
    if (parent) parent->SetActive(false);
    if (fsm) fsm->SetState(StateResetAll);
}

void FinishPuzzle::SetPanel(PuzzlePanelBase* value) { panel = value; }

bool FinishPuzzle::IsStarted(const Engine::InputAction* action) {
    return action && action->WasInPhaseThisFrame(Engine::InputActionPhase::Started);
}

bool FinishPuzzle::IsLog() { return QvTool::GlobalParams::GetInt("PuzzleFinishPanelLog") != 0; }

void FinishPuzzle::OnEnable() {
    canClick = false;
    if (parent) QvTool::QvExtension::SetToSelection(parent.Get());
}

void FinishPuzzle::Update() {
    // An effect may live before the app root has made the input service.
    if (!PuzzleInput::Controls()) return;
    auto actions = PuzzleInput::ActPuzzle();
    // Polled every frame; OnClickContinue itself checks canClick, so input before ShowDone is
    // ignored, and both keys in one frame close once.
    if (IsStarted(actions.Esc()) || IsStarted(actions.TapClick())) OnClickContinue();
}

void FinishPuzzle::Reflect(Engine::Reflector<FinishPuzzle>& r) {
    r.Field("fsm", &FinishPuzzle::fsm)
        .Field("parent", &FinishPuzzle::parent)
        .Field("hideCloseOnBegin", &FinishPuzzle::hideCloseOnBegin)
        .Field("delayClose", &FinishPuzzle::delayClose)
        .Field("panel", &FinishPuzzle::panel);
    r.Method("ShowDone", &FinishPuzzle::ShowDone)
        .Method("ClosePanel", &FinishPuzzle::ClosePanel)
        .Method("OnClickContinue", &FinishPuzzle::OnClickContinue)
        .Method("SetPanel", &FinishPuzzle::SetPanel);
}

}  // namespace QvPuzzle
