#pragma once
// UIPopupWindowCtrl: the scene's popup manager. It keeps the stack of open windows (bottom first,
// the last is the current window) under one parent, one shared dimming background kept just under
// the current window, and one shared close button kept above every window.
//
//     auto* pause = UIPopupWindowCtrl::OpenDialogByTemplate(pauseTemplate);  // made once, then reused
//     UIPopupWindowCtrl::HideCurrent();                                      // ends with its hide
//
// Windows made from templates are cached, one per template, and closing only deactivates them; a
// destroyed cached window is made anew on the next open. A window is in the closing list from its
// hide request until its hide ends; a second request meanwhile only logs. Destroyed windows are
// dropped from the stack and the closing list when these are read. The static operations reach the
// manager through Singleton::instance(), which logs "<full name> - instance is null" as an error
// when there is none; they then return nullptr / false. Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "QvTools/Popup/UIPopupWindowPanel.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace QvTool {

class UIPopupWindowCtrl : public Singleton<UIPopupWindowCtrl> {
    ENGINE_TYPE(UIPopupWindowCtrl, "QvTool.UIPopupWindowCtrl", Singleton<UIPopupWindowCtrl>)
public:
    /// Previous and new top window; either may be nullptr.
    using DelOnWindow = std::function<void(UIPopupWindowPanel* pre, UIPopupWindowPanel* cur)>;

    Engine::Ref<Engine::SceneObject> mParentWindow;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SceneObject> btnClose;
    bool canClickBgToClose = true;
    /// Raised when a window opens on an empty stack, and when the last window leaves it.
    Engine::EventList<> onPopupWindowEnable;
    Engine::EventList<> onPopupWindowDisable;
    /// Raised after every change of the top window.
    Engine::Event<UIPopupWindowPanel*, UIPopupWindowPanel*> onCurWindowChange;
    /// Run once after the next close made by the close button or the background.
    std::function<void()> onClickDoCloseCurrentWindow;
    /// The background image's alpha when shown, captured by Init.
    float alphaBackground = 1.0f;
    std::vector<Engine::Ref<UIPopupWindowPanel>> recordPanels;

    /// Outside close mode: the close button only calls `externalCtrlCloseEvent`. Survives scene loads.
    static inline bool externalCtrlClose = false;
    static inline std::function<void()> externalCtrlCloseEvent;

    /// The parent of the windows: `mParentWindow`, else the manager's own object.
    Engine::SceneObject* parentWindow() const;
    bool isFading() const { return m_isFading; }
    /// The top window, after dropping destroyed ones; nullptr on an empty stack.
    UIPopupWindowPanel* currentWindow();
    /// Open windows, bottom first (destroyed ones dropped).
    const std::vector<Engine::Ref<UIPopupWindowPanel>>& openWindows();

    // Opening. A missing template or window opens nothing and returns nullptr.
    static UIPopupWindowPanel* OpenDialogByTemplate(Engine::SceneObject* tmpl);
    static UIPopupWindowPanel* OpenDialogByTemplate(Engine::SceneObject* tmpl, bool closeBtnActive, bool bgClickActive);
    template <class T>
    static T* OpenDialogByTemplate(T* tmpl);
    template <class T>
    static T* OpenDialogByTemplate(T* tmpl, bool closeBtnActive, bool bgClickActive);
    /// Opens an existing object: on the stack with a window component, else only activated.
    static Engine::SceneObject* OpenDialogByWindow(Engine::SceneObject* window);
    static Engine::SceneObject* OpenDialogByWindow(Engine::SceneObject* window, bool closeBtnActive, bool bgClickActive);
    template <class T>
    static T* OpenDialogByWindow(T* window);
    template <class T>
    static T* OpenDialogByWindow(T* window, bool closeBtnActive, bool bgClickActive);

    // Closing.
    /// Hide request for the current window; the close-button rules do not apply.
    static void HideCurrent();
    /// The close button's click (OnClickClose).
    static void OnClickHideCurrent();
    /// Hide request for every cached template window that is open, in first-open order.
    static void HideAll();
    /// Hide request for the object's window; an object without one is deactivated.
    static void HideWindow(Engine::SceneObject* window);

    // Queries; false / nullptr without a manager.
    static UIPopupWindowPanel* CurrentWindow();
    static bool HasWindow();
    static bool IsCurrentWindow(const Engine::SceneObject* window);
    static bool IsCloseingWindow(const Engine::SceneObject* window);

    // Shared background and close button.
    static bool CanClickBgToClose();
    static void SetCanClickBgToClose(bool value);
    /// Activates the close button only when its flag differs; its image alpha becomes 1 or 0.
    static void SetCloseButton(bool active);
    static void SetCurrentWindowsState(bool closeBtnActive, bool bgClickActive);
    /// Applies a window config; also stops the running background and close-button fades.
    /// Nothing without a manager (no log).
    static void SetState(bool closeAct, bool bgClick, bool bgAphla);
    /// Applies `window`'s own config as SetState does, except that a fade started by that window's
    /// show (FadeInForShow) keeps running and keeps writing the alphas until it ends. Nothing
    /// without a manager or a window (no log).
    static void ApplyWindowConfig(UIPopupWindowPanel* window);
    /// FadeBackGroundAndClose(time, true) for `window`'s show: the config the window applies while
    /// it runs leaves it running. Nothing without a manager (no log).
    static void FadeInForShow(UIPopupWindowPanel* window, float time);
    /// Writes the current window's config without applying it. Nothing without a manager.
    static void SetCurrentWindowConfig(bool bgClick, bool showClose, bool showBg);
    static void SetBackGroundAlpha(bool show);
    static void SetBackGround(bool act);
    static void HideBackGround() { SetBackGround(false); }
    /// Fades the close button and background in or out over `time` seconds on the toolkit clock;
    /// the clicks are locked until the first fade ends. A fade still running is stopped first.
    static void FadeBackGroundAndClose(float time, bool fadeIn);
    static void SetExternalCtrlClose(bool isExternal, std::function<void()> doClose);
    static void LoginButtonCloseEvent(std::function<void()> act);
    static void ClearButtonCloseEvent();
    /// Adds a listener of `onCurWindowChange`; 0 without a manager.
    static Engine::EventToken LoginWindowPanel(DelOnWindow method);
    /// Removes it; nothing (and no log) without a stored manager.
    static void LogoutWindowPanel(Engine::EventToken method);
    static void RecordCurrentPanels();
    static void BackListPanel();
    static void OpenListPanel(const std::vector<Engine::Ref<UIPopupWindowPanel>>& list);

    // Bound to the buttons.
    void OnClickClose();
    void OnClickBackGround();

    void Init() override;
    static void Reflect(Engine::Reflector<UIPopupWindowCtrl>& r);

protected:
    void Start() override;

private:
    UIPopupWindowPanel* _OpenDialogByTemplate(Engine::SceneObject* tmpl);
    UIPopupWindowPanel* CreateWindowPanel(Engine::SceneObject* tmpl);
    UIPopupWindowPanel* _OpenDialogByWindow(UIPopupWindowPanel* window);
    Engine::SceneObject* _OpenDialogByWindow(Engine::SceneObject* window);
    void SetCurrentWindow(UIPopupWindowPanel* value);
    void _HideWindow(UIPopupWindowPanel* window);
    void _HideWindow(Engine::SceneObject* window);
    void _HideDone(UIPopupWindowPanel* window);
    void _HideAll();
    void DoClickClose();
    void _FadeBackGroundAndClose(float time, bool fadeIn);
    /// With `keepFade`, a running fade and the alphas it writes are left alone.
    void _SetState(bool closeAct, bool bgClick, bool bgAphla, bool keepFade = false);
    void StopFades();
    void _SetCloseButton(bool active);
    void PlaceBackgroundUnder(UIPopupWindowPanel* window);
    bool IsClosing(const UIPopupWindowPanel* window) const;
    void DropDead();

    Engine::Ref<Engine::Image> imgBackGround;
    Engine::Ref<Engine::Image> imgClose;
    /// Template → its window, in the order the templates were first opened.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, Engine::Ref<UIPopupWindowPanel>>> dictWindow;
    std::vector<Engine::Ref<UIPopupWindowPanel>> m_openWindows;
    std::vector<Engine::Ref<UIPopupWindowPanel>> curCloseingPanel;
    bool m_isFading = false;
    /// The window whose show started the running fade; its own config does not stop it.
    Engine::Ref<UIPopupWindowPanel> m_showFadeOwner;
};

template <class T>
T* UIPopupWindowCtrl::OpenDialogByTemplate(T* tmpl) {
    UIPopupWindowCtrl* self = instance();
    if (!self || !tmpl) return nullptr;
    UIPopupWindowPanel* opened = self->_OpenDialogByTemplate(tmpl->sceneObject());
    if (UIPopupWindowPanel* current = self->currentWindow()) current->LoadConfig();
    return opened ? opened->sceneObject()->template GetComponent<T>() : nullptr;
}

template <class T>
T* UIPopupWindowCtrl::OpenDialogByTemplate(T* tmpl, bool closeBtnActive, bool bgClickActive) {
    T* opened = OpenDialogByTemplate(tmpl);
    SetCurrentWindowsState(closeBtnActive, bgClickActive);
    return opened;
}

template <class T>
T* UIPopupWindowCtrl::OpenDialogByWindow(T* window) {
    if (!OpenDialogByWindow(window ? window->sceneObject() : nullptr)) return nullptr;
    return window;
}

template <class T>
T* UIPopupWindowCtrl::OpenDialogByWindow(T* window, bool closeBtnActive, bool bgClickActive) {
    T* opened = OpenDialogByWindow(window);
    SetCurrentWindowsState(closeBtnActive, bgClickActive);
    return opened;
}

}  // namespace QvTool
