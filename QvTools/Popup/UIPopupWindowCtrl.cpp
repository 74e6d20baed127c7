/*
 * Keeps popup windows as a stack in `m_openWindows`, whose last live entry is the current window,
 * and shares one background and one close button among them. Static wrappers look up the
 * controller and pass on to its members. Opening a panel leads to SetCurrentWindow(), which moves
 * it to the top, switches it on, loads its config and tells listeners. Closing has two steps:
 * _HideWindow() marks the window in `curCloseingPanel` and starts its hide, and _HideDone() later
 * switches it off and takes it off the stack. `m_isFading` locks ordinary close clicks while the
 * shared images fade.
 */
#include "QvTools/Popup/UIPopupWindowCtrl.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "QvTools/Tools/Extension/QvExtensionFade.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool {

namespace {

// A hidden background stays an active object at this alpha; switching the object off is a separate
// step.
constexpr float kHiddenBgAlpha = 0.01f;

/// The manager without the missing-manager error, for the operations that stay silent.
UIPopupWindowCtrl* QuietInstance() {
    // instance() is asked only once a controller is known to exist, as it logs an error otherwise.
    if (UIPopupWindowCtrl::HasInstance() || Engine::FindObjectOfType<UIPopupWindowCtrl>())
        return UIPopupWindowCtrl::instance();
    return nullptr;
}

void SetActiveIfDiffers(Engine::SceneObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void SetImageAlpha(const Engine::Ref<Engine::Image>& image, float alpha) {
    if (image) QvExtension::SetAlpha(Engine::Ref<Engine::Graphic>(image.Get()), alpha);
}

template <class List>
void EraseFirst(List& list, const UIPopupWindowPanel* window) {
    auto it = std::find_if(list.begin(), list.end(), [window](const auto& entry) { return entry.Get() == window; });
    if (it != list.end()) list.erase(it);
}

template <class List>
void EraseDead(List& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& entry) { return !entry; }), list.end());
}

}  // namespace

void UIPopupWindowCtrl::Reflect(Engine::Reflector<UIPopupWindowCtrl>& r) {
    r.Field("mParentWindow", &UIPopupWindowCtrl::mParentWindow)
        .Field("background", &UIPopupWindowCtrl::background)
        .Field("btnClose", &UIPopupWindowCtrl::btnClose)
        .Field("canClickBgToClose", &UIPopupWindowCtrl::canClickBgToClose)
        .Field("onPopupWindowEnable", &UIPopupWindowCtrl::onPopupWindowEnable)
        .Field("onPopupWindowDisable", &UIPopupWindowCtrl::onPopupWindowDisable)
        .Method("OnClickClose", &UIPopupWindowCtrl::OnClickClose)
        .Method("OnClickBackGround", &UIPopupWindowCtrl::OnClickBackGround);
}

void UIPopupWindowCtrl::Init() {
    if (background) imgBackGround = background->GetComponent<Engine::Image>();
    if (btnClose) imgClose = btnClose->GetComponent<Engine::Image>();
    // Must be read before a fade or _SetState() changes the image: this is the alpha a shown
    // background returns to, so one set to 0.6 fades in to 0.6.
    if (imgBackGround) alphaBackground = imgBackGround->color().a;
}

void UIPopupWindowCtrl::Start() {
    if (!btnClose) return;
    SetActiveIfDiffers(btnClose.Get(), false);
    // Under the same parent as the windows, SetAsLastSibling() can put the button above them.
    btnClose->transform()->SetParent(parentWindow()->transform(), true);
}

Engine::SceneObject* UIPopupWindowCtrl::parentWindow() const {
    return mParentWindow ? mParentWindow.Get() : sceneObject();
}

// A window destroyed elsewhere leaves a dead reference behind. Lookups such as currentWindow()
// call this first, so even a read may shorten the lists, and the list from openWindows() should be
// copied before windows open or close.
void UIPopupWindowCtrl::DropDead() {
    EraseDead(m_openWindows);
    EraseDead(curCloseingPanel);
}

const std::vector<Engine::Ref<UIPopupWindowPanel>>& UIPopupWindowCtrl::openWindows() {
    DropDead();
    return m_openWindows;
}

UIPopupWindowPanel* UIPopupWindowCtrl::currentWindow() {
    DropDead();
    return m_openWindows.empty() ? nullptr : m_openWindows.back().Get();
}

bool UIPopupWindowCtrl::IsClosing(const UIPopupWindowPanel* window) const {
    return std::any_of(curCloseingPanel.begin(), curCloseingPanel.end(),
                       [window](const auto& entry) { return entry.Get() == window; });
}

// ---- opening

UIPopupWindowPanel* UIPopupWindowCtrl::_OpenDialogByTemplate(Engine::SceneObject* tmpl) {
    if (!tmpl) return nullptr;
    auto it = std::find_if(dictWindow.begin(), dictWindow.end(),
                           [tmpl](const auto& entry) { return entry.first.Get() == tmpl; });
    UIPopupWindowPanel* window = nullptr;
    if (it != dictWindow.end()) {
        // One window is kept per template and reused; a clone destroyed meanwhile is made anew in
        // the same entry.
        if (!it->second) it->second = CreateWindowPanel(tmpl);
        window = it->second.Get();
    } else {
        window = CreateWindowPanel(tmpl);
        dictWindow.emplace_back(tmpl, window);
    }
    return _OpenDialogByWindow(window);
}

UIPopupWindowPanel* UIPopupWindowCtrl::CreateWindowPanel(Engine::SceneObject* tmpl) {
    Engine::SceneObject* clone = QvExtension::AddSceneObject(parentWindow(), tmpl, false, false);
    auto* window = clone->GetComponent<UIPopupWindowPanel>();
    // A template without the panel component gets one here, because the stack and the hide
    // callback work on panels.
    return window ? window : clone->AddComponent<UIPopupWindowPanel>();
}

UIPopupWindowPanel* UIPopupWindowCtrl::_OpenDialogByWindow(UIPopupWindowPanel* window) {
    if (!window || window == currentWindow()) return window;
    const Engine::Ref<UIPopupWindowPanel> opened(window);
    SetCurrentWindow(window);
    // A listener or the window's own show may have destroyed it.
    if (!opened) return currentWindow();
    // The steps from here on depend on their order. With siblings background, A, B, button,
    // opening A gives background, B, button, A; then B, button, background, A; and last B,
    // background, A, button.
    window->transform()->SetAsLastSibling();
    PlaceBackgroundUnder(window);
    SetActiveIfDiffers(background.Get(), true);
    if (btnClose) btnClose->transform()->SetAsLastSibling();
    return currentWindow();
}

Engine::SceneObject* UIPopupWindowCtrl::_OpenDialogByWindow(Engine::SceneObject* window) {
    if (!window) return nullptr;
    if (auto* panel = window->GetComponent<UIPopupWindowPanel>()) {
        _OpenDialogByWindow(panel);
    } else {
        SetActiveIfDiffers(window, true);
    }
    return window;
}

void UIPopupWindowCtrl::PlaceBackgroundUnder(UIPopupWindowPanel* window) {
    if (!background || !window || background.Get() == parentWindow()) return;
    Engine::Transform* bg = background->transform();
    Engine::Transform* win = window->transform();
    // Sibling indices compare only under one parent.
    if (bg->parent() != win->parent()) return;
    // With the background at 0 and the window at 3 the target is 2; with the background at 5 it is
    // 3, which pushes the window to 4.
    const int index = win->GetSiblingIndex();
    // Moving the background out from below the window shifts the window down by one.
    bg->SetSiblingIndex(bg->GetSiblingIndex() < index ? index - 1 : index);
}

// Null closes the top window; another value puts that window on top. The first test also covers
// null with no open window, so pop_back() below never meets an empty list.
void UIPopupWindowCtrl::SetCurrentWindow(UIPopupWindowPanel* value) {
    UIPopupWindowPanel* previous = currentWindow();
    if (value == previous) return;
    const Engine::Ref<UIPopupWindowPanel> previousRef(previous);
    if (value) {
        // Taken out before being added, so a reopened window is listed once: A, B, C with A opened
        // becomes B, C, A. The list is empty here only when no window was open, so the enable
        // event marks the first one.
        EraseFirst(m_openWindows, value);
        if (m_openWindows.empty()) onPopupWindowEnable.Invoke();
        m_openWindows.emplace_back(value);
        // A window that was still open keeps running and does not replay its show.
        SetActiveIfDiffers(value->sceneObject(), true);
    } else {
        m_openWindows.pop_back();
        DropDead();
        if (m_openWindows.empty()) {
            SetActiveIfDiffers(background.Get(), false);
            SetActiveIfDiffers(btnClose.Get(), false);
            onPopupWindowDisable.Invoke();
        }
    }
    UIPopupWindowPanel* top = currentWindow();
    if (top) top->LoadConfig();
    // Listeners get the previous window through the reference, which gives null if it was
    // destroyed on the way.
    onCurWindowChange.Invoke(previousRef.Get(), currentWindow());
}

UIPopupWindowPanel* UIPopupWindowCtrl::OpenDialogByTemplate(Engine::SceneObject* tmpl) {
    UIPopupWindowCtrl* self = instance();
    if (!self) return nullptr;
    UIPopupWindowPanel* window = self->_OpenDialogByTemplate(tmpl);
    if (window) window->LoadConfig();
    return window;
}

UIPopupWindowPanel* UIPopupWindowCtrl::OpenDialogByTemplate(Engine::SceneObject* tmpl, bool closeBtnActive,
                                                            bool bgClickActive) {
    UIPopupWindowPanel* window = OpenDialogByTemplate(tmpl);
    // Set after opening, so the arguments win over the config just loaded.
    SetCloseButton(closeBtnActive);
    SetCanClickBgToClose(bgClickActive);
    return window;
}

Engine::SceneObject* UIPopupWindowCtrl::OpenDialogByWindow(Engine::SceneObject* window) {
    UIPopupWindowCtrl* self = instance();
    if (!self) return nullptr;
    Engine::SceneObject* opened = self->_OpenDialogByWindow(window);
    if (UIPopupWindowPanel* current = self->currentWindow()) current->LoadConfig();
    return opened;
}

Engine::SceneObject* UIPopupWindowCtrl::OpenDialogByWindow(Engine::SceneObject* window, bool closeBtnActive,
                                                          bool bgClickActive) {
    Engine::SceneObject* opened = OpenDialogByWindow(window);
    SetCloseButton(closeBtnActive);
    SetCanClickBgToClose(bgClickActive);
    return opened;
}

void UIPopupWindowCtrl::OpenListPanel(const std::vector<Engine::Ref<UIPopupWindowPanel>>& list) {
    UIPopupWindowCtrl* self = instance();
    if (!self) return;
    // A copy: the list may be the record itself.
    const std::vector<Engine::Ref<UIPopupWindowPanel>> windows = list;
    // Opened from first to last, so the last live entry ends on top: with A, B already open, A
    // goes up and then B, giving A, B again.
    for (const auto& window : windows) {
        if (window) self->_OpenDialogByWindow(window.Get());
    }
}

void UIPopupWindowCtrl::RecordCurrentPanels() {
    if (UIPopupWindowCtrl* self = instance()) self->recordPanels = self->openWindows();
}

void UIPopupWindowCtrl::BackListPanel() {
    if (UIPopupWindowCtrl* self = instance()) OpenListPanel(self->recordPanels);
}

// ---- closing

void UIPopupWindowCtrl::_HideWindow(UIPopupWindowPanel* window) {
    if (!window) {
        Engine::Debug::Log("---Error: 没有打开的窗口");
        return;
    }
    if (IsClosing(window)) {
        Engine::Debug::Log("--- Pop: 正在处理关闭");
        return;
    }
    // Marked before CallHide(), because a hide may end at once and _HideDone() ignores a window
    // that is not marked. The callback holds a reference to test, so a hide that outlives the
    // controller does nothing here.
    curCloseingPanel.emplace_back(window);
    window->CallHide([self = Engine::Ref<UIPopupWindowCtrl>(this)](UIPopupWindowPanel* pnl) {
        if (self) self->_HideDone(pnl);
    });
}

void UIPopupWindowCtrl::_HideWindow(Engine::SceneObject* window) {
    if (!window) return;
    if (auto* panel = window->GetComponent<UIPopupWindowPanel>()) {
        _HideWindow(panel);
        return;
    }
    // Without a panel there is no hide to play and no stack entry, so the object goes off at once.
    window->SetActive(false);
    Engine::Debug::Log("---Error: 未找到UIPopupWindowPanel组件");
}

void UIPopupWindowCtrl::_HideDone(UIPopupWindowPanel* window) {
    // Only a requested hide ends: a stray HideDone must not close a window opened again since.
    if (!window || !IsClosing(window)) return;
    // The mark goes first, so a second callback is ignored and the window can be hidden again
    // later.
    EraseFirst(curCloseingPanel, window);
    window->sceneObject()->SetActive(false);
    if (window == currentWindow()) {
        SetCurrentWindow(nullptr);
        PlaceBackgroundUnder(currentWindow());
    } else {
        // A window below the top just leaves the list: A, B with A closed becomes B, with no
        // change event and no config load.
        EraseFirst(m_openWindows, window);
    }
}

void UIPopupWindowCtrl::_HideAll() {
    // A snapshot: a hide that ends at once may open windows from its listeners.
    std::vector<Engine::Ref<UIPopupWindowPanel>> windows;
    // `dictWindow` holds the windows made from templates, so those are the ones hidden here, in
    // the order their templates were first opened.
    for (const auto& entry : dictWindow) windows.push_back(entry.second);
    for (const auto& window : windows) {
        if (window && window->isActiveAndEnabled()) _HideWindow(window.Get());
    }
}

void UIPopupWindowCtrl::HideCurrent() {
    if (UIPopupWindowCtrl* self = instance()) self->_HideWindow(self->currentWindow());
}

void UIPopupWindowCtrl::OnClickHideCurrent() {
    if (UIPopupWindowCtrl* self = instance()) self->OnClickClose();
}

void UIPopupWindowCtrl::HideAll() {
    if (UIPopupWindowCtrl* self = instance()) self->_HideAll();
}

void UIPopupWindowCtrl::HideWindow(Engine::SceneObject* window) {
    if (UIPopupWindowCtrl* self = instance()) self->_HideWindow(window);
}

void UIPopupWindowCtrl::OnClickClose() {
    // In outside mode the click is handed over whole: no window is hidden here and the fade lock
    // is not consulted.
    if (externalCtrlClose) {
        if (externalCtrlCloseEvent) externalCtrlCloseEvent();
        return;
    }
    if (!m_isFading) DoClickClose();
}

void UIPopupWindowCtrl::OnClickBackGround() {
    if (!m_isFading && canClickBgToClose) DoClickClose();
}

void UIPopupWindowCtrl::DoClickClose() {
    _HideWindow(currentWindow());
    if (onClickDoCloseCurrentWindow) {
        // Emptied before the call, so the callback runs once and may register a successor. It runs
        // after the hide was requested, which may be before the hide has ended.
        auto act = std::move(onClickDoCloseCurrentWindow);
        onClickDoCloseCurrentWindow = nullptr;
        act();
    }
}

// ---- queries

UIPopupWindowPanel* UIPopupWindowCtrl::CurrentWindow() {
    UIPopupWindowCtrl* self = instance();
    return self ? self->currentWindow() : nullptr;
}

bool UIPopupWindowCtrl::HasWindow() { return CurrentWindow() != nullptr; }

bool UIPopupWindowCtrl::IsCurrentWindow(const Engine::SceneObject* window) {
    UIPopupWindowPanel* current = CurrentWindow();
    return current && window && current->sceneObject() == window;
}

bool UIPopupWindowCtrl::IsCloseingWindow(const Engine::SceneObject* window) {
    UIPopupWindowCtrl* self = instance();
    if (!self || !window) return false;
    // With dead entries gone, an object without a panel matches nothing and gives false.
    self->DropDead();
    return self->IsClosing(window->GetComponent<UIPopupWindowPanel>());
}

// ---- background and close button

bool UIPopupWindowCtrl::CanClickBgToClose() {
    UIPopupWindowCtrl* self = instance();
    return self && self->canClickBgToClose;
}

void UIPopupWindowCtrl::SetCanClickBgToClose(bool value) {
    if (UIPopupWindowCtrl* self = instance()) self->canClickBgToClose = value;
}

void UIPopupWindowCtrl::_SetCloseButton(bool active) {
    SetActiveIfDiffers(btnClose.Get(), active);
    SetImageAlpha(imgClose, active ? 1.0f : 0.0f);
}

void UIPopupWindowCtrl::SetCloseButton(bool active) {
    if (UIPopupWindowCtrl* self = instance()) self->_SetCloseButton(active);
}

void UIPopupWindowCtrl::SetCurrentWindowsState(bool closeBtnActive, bool bgClickActive) {
    SetCloseButton(closeBtnActive);
    SetCanClickBgToClose(bgClickActive);
}

void UIPopupWindowCtrl::StopFades() {
    // The counters are stopped by image, and the lock and its owner are cleared here, so clicks
    // work again at once.
    if (imgClose) _StaticQvTimeCount::DoStopQvTimeCount(imgClose.Get());
    if (imgBackGround) _StaticQvTimeCount::DoStopQvTimeCount(imgBackGround.Get());
    m_isFading = false;
    m_showFadeOwner = nullptr;
}

void UIPopupWindowCtrl::_SetState(bool closeAct, bool bgClick, bool bgAphla, bool keepFade) {
    // A fade still running would overwrite the alphas set here, and would keep the clicks locked;
    // only the fade of the window's own show is left to finish.
    const bool keep = keepFade && m_isFading;
    if (!keep) StopFades();
    if (btnClose) {
        // The active state and the click flag are applied even while a fade is kept; only the
        // alphas are left to it.
        SetActiveIfDiffers(btnClose.Get(), closeAct);
        if (!keep) SetImageAlpha(imgClose, 1.0f);
    }
    if (background) {
        canClickBgToClose = bgClick;
        if (!keep) SetImageAlpha(imgBackGround, bgAphla ? alphaBackground : kHiddenBgAlpha);
    }
}

void UIPopupWindowCtrl::SetState(bool closeAct, bool bgClick, bool bgAphla) {
    if (UIPopupWindowCtrl* self = QuietInstance()) self->_SetState(closeAct, bgClick, bgAphla);
}

void UIPopupWindowCtrl::ApplyWindowConfig(UIPopupWindowPanel* window) {
    UIPopupWindowCtrl* self = window ? QuietInstance() : nullptr;
    if (!self) return;
    // The config may be loaded while the window's own show is fading the shared images in; that
    // fade goes on, while one started for another window is stopped.
    const bool ownFade = self->m_showFadeOwner && self->m_showFadeOwner.Get() == window;
    self->_SetState(window->actCloseButton, window->enbCommonBgButton, window->showBg, ownFade);
}

void UIPopupWindowCtrl::FadeInForShow(UIPopupWindowPanel* window, float time) {
    UIPopupWindowCtrl* self = QuietInstance();
    if (!self) return;
    self->_FadeBackGroundAndClose(time, true);
    // A fade of no time has ended already and cleared the lock, so no owner is recorded for it.
    if (self->m_isFading) self->m_showFadeOwner = window;
}

void UIPopupWindowCtrl::SetCurrentWindowConfig(bool bgClick, bool showClose, bool showBg) {
    UIPopupWindowCtrl* self = QuietInstance();
    UIPopupWindowPanel* current = self ? self->currentWindow() : nullptr;
    if (!current) return;
    current->SetBgClick(bgClick);
    current->SetCloseState(showClose);
    current->SetBgState(showBg);
}

void UIPopupWindowCtrl::SetBackGroundAlpha(bool show) {
    if (UIPopupWindowCtrl* self = QuietInstance())
        SetImageAlpha(self->imgBackGround, show ? self->alphaBackground : kHiddenBgAlpha);
}

void UIPopupWindowCtrl::SetBackGround(bool act) {
    if (UIPopupWindowCtrl* self = QuietInstance()) SetActiveIfDiffers(self->background.Get(), act);
}

void UIPopupWindowCtrl::_FadeBackGroundAndClose(float time, bool fadeIn) {
    // Earlier fades are stopped first, so that none goes on changing the same images.
    StopFades();
    // Both fades share this: whichever ends first opens the lock, and both are given the same
    // time.
    auto fadeDone = [self = Engine::Ref<UIPopupWindowCtrl>(this)] {
        if (!self) return;
        self->m_isFading = false;
        self->m_showFadeOwner = nullptr;
    };
    // The lock is set before each fade starts: a fade of no time ends inside FadeTo.
    if (imgClose) {
        SetImageAlpha(imgClose, fadeIn ? 0.0f : 1.0f);
        m_isFading = true;
        QvExtension::FadeTo(Engine::Ref<Engine::Graphic>(imgClose.Get()), time, fadeIn ? 1.0f : 0.0f, fadeDone);
    }
    if (imgBackGround) {
        SetImageAlpha(imgBackGround, fadeIn ? kHiddenBgAlpha : alphaBackground);
        m_isFading = true;
        QvExtension::FadeTo(Engine::Ref<Engine::Graphic>(imgBackGround.Get()), time,
                            fadeIn ? alphaBackground : kHiddenBgAlpha, fadeDone);
    }
}

void UIPopupWindowCtrl::FadeBackGroundAndClose(float time, bool fadeIn) {
    if (UIPopupWindowCtrl* self = QuietInstance()) self->_FadeBackGroundAndClose(time, fadeIn);
}

// ---- outside close mode and listeners

void UIPopupWindowCtrl::SetExternalCtrlClose(bool isExternal, std::function<void()> doClose) {
    // In outside mode an empty `doClose` makes the close button do nothing.
    externalCtrlClose = isExternal;
    externalCtrlCloseEvent = std::move(doClose);
}

void UIPopupWindowCtrl::LoginButtonCloseEvent(std::function<void()> act) {
    if (UIPopupWindowCtrl* self = instance()) self->onClickDoCloseCurrentWindow = std::move(act);
}

void UIPopupWindowCtrl::ClearButtonCloseEvent() {
    if (UIPopupWindowCtrl* self = instance()) self->onClickDoCloseCurrentWindow = nullptr;
}

Engine::EventToken UIPopupWindowCtrl::LoginWindowPanel(DelOnWindow method) {
    UIPopupWindowCtrl* self = instance();
    // Without a controller nothing is registered and the token is 0.
    return self ? self->onCurWindowChange.Add(std::move(method)) : 0;
}

void UIPopupWindowCtrl::LogoutWindowPanel(Engine::EventToken method) {
    // Tested first, so a listener leaving after the controller is gone does not cause an error
    // line.
    if (HasInstance()) instance()->onCurWindowChange.Remove(method);
}

}  // namespace QvTool
