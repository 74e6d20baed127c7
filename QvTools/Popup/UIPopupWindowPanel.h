#pragma once
// UIPopupWindowPanel: the component on the root object of a popup window; it says how the window
// shows and hides, and which config (shared close button, background click, background alpha) the
// popup manager applies while the window is on top.
//
// Show: when its object is enabled, an `Animation` window plays `showAnimName` on its animator and a
// `QvTween` window plays its quick tween forwards, then `eventOnShow` is raised. Hide: CallHide(done)
// stores `done` and starts the hide of its type (a `QvTween` window plays its quick tween backwards
// and ends when the reverse pass ends); the hide ends with HideDone(), which calls `done(this)`. A
// quick tween of a canvas-group kind (CanvasGroupFadeTo, CanvasGroupFade) also fades the shared
// background and close button in on show and out on hide, over the quick tween's duration. A
// window that cannot start a hide (`None`, an `Animation` window without animator, state name or a
// clip of the state's name, a `QvTween` window without quick tween or whose player starts nothing)
// finishes it at once, so it can never stick half-closed.
// The end of an `Animation` hide is this window's own animator event "HideDone" at the end of the
// clip named after the hide state; it is added on this animator only, never on the shared clip.
// Main thread only.

#include <functional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Animator;
class AnimationClip;
}  // namespace Engine

namespace QvTool {

class QvQuickTween;

enum class DisplayType { None = 0, Animation = 1, QvTween = 2, Other = 3 };

class UIPopupWindowPanel : public Engine::Behaviour {
    ENGINE_TYPE(UIPopupWindowPanel, "QvTool.UIPopupWindowPanel", Engine::Behaviour)
public:
    using DelOnPanel = std::function<void(UIPopupWindowPanel* pnl)>;

    DisplayType displayType = DisplayType::None;
    std::string showAnimName;
    std::string hideAnimName;
    /// A hide state for the next hide only; cleared by HideDone.
    std::string hideAnimNameOnce;
    bool actCloseButton = true;
    bool enbCommonBgButton = false;
    bool showBg = true;
    Engine::EventList<> eventOnShow;
    Engine::EventList<> eventWhenCallHide;
    /// The completion handed over by the last CallHide; kept after use.
    DelOnPanel onHideDone;

    DisplayType Display() const { return displayType; }
    void SetDisplay(DisplayType value) { displayType = value; }
    bool internalCtrlClose() const { return displayType != DisplayType::None; }
    bool isAnim() const { return displayType == DisplayType::Animation; }
    bool isQvTween() const { return displayType == DisplayType::QvTween; }

    /// The animator on this window's own object, looked up once; nullptr when there is none.
    Engine::Animator* animator();
    /// The quick tween on this window's own object, looked up once; nullptr when there is none.
    QvQuickTween* quickTween();

    void SetCloseState(bool act) { actCloseButton = act; }
    void SetBgClick(bool enb) { enbCommonBgButton = enb; }
    void SetBgState(bool show) { showBg = show; }

    /// Applies this window's config through the manager (UIPopupWindowCtrl::ApplyWindowConfig, which
    /// leaves a fade of this window's own show running); nothing without a manager.
    void LoadConfig();
    /// Starts this window's hide, which ends with HideDone() (at once when no hide can start);
    /// then raises `eventWhenCallHide`.
    void CallHide(DelOnPanel hideDone);
    /// Ends the hide: calls `onHideDone(this)` when set, then drops the one-shot hide state and its
    /// end event.
    void HideDone();
    /// For an `Animation` window and a non-empty name: replaces the show state.
    void SetAnimShowName(const std::string& state_animName);
    /// For an `Animation` window and a non-empty name: the next hide plays this state instead.
    void SetAnimHideNameOnce(const std::string& state_animName);
    /// Adds a listener of `eventWhenCallHide`; the token removes it again.
    Engine::EventToken LoginCallHideEvent(std::function<void()> act) { return eventWhenCallHide.AddListener(std::move(act)); }
    bool LogoutCallHideEvent(Engine::EventToken act) { return eventWhenCallHide.RemoveListener(act); }

    static void Reflect(Engine::Reflector<UIPopupWindowPanel>& r);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Plays the hide state; false when no hide can start with it.
    bool PlayHide(const std::string& state);
    /// Plays the quick tween backwards, ending with HideDone; false without a quick tween or when
    /// its player starts nothing.
    bool PlayHideTween();
    /// Whether the quick tween fades a canvas group, which the shared background and close button follow.
    bool FadesWithBackground();
    const Engine::AnimationClip* ClipNamed(const std::string& name);
    void AddEndEvent(const std::string& clipName);
    void RemoveEndEvent(const std::string& clipName);

    Engine::Ref<Engine::Animator> mAnim;
    bool animLooked = false;
    Engine::Ref<QvQuickTween> mTween;
    bool tweenLooked = false;
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::DisplayType, None, Animation, QvTween, Other)
