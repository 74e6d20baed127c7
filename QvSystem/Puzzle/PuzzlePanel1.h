#pragma once
// PuzzlePanel1<T>: a puzzle panel that listens to the puzzle input layer while it is enabled. T is
// the concrete panel class itself (it declares ENGINE_TYPE), which keys the static state: the panel
// of type T enabled last (lastCtrl, kept after it is disabled) and the log switch "<T's short
// name>Log".
//
// When enabled it switches the input layer to inputType, subscribes fifteen handlers to the
// "Puzzle" map (performed of Esc, Navigate, BackPrevious, SwitchTab, ElementMove, Help, Restart,
// Skip, the four face buttons, NextLevel, PreLevel; canceled of Navigate), follows input-mode
// changes, handles the current mode two frames later, takes over a popup stack's close requests
// (OnInputClose) and plays the open sound. Disabling removes the handlers and the mode
// subscription, gives the close requests back and lets interface navigation take every direction
// again, so enabling again never doubles a handler; the input layer stays as it is. Cursor moves
// (CursorManager::eventOnChangePos) reach OnCursorPosChange while it is enabled. The delayed
// mode handling also runs when the panel was disabled meanwhile (not once it is destroyed). After
// each frame a non-zero SwitchTab value goes to OnTabUpdate. Main thread only.

#include <array>
#include <functional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/InputAction.h"
#include "QvSystem/Puzzle/Input/PuzzleInput.h"
#include "QvSystem/Puzzle/PuzzlePanelBase.h"
#include "QvTools/Common/Input/Cursor/CursorCtrl.h"
#include "QvTools/Common/Input/Cursor/CursorManager.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvPuzzle {

template <class T>
class PuzzlePanel1 : public PuzzlePanelBase {
public:
    /// The panel of type T enabled last; kept after it is disabled, none once destroyed.
    static inline Engine::Ref<T> lastCtrl;
    static T* instance() { return lastCtrl.Get(); }

    /// Up while a carry switched the default interface actions off for the gamepad cursor.
    static inline bool pickUpGamePadMark = false;

    // SECTION cursor carry (the cursor driver's carry protocol)
    /// The cursor's "PickUp" / "Pressed" look; `click` runs on the next release of the press button
    /// at least two frames later, and on every one after it until DoPickDown.
    static void DoPickUp(std::function<void()> click) { QvTool::CursorCtrl::PickUp(std::move(click)); }
    static void DoPressDown(std::function<void()> click) { QvTool::CursorCtrl::PressDown(std::move(click)); }
    /// Nothing on phones; otherwise DoPickUp, then EnableMoveCursor(speed).
    static void DoPickUpAndEnableMoveCursor(float speed, std::function<void()> click) {
        if (IsMobilesPlatform()) return;
        DoPickUp(std::move(click));
        EnableMoveCursor(speed);
    }
    static void DoPressDownAndEnableMoveCursor(float speed, std::function<void()> click) {
        DoPressDown(std::move(click));
        EnableMoveCursor(speed);
    }
    /// The cursor's default look; when the carry had switched the interface actions off, the
    /// cursor actions go off, the interface actions on again and the carry speed ends.
    static void DoPickDown();
    /// The default interface actions off, with pickUpGamePadMark up.
    static void DisableNavigate() {
        QvTool::InputDeviceManager::DisableDefaultAction();
        pickUpGamePadMark = true;
    }

    /// Raised by a Navigate press, lowered by its release; with NavigateIsContinuous() false it
    /// lets OnNavigate through once per hold.
    bool isResponseNavigate = false;

    /// Whether the puzzle input service has made its action wrapper (InputAct is usable).
    static bool HasInputAct() { return PuzzleInput::Controls() != nullptr; }
    /// The wrapper's "Puzzle" map; HasInputAct() must be true.
    static PuzzleInputMap::PuzzleActions InputAct() { return PuzzleInput::ActPuzzle(); }
    /// The current input layer is Puzzle_Cursor (false before the service has made its wrapper).
    static bool IsPuzzleCursor() {
        return HasInputAct() && PuzzleInput::instance()->curInputType == PuzzleInputType::Puzzle_Cursor;
    }

    using PuzzlePanelBase::IsLog;
    /// The named integer "<T's short name>Log" exists and is at least `logLevel`. Never logs.
    static bool IsLog(int logLevel) {
        const std::string name = T::StaticType().name + "Log";
        return QvTool::GlobalParams::HasInt(name) && QvTool::GlobalParams::GetInt(name) >= logLevel;
    }

    // SECTION input hooks: empty here.
    virtual void OnGamepad() {}
    virtual void OnKeyboardMouse() {}
    virtual void OnTouch() {}
    virtual void OnCursorPosChange(Engine::Vector2) {}
    /// True: every Navigate performed reaches OnNavigate.
    virtual bool NavigateIsContinuous() { return true; }
    /// The popup stack's close requests (close button, hide-current buttons) while enabled: with
    /// the help window showing, OnHelpPanelCallHide() and, for a popup panel in outside close mode,
    /// HidePanel() (which hides the help window, the current one); otherwise HidePanel() when
    /// inputState().
    virtual void OnInputClose();
    virtual void OnNavigate(Engine::Vector2) {}
    virtual void OnBackPrevious() {}
    virtual void OnTab(float) {}
    virtual void OnTabUpdate(float) {}
    virtual void OnElementMove(Engine::Vector2) {}
    virtual void OnBtnEast() {}
    virtual void OnBtnWest() {}
    virtual void OnBtnNorth() {}
    virtual void OnBtnSouth() {}
    virtual void OnHelpOpen() {}
    virtual void OnHelpPanelCallHide() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Switches the input layer to inputType.
    virtual void EnableInput() { PuzzleInput::SwitchAction(inputType); }

private:
    using Context = Engine::InputAction::CallbackContext;
    using Handler = void (PuzzlePanel1::*)(const Context&);
    struct Subscription {
        Engine::InputAction* (PuzzleInputMap::PuzzleActions::*action)() const;
        bool canceled;
        Handler handler;
    };
    static const std::array<Subscription, 15>& Subscriptions();
    void Subscribe(bool add);

    void HandleInputMode(QvTool::InputMode mode);
    /// In gamepad mode, once, outside the cursor layer: the cursor actions on, the interface
    /// actions off and the carry speed set.
    static void EnableMoveCursor(float speed);

    void OnEscPerformed(const Context&) {}
    void OnNavigatePerformed(const Context& context);
    void OnNavigateCanceled(const Context&) { isResponseNavigate = false; }
    void OnBackPreviousPerformed(const Context&) {
        if (inputState()) OnBackPrevious();
    }
    void OnSwitchTabPerformed(const Context& context) {
        if (inputState()) OnTab(context.ReadValue<float>());
    }
    void OnElementMovePerformed(const Context& context) {
        if (inputState()) OnElementMove(context.ReadValue<Engine::Vector2>());
    }
    void OnHelpPerformed(const Context&);
    void OnRestartPerformed(const Context&);
    void OnSkipPerformed(const Context&) {
        if (LevelButtonShown(goSkip)) OnSkip();
    }
    void OnPreLevelPerformed(const Context&) {
        if (LevelButtonShown(goPreLevel)) OnPreLevel();
    }
    void OnNextLevelPerformed(const Context&) {
        if (LevelButtonShown(goNextLevel)) OnNextLevel();
    }
    void OnSouthPerformed(const Context&) { OnBtnSouth(); }
    void OnNorthPerformed(const Context&) { OnBtnNorth(); }
    void OnWestPerformed(const Context&) { OnBtnWest(); }
    void OnEastPerformed(const Context&) { OnBtnEast(); }
    /// The skip, next and previous keys act while the set is not finished and their button is
    /// active in the scene.
    bool LevelButtonShown(const Engine::Ref<Engine::SceneObject>& button) const {
        return !doFinished && button && button->activeInHierarchy();
    }
};

template <class T>
const std::array<typename PuzzlePanel1<T>::Subscription, 15>& PuzzlePanel1<T>::Subscriptions() {
    using A = PuzzleInputMap::PuzzleActions;
    static const std::array<Subscription, 15> table{{
        {&A::Esc, false, &PuzzlePanel1::OnEscPerformed},
        {&A::Navigate, false, &PuzzlePanel1::OnNavigatePerformed},
        {&A::BackPrevious, false, &PuzzlePanel1::OnBackPreviousPerformed},
        {&A::SwitchTab, false, &PuzzlePanel1::OnSwitchTabPerformed},
        {&A::ElementMove, false, &PuzzlePanel1::OnElementMovePerformed},
        {&A::Help, false, &PuzzlePanel1::OnHelpPerformed},
        {&A::Restart, false, &PuzzlePanel1::OnRestartPerformed},
        {&A::Skip, false, &PuzzlePanel1::OnSkipPerformed},
        {&A::SouthBtnPress, false, &PuzzlePanel1::OnSouthPerformed},
        {&A::NorthBtnPress, false, &PuzzlePanel1::OnNorthPerformed},
        {&A::WestBtnPress, false, &PuzzlePanel1::OnWestPerformed},
        {&A::EastBtnPress, false, &PuzzlePanel1::OnEastPerformed},
        {&A::NextLevel, false, &PuzzlePanel1::OnNextLevelPerformed},
        {&A::PreLevel, false, &PuzzlePanel1::OnPreLevelPerformed},
        {&A::Navigate, true, &PuzzlePanel1::OnNavigateCanceled},
    }};
    return table;
}

template <class T>
void PuzzlePanel1<T>::Subscribe(bool add) {
    const PuzzleInputMap::PuzzleActions map = InputAct();
    for (const Subscription& entry : Subscriptions()) {
        Engine::InputAction* action = (map.*entry.action)();
        auto& event = entry.canceled ? action->canceled : action->performed;
        if (add) event.Add(this, entry.handler);
        else event.Remove(this, entry.handler);
    }
}

template <class T>
void PuzzlePanel1<T>::OnEnable() {
    lastCtrl = static_cast<T*>(this);
    doFinished = false;
    EnableInput();
    Subscribe(true);
    QvTool::InputDeviceManager::OnInputModeChange.Add(this, &PuzzlePanel1::HandleInputMode);
    QvTool::CursorManager::eventOnChangePos.Add(this, &PuzzlePanel1::OnCursorPosChange);
    QvTool::QvExtension::LaunchAfterFrames(this, 2, [self = Engine::Ref<PuzzlePanel1>(this)] {
        if (self) self->HandleInputMode(QvTool::InputDeviceManager::curInputMode());
    });
    if (isPopupPanel) {
        QvTool::UIPopupWindowCtrl::SetExternalCtrlClose(true, [self = Engine::Ref<PuzzlePanel1>(this)] {
            if (self) self->OnInputClose();
        });
    }
    PlayOpenSound();
}

template <class T>
void PuzzlePanel1<T>::OnDisable() {
    if (HasInputAct()) {
        PuzzleInput::DoDefault();
        Subscribe(false);
    }
    QvTool::InputDeviceManager::OnInputModeChange.Remove(this, &PuzzlePanel1::HandleInputMode);
    QvTool::CursorManager::eventOnChangePos.Remove(this, &PuzzlePanel1::OnCursorPosChange);
    if (isPopupPanel) QvTool::UIPopupWindowCtrl::SetExternalCtrlClose(false, nullptr);
    QvTool::InputDeviceManager::EnableDefautAction();
}

template <class T>
void PuzzlePanel1<T>::LateUpdate() {
    if (!HasInputAct()) return;
    const float value = InputAct().SwitchTab()->template ReadValue<float>();
    if (value != 0.0f) OnTabUpdate(value);
}

template <class T>
void PuzzlePanel1<T>::HandleInputMode(QvTool::InputMode mode) {
    switch (mode) {
    case QvTool::InputMode::KeyboardMouse: OnKeyboardMouse(); break;
    case QvTool::InputMode::GamePad: OnGamepad(); break;
    case QvTool::InputMode::Touch: OnTouch(); break;
    }
}

template <class T>
void PuzzlePanel1<T>::EnableMoveCursor(float speed) {
    if (!QvTool::InputDeviceManager::IsGamePad() || pickUpGamePadMark || IsPuzzleCursor()) return;
    if (HasInputAct()) PuzzleInput::ActCursor().Enable();
    DisableNavigate();
    QvTool::CursorCtrl::SetMoveSpeed(speed);
}

template <class T>
void PuzzlePanel1<T>::DoPickDown() {
    QvTool::CursorCtrl::DoDefault();
    if (!pickUpGamePadMark) return;
    if (HasInputAct()) PuzzleInput::ActCursor().Disable();
    QvTool::InputDeviceManager::EnableDefautAction();
    pickUpGamePadMark = false;
    QvTool::CursorCtrl::StopMoveSpeed();
}

template <class T>
void PuzzlePanel1<T>::OnInputClose() {
    if (this->IsHelpShowing()) {
        OnHelpPanelCallHide();
        if (isPopupPanel && QvTool::UIPopupWindowCtrl::externalCtrlClose) HidePanel();
        return;
    }
    if (inputState()) HidePanel();
}

template <class T>
void PuzzlePanel1<T>::OnNavigatePerformed(const Context& context) {
    if (!inputState()) return;
    if (isResponseNavigate && !NavigateIsContinuous()) return;
    isResponseNavigate = true;
    OnNavigate(context.ReadValue<Engine::Vector2>());
}

template <class T>
void PuzzlePanel1<T>::OnHelpPerformed(const Context&) {
    if (inputState() && this->TryClickHelp()) OnHelpOpen();
}

template <class T>
void PuzzlePanel1<T>::OnRestartPerformed(const Context&) {
    if (!this->IsHelpShowing() && goRestart && goRestart->activeSelf()) OnRestart();
}

}  // namespace QvPuzzle
