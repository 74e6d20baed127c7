#pragma once
// TapOpenPanelBase<T>: a button that opens the puzzle panel template `prbPanel` (T, a
// PuzzlePanelBase) as a popup window, starts it (OnClickOpenPanel) and reports how it ended.
//
// A click lowers the music to `fadeOutPercent` (with `fadeMusic`), raises `onStarted`, opens the
// window and starts the puzzle. The panel reports completion through OnFinished. When the panel's
// own window begins to hide (or has closed), the next change of the popup stack's current window
// reports the close once: OnClosePanel, then `onClosedWhenFinish` after completion or `onClosedWhenPlayer` before it,
// the music back, and `onCloseWindow`. The button hooks the opened window's hide itself (once per
// window instance), so a panel that skips its base start hook still reports its close. A click
// while the panel's window is open is ignored; a window that cannot open logs, brings the music
// back and starts nothing. A derived class declares ENGINE_TYPE and reflects the fields with
// ReflectBase. Main thread only.

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvSystem/Puzzle/_TapOpenPanelBase.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Popup/UIPopupWindowPanel.h"
#include "QvTools/Sound/Core/SoundManager.h"

namespace QvPuzzle {

template <class T>
class TapOpenPanelBase : public _TapOpenPanelBase {
public:
    Engine::Ref<T> prbPanel;
    bool activeCloseButton = true;
    bool activeCloseBg = false;
    bool fadeMusic = true;
    float fadeTime = 2.5f;
    /// The music's fraction while the panel is open (0 to 1).
    float fadeOutPercent = 0.1f;
    /// Kept for scenes; nothing reads it.
    bool isLoginMark = false;
    Engine::EventList<> onStarted;
    Engine::EventList<> onFinished;
    Engine::EventList<> onClosedWhenFinish;
    Engine::EventList<> onClosedWhenPlayer;

    /// The puzzle reported completion since the panel was opened.
    bool isFinished = false;
    /// The opened panel's own window is being closed.
    bool curIsClose = false;
    Engine::Ref<T> curPanel;

    using _TapOpenPanelBase::OnPointerClick;
    /// Opens the panel (see above).
    void OnPointerClick() override;
    /// Starts the opened panel `curPanel`.
    virtual void OnClickOpenPanel() = 0;
    /// The completion callback: raises `onFinished` and sets `isFinished`.
    virtual void OnFinished();
    /// Runs first when the close is reported; nothing here.
    virtual void OnClosePanel() {}

    /// Hides the popup stack's current window.
    void HidePanel() { QvTool::UIPopupWindowCtrl::HideCurrent(); }
    void FadeOutMusic();
    void FadeInMusic();
    /// A change of the current window: reports the close once `curIsClose` is set or the panel's
    /// window is no longer open (see above).
    void OnPlayerClosePanel(QvTool::UIPopupWindowPanel* pre, QvTool::UIPopupWindowPanel* cur);
    /// The opened panel lives and its window is open (active).
    bool IsPanelOpen() const { return curPanel && curPanel->sceneObject()->activeInHierarchy(); }

protected:
    void OnDestroy() override { QvTool::UIPopupWindowCtrl::LogoutWindowPanel(m_windowToken); }

    template <class S>
    static void ReflectBase(Engine::Reflector<S>& r) {
        r.Field("prbPanel", &S::prbPanel)
            .Field("activeCloseButton", &S::activeCloseButton)
            .Field("activeCloseBg", &S::activeCloseBg)
            .Field("fadeMusic", &S::fadeMusic)
            .Field("fadeTime", &S::fadeTime)
            .Field("fadeOutPercent", &S::fadeOutPercent)
            .Field("isLoginMark", &S::isLoginMark)
            .Field("onStarted", &S::onStarted)
            .Field("onFinished", &S::onFinished)
            .Field("onClosedWhenFinish", &S::onClosedWhenFinish)
            .Field("onClosedWhenPlayer", &S::onClosedWhenPlayer);
        r.Method("OnPointerClick", static_cast<void (S::*)()>(&S::OnPointerClick));
    }

private:
    /// Sets `curIsClose` when `window` begins to hide; hooked once per window instance.
    void HookWindowHide(QvTool::UIPopupWindowPanel* window);

    Engine::EventToken m_windowToken = 0;
    Engine::Ref<QvTool::UIPopupWindowPanel> m_hookedWindow;
};

template <class T>
void TapOpenPanelBase<T>::OnPointerClick() {
    if (IsPanelOpen()) return;
    FadeOutMusic();
    onStarted.Invoke();
    T* opened = QvTool::UIPopupWindowCtrl::OpenDialogByTemplate<T>(prbPanel.Get(), activeCloseButton, activeCloseBg);
    if (!opened) {
        Engine::Debug::LogError("TapOpenPanel - 面板打开失败: " + sceneObject()->name, sceneObject());
        FadeInMusic();
        return;
    }
    curPanel = opened;
    Engine::Ref<TapOpenPanelBase> self(this);
    opened->onClosePanel = [self] {
        if (self) self->curIsClose = true;
    };
    curIsClose = false;
    HookWindowHide(opened->sceneObject()->template GetComponent<QvTool::UIPopupWindowPanel>());
    QvTool::UIPopupWindowCtrl::LogoutWindowPanel(m_windowToken);
    m_windowToken = QvTool::UIPopupWindowCtrl::LoginWindowPanel(
        [self](QvTool::UIPopupWindowPanel* pre, QvTool::UIPopupWindowPanel* cur) {
            if (self) self->OnPlayerClosePanel(pre, cur);
        });
    OnClickOpenPanel();
    isFinished = false;
}

template <class T>
void TapOpenPanelBase<T>::OnFinished() {
    onFinished.Invoke();
    isFinished = true;
    if (IsLog()) Engine::Debug::Log("TapOpenPanel - 游戏完成！");
}

template <class T>
void TapOpenPanelBase<T>::FadeOutMusic() {
    if (!fadeMusic) return;
    QvTool::SoundManager::FadeMusic(fadeTime, fadeOutPercent, false);
    QvTool::SoundManager::FadeVolumeWith2DLoop(fadeOutPercent, fadeTime);
}

template <class T>
void TapOpenPanelBase<T>::FadeInMusic() {
    if (!fadeMusic) return;
    QvTool::SoundManager::FadeInMusic(fadeTime);
    QvTool::SoundManager::FadeToSettingWith2DLoop(fadeTime);
}

template <class T>
void TapOpenPanelBase<T>::OnPlayerClosePanel(QvTool::UIPopupWindowPanel*, QvTool::UIPopupWindowPanel*) {
    // A window whose hide ends at once changes the stack before its hide callback runs, so a
    // window already closed counts as well.
    if (!curIsClose && IsPanelOpen()) return;
    curIsClose = false;
    QvTool::UIPopupWindowCtrl::LogoutWindowPanel(m_windowToken);
    m_windowToken = 0;
    OnClosePanel();
    if (isFinished) {
        if (IsLog()) Engine::Debug::Log("TapOpenPanel - 小游戏关窗完成事件调用");
        onClosedWhenFinish.Invoke();
    } else {
        if (IsLog()) Engine::Debug::Log("TapOpenPanel - 玩家手动关闭窗口");
        onClosedWhenPlayer.Invoke();
    }
    FadeInMusic();
    if (onCloseWindow) onCloseWindow();
}

template <class T>
void TapOpenPanelBase<T>::HookWindowHide(QvTool::UIPopupWindowPanel* window) {
    if (!window || m_hookedWindow == window) return;
    m_hookedWindow = window;
    Engine::Ref<TapOpenPanelBase> self(this);
    window->LoginCallHideEvent([self] {
        if (self) self->curIsClose = true;
    });
}

}  // namespace QvPuzzle
