/*
 * Runs the part of a puzzle panel that does not depend on the puzzle: button wiring, sounds, the
 * end of a game, and cursor helpers. Start hooks the popup window's hide event and the buttons,
 * then hands over to OnStart. DoFinished is the one way to the end here: it locks the controls,
 * sets doFinished, and reports through onComplete, either at once or when the finish effect calls
 * back. The flag doFinished ties the parts together, since inputState and PlayCloseSound both read
 * it. Callbacks that may run later hold a Ref to the panel and test it before use.
 */
#include "QvSystem/Puzzle/PuzzlePanelBase.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Input/Mouse.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "QvSystem/Puzzle/Finished/FinishPuzzle.h"
#include "QvSystem/Puzzle/Help/OnClickPuzzleHelp.h"
#include "QvSystem/Puzzle/Help/PuzzleHelpPanel.h"
#include "QvTools/Common/Input/Cursor/CursorCtrl.h"
#include "QvTools/Common/Input/Cursor/CursorManager.h"
#include "QvTools/Common/Platform/PlatformUtils.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Popup/UIPopupWindowPanel.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "QvTools/Tools/Extension/QvExtensionRectTransform.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvPuzzle {

using QvTool::UIPopupWindowCtrl;

bool PuzzlePanelBase::IsMobilesPlatform() { return QvTool::PlatformUtils::IsMobiles(); }

Engine::SceneObject* PuzzlePanelBase::goPrbHelpContent() const {
    // The PC override wins only off mobile and only when it is set; every other case falls back to
    // templateHelpContent, which may be null.
    if (!IsMobilesPlatform() && templateHelpContentOverridePC) return templateHelpContentOverridePC.Get();
    return templateHelpContent.Get();
}

QvTool::UIPopupWindowPanel* PuzzlePanelBase::Window() const {
    return sceneObject()->GetComponentInParent<QvTool::UIPopupWindowPanel>(true);
}

bool PuzzlePanelBase::IsCloseing() const {
    // Outside a popup there is no closing phase to ask about, so a panel inactive in the hierarchy
    // counts as closing.
    if (!isPopupPanel) return !sceneObject()->activeInHierarchy();
    const QvTool::UIPopupWindowPanel* window = Window();
    // Asks about the enclosing window's object, or the panel's own object when no window is found
    // above it.
    return UIPopupWindowCtrl::IsCloseingWindow(window ? window->sceneObject() : sceneObject());
}

bool PuzzlePanelBase::IsHelpShowing() { return PuzzleHelpPanel::IsShowing(); }

bool PuzzlePanelBase::TryClickHelp() { return scriptBtnHelp && scriptBtnHelp->TryClickHelp(); }

// Input is accepted only while all three hold, so finishing, open help or a closing panel each
// block it alone.
bool PuzzlePanelBase::inputState() const { return !doFinished && !PuzzleHelpPanel::IsShowing() && !IsCloseing(); }

bool PuzzlePanelBase::IsLog() { return QvTool::GlobalParams::GetInt("PuzzleFinishPanelLog") != 0; }

// ---- sounds

void PuzzlePanelBase::PlaySound(const std::string& name, float vol) {
    // The two volumes multiply: an external volume of 0.5 with vol 0.8 plays at 0.4.
    QvTool::SoundManager::PlaySoundCommon(name, nullptr, QvTool::SoundManager::ExternalSoundVolume() * vol, 0.0f, 0.0f,
                                          0.0f, QvTool::SoundManager::DefaultGroupName);
}

void PuzzlePanelBase::PlaySound(float delay, const std::string& sName, float volPercent) {
    if (sName.empty()) return;
    // A zero or negative delay plays within this call, without scheduling anything.
    if (delay <= 0.0f) {
        PlaySound(sName, volPercent);
        return;
    }
    // Captures copies of the name and volume, so the callback reads nothing from the panel or from
    // the caller's string.
    QvTool::QvExtension::LaunchAfterRealTime(this, delay, [sName, volPercent] { PlaySound(sName, volPercent); });
}

void PuzzlePanelBase::PlaySound(float delay, const QvTool::SoundReference& sf) {
    if (sf.IsNullOrEmpty()) return;
    if (delay <= 0.0f) {
        sf.Play();
        return;
    }
    QvTool::QvExtension::LaunchAfterRealTime(this, delay, [sf] { sf.Play(); });
}

void PuzzlePanelBase::PlayOpenSound() { PlaySound(soundOpenDelay, soundOpen, volumePercentOnOpen()); }

void PuzzlePanelBase::PlayFinishSound() { PlaySound(soundOnFinishDelay, soundOnFinish, volumePercentOnFinish()); }

void PuzzlePanelBase::PlayCloseSound() {
    // Both flags are needed to stay silent: a panel closed before it is finished still plays its
    // close sound.
    if (dontPlayCloseOnFinished && doFinished) return;
    PlaySound(soundCloseDelay, soundClose, volumePercentOnClose());
}

void PuzzlePanelBase::PlayDisableSound() { PlaySound(QvTool::GlobalParams::GetString("soundDiable_Puzzle"), 1.0f); }

void PuzzlePanelBase::PlayPointerDownSound() { soundPointerDown.Play(volumePercentOnDown(), nullptr, {}); }

void PuzzlePanelBase::PlayPointerUpSound() { soundPointerUp.Play(volumePercentOnUp(), nullptr, {}); }

// ---- flow

void PuzzlePanelBase::Start() {
    if (isPopupPanel) {
        // The hook goes on whichever window is current when Start runs, so a popup panel has to
        // start while its own window is the current one.
        if (QvTool::UIPopupWindowPanel* window = UIPopupWindowCtrl::CurrentWindow()) {
            if (!animNameShowAfterFirst.empty()) window->SetAnimShowName(animNameShowAfterFirst);
            window->LoginCallHideEvent([self = Engine::Ref<PuzzlePanelBase>(this)] {
                if (!self) return;
                if (self->onClosePanel) self->onClosePanel();
                // Tested a second time because onClosePanel runs outside code that may have
                // destroyed the panel.
                if (self) self->OnWindwowDoClose();
            });
        }
    }
    if (scriptBtnHelp) scriptBtnHelp->Init(goPrbHelpContent());
    const Engine::Ref<PuzzlePanelBase> self(this);
    LoginButtonEvent(goRestart.Get(), [self] {
        if (self) self->OnRestart();
    });
    LoginButtonEvent(goSkip.Get(), [self] {
        if (self) self->OnSkip();
    });
    LoginButtonEvent(goNextLevel.Get(), [self] {
        if (self) self->OnNextLevel();
    });
    LoginButtonEvent(goPreLevel.Get(), [self] {
        if (self) self->OnPreLevel();
    });
    // Runs last, so a derived panel finds the help button initialised and the button listeners in
    // place.
    OnStart();
}

void PuzzlePanelBase::LoginButtonEvent(Engine::SceneObject* goParent, std::function<void()> action) {
    // A button left unset is optional and passes silently; one that is set but has no Button
    // component is logged as an error.
    if (!goParent) return;
    Engine::Button* button = goParent->GetComponentInChildren<Engine::Button>(true);
    if (!button) {
        Engine::Debug::LogError(sceneObject()->name + " - 设定了按钮，但并没有找到Button组件 ", sceneObject());
        return;
    }
    button->onClick.AddListener(std::move(action));
}

void PuzzlePanelBase::DoFinished() {
    // A popup already closing drops the finish completely: doFinished stays false and onComplete
    // is not called. Other panels skip this test, so they finish even when inactive.
    if (isPopupPanel && IsCloseing()) {
        if (IsLog()) Engine::Debug::Log("Panel Finished Case: 关闭面板的同时，还响应了结束，此方法终止", sceneObject());
        return;
    }
    if (isPopupPanel) UIPopupWindowCtrl::SetCloseButton(false);
    if (scriptBtnHelp) {
        scriptBtnHelp->CheckAndClose();
        scriptBtnHelp->FadeOut();
    }
    QvTool::QvExtension::SetActiveSafe(goSkip.Get(), false);
    QvTool::QvExtension::SetActiveSafe(goNextLevel.Get(), false);
    QvTool::QvExtension::SetActiveSafe(goPreLevel.Get(), false);
    // Set before any callback runs, so inputState is already false while the finish effect plays.
    doFinished = true;
    PlayFinishSound();
    if (isPopupPanel && !animNameFinish.empty()) {
        // Has to precede both the effect and HidePanel, since the name must be in place before the
        // window hides.
        if (QvTool::UIPopupWindowPanel* window = UIPopupWindowCtrl::CurrentWindow()) window->SetAnimHideNameOnce(animNameFinish);
    }
    const Engine::Ref<PuzzlePanelBase> self(this);
    if (efFinish) {
        auto done = [self] {
            if (self && self->onComplete) self->onComplete();
        };
        // An effect inside this panel's hierarchy is shown directly; any other goes through
        // FinishPuzzle::Show with this panel's object. Both get the same callback and close delay.
        if (efFinish->transform()->IsChildOf(transform())) efFinish->Show(done, autoCloseDelay);
        else FinishPuzzle::Show(efFinish.Get(), sceneObject(), done, autoCloseDelay);
        // Leaves before HidePanel, so with an effect this method does not hide the window itself.
        return;
    }
    if (onComplete) onComplete();
    // onComplete may have destroyed the panel, so the Ref is tested before a member is called.
    if (self) HidePanel();
}

void PuzzlePanelBase::HidePanel() {
    if (isPopupPanel) UIPopupWindowCtrl::HideCurrent();
}

// ---- selection helpers

Engine::Vector3 PuzzlePanelBase::CalcRtSelectPos(const Engine::Component* t) const {
    // The cast also yields null for a null argument, so null and non-rect components both give a
    // zero offset.
    const auto* rt = dynamic_cast<const Engine::RectTransform*>(t);
    if (!rt) return Engine::Vector3::zero();
    // Half the way from the rect's position to its corner: position (100, 100) and corner (140,
    // 80) give (20, -10).
    return (QvTool::QvExtension::WorldButtomRight(rt) - rt->position()) * 0.5f;
}

void PuzzlePanelBase::SetGridLayout(Engine::GridLayoutGroup* grid, int colume) {
    if (!grid) {
        Engine::Debug::LogError("Grid is null!");
        return;
    }
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(colume);
}

QvTool::CursorCtrl* PuzzlePanelBase::CursorCtrl() {
    return QvTool::CursorCtrl::HasInstance() ? QvTool::CursorCtrl::instance() : nullptr;
}

void PuzzlePanelBase::MoveCursor(Engine::Vector2 pos, float time) {
    if (IsMobilesPlatform() || !CursorCtrl()) return;
    if (time <= 0.0f) {
        CursorCtrl()->SetCursorPos(pos);
        return;
    }
    // Read once, so each step interpolates from a fixed start and not from the already moved
    // cursor.
    const Engine::Vector2 start = CursorCtrl()->GetCursorPos();
    QvTool::_StaticQvTimeCount::DoQvTimeCount(
        this, time,
        [start, pos](float elapsed, float sum) {
            // Clamping stops a late last tick from overshooting, and a zero sum goes straight to
            // the target. With 0.25 of 0.5 elapsed, t is 0.5, so (0, 0) to (200, 100) gives (100,
            // 50).
            const float t = sum > 0.0f ? std::clamp(elapsed / sum, 0.0f, 1.0f) : 1.0f;
            // Fetched anew on each tick, because the controller may disappear during the move.
            if (QvTool::CursorCtrl* ctrl = CursorCtrl()) ctrl->SetCursorPos(start + (pos - start) * t);
        },
        false, true);
}

void PuzzlePanelBase::ShowCursor() {
    if (QvTool::CursorManager::HasInstance()) QvTool::CursorManager::instance()->ShowCurrent();
}

Engine::Vector3 PuzzlePanelBase::PointerWorldPosition() {
    const Engine::Mouse* mouse = Engine::Mouse::current();
    const Engine::Vector2 position = mouse ? mouse->position.ReadVector2() : Engine::Vector2::zero();
    // The mouse position is used unconverted with z at 0; without a mouse the result is the
    // origin.
    return {position.x, position.y, 0.0f};
}

// The strings are the field names given to the reflector, separate from the C++ identifiers.
// Callbacks and doFinished are not listed, being runtime state.
void PuzzlePanelBase::Reflect(Engine::Reflector<PuzzlePanelBase>& r) {
    r.Field("inputType", &PuzzlePanelBase::inputType)
        .Field("autoCloseDelay", &PuzzlePanelBase::autoCloseDelay)
        .Field("efFinish", &PuzzlePanelBase::efFinish)
        .Field("scriptBtnHelp", &PuzzlePanelBase::scriptBtnHelp)
        .Field("templateHelpContent", &PuzzlePanelBase::templateHelpContent)
        .Field("templateHelpContentOverridePC", &PuzzlePanelBase::templateHelpContentOverridePC)
        .Field("goRestart", &PuzzlePanelBase::goRestart)
        .Field("goSkip", &PuzzlePanelBase::goSkip)
        .Field("goNextLevel", &PuzzlePanelBase::goNextLevel)
        .Field("goPreLevel", &PuzzlePanelBase::goPreLevel)
        .Field("isPopupPanel", &PuzzlePanelBase::isPopupPanel)
        .Field("animNameShowAfterFirst", &PuzzlePanelBase::animNameShowAfterFirst)
        .Field("animNameFinish", &PuzzlePanelBase::animNameFinish)
        .Field("soundOpen", &PuzzlePanelBase::soundOpen)
        .Field("soundOpenDelay", &PuzzlePanelBase::soundOpenDelay)
        .Field("soundClose", &PuzzlePanelBase::soundClose)
        .Field("soundCloseDelay", &PuzzlePanelBase::soundCloseDelay)
        .Field("dontPlayCloseOnFinished", &PuzzlePanelBase::dontPlayCloseOnFinished)
        .Field("soundOnFinish", &PuzzlePanelBase::soundOnFinish)
        .Field("soundOnFinishDelay", &PuzzlePanelBase::soundOnFinishDelay)
        .Field("soundPointerDown", &PuzzlePanelBase::soundPointerDown)
        .Field("soundPointerUp", &PuzzlePanelBase::soundPointerUp)
        .Field("selectOffset", &PuzzlePanelBase::selectOffset);
}

}  // namespace QvPuzzle
