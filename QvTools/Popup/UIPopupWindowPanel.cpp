/*
 * Drives one popup window from its enable to the end of its hide, by animator state, quick tween
 * or the window's own code. CallHide stores the completion before it starts the hide, because the
 * end may come before the starting call returns. An animator hide ends through a clip event, a
 * tween hide through a callback and a hide that could not start through a direct call, and these
 * three meet in HideDone. The completion may destroy the window, so the code that runs after it
 * checks a reference first.
 */
#include "QvTools/Popup/UIPopupWindowPanel.h"

#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Tween/Runtime/QvQuickTween.h"

namespace QvTool {

namespace {
// Must equal the method name given in Reflect: the clip event carries its handler as text, so
// renaming one alone would leave animator hides without an end.
constexpr const char* kHideDoneEvent = "HideDone";
}  // namespace

void UIPopupWindowPanel::Reflect(Engine::Reflector<UIPopupWindowPanel>& r) {
    r.Field("displayType", &UIPopupWindowPanel::displayType)
        .Field("showAnimName", &UIPopupWindowPanel::showAnimName)
        .Field("hideAnimName", &UIPopupWindowPanel::hideAnimName)
        .Field("actCloseButton", &UIPopupWindowPanel::actCloseButton)
        .Field("enbCommonBgButton", &UIPopupWindowPanel::enbCommonBgButton)
        .Field("showBg", &UIPopupWindowPanel::showBg)
        .Field("eventOnShow", &UIPopupWindowPanel::eventOnShow)
        .Field("eventWhenCallHide", &UIPopupWindowPanel::eventWhenCallHide)
        .Method("HideDone", &UIPopupWindowPanel::HideDone)
        .Method("LoadConfig", &UIPopupWindowPanel::LoadConfig);
}

// The flag marks the lookup as done even when it found nothing, so a window without an animator is
// not searched again.
Engine::Animator* UIPopupWindowPanel::animator() {
    if (!animLooked) {
        animLooked = true;
        mAnim = sceneObject()->GetComponent<Engine::Animator>();
    }
    return mAnim.Get();
}

QvQuickTween* UIPopupWindowPanel::quickTween() {
    if (!tweenLooked) {
        tweenLooked = true;
        mTween = sceneObject()->GetComponent<QvQuickTween>();
    }
    return mTween.Get();
}

bool UIPopupWindowPanel::FadesWithBackground() {
    const QvQuickTween* quick = quickTween();
    if (!quick) return false;
    const QvTweenType type = quick->tween.tweenType;
    return type == QvTweenType::CanvasGroupFadeTo || type == QvTweenType::CanvasGroupFade;
}

void UIPopupWindowPanel::LoadConfig() { UIPopupWindowCtrl::ApplyWindowConfig(this); }

// Runs on each enable, so a cached window replays its show whenever it reopens. The event is
// raised for every display type, when the show has started rather than ended.
void UIPopupWindowPanel::OnEnable() {
    if (isQvTween()) {
        if (QvQuickTween* quick = quickTween()) {
            quick->Play();
            if (FadesWithBackground()) UIPopupWindowCtrl::FadeInForShow(this, quick->qvTweenParam.duration);
        }
    } else if (isAnim() && !showAnimName.empty()) {
        if (Engine::Animator* anim = animator()) anim->Play(showAnimName);
    }
    eventOnShow.Invoke();
}

void UIPopupWindowPanel::Start() {
    if (isAnim() && !hideAnimName.empty()) AddEndEvent(hideAnimName);
}

void UIPopupWindowPanel::OnDestroy() {
    if (isAnim() && !hideAnimName.empty()) RemoveEndEvent(hideAnimName);
}

void UIPopupWindowPanel::CallHide(DelOnPanel hideDone) {
    onHideDone = std::move(hideDone);
    const Engine::Ref<UIPopupWindowPanel> self(this);
    bool started = false;
    if (isAnim()) {
        // A one-shot name wins outright: with hideAnimName "Out" and a one-shot "Fast" that has no
        // clip, the hide ends at once and "Out" is not tried.
        started = PlayHide(!hideAnimNameOnce.empty() ? hideAnimNameOnce : hideAnimName);
    } else if (isQvTween()) {
        started = PlayHideTween();
    } else if (displayType == DisplayType::Other) {
        // The window's own code calls HideDone.
        started = true;
    }
    if (!started) HideDone();
    if (self) eventWhenCallHide.Invoke();
}

bool UIPopupWindowPanel::PlayHide(const std::string& state) {
    Engine::Animator* anim = animator();
    if (!anim || state.empty() || !ClipNamed(state)) return false;
    // Again here: a hide asked for before this window's Start still needs its end event.
    AddEndEvent(state);
    anim->Play(state);
    return true;
}

bool UIPopupWindowPanel::PlayHideTween() {
    QvQuickTween* quick = quickTween();
    if (!quick) return false;
    const Engine::Ref<UIPopupWindowPanel> self(this);
    // Shared with the callback, which can outlive this call; it tells an end inside PlayReverse
    // from a pass still running.
    auto ended = std::make_shared<bool>(false);
    quick->PlayReverse([self, ended] {
        *ended = true;
        if (self) self->HideDone();
    });
    // The flag is tested first: after an end, the window and its quick tween may be gone, and
    // quick must not be read.
    if (!*ended && self && !quick->tween.curTween) {
        // Nothing plays (the player has no target or no kind): the hide cannot end by itself.
        quick->curReverseEvent = nullptr;
        // CallHide now runs HideDone itself; with the callback dropped, a later end of the tween
        // cannot run it again.
        return false;
    }
    // A reverse pass of no time has ended inside PlayReverse: no fade to outlive the window then.
    if (!*ended && self && FadesWithBackground())
        UIPopupWindowCtrl::FadeBackGroundAndClose(quick->qvTweenParam.duration, false);
    return true;
}

void UIPopupWindowPanel::HideDone() {
    if (onHideDone) onHideDone(this);
    if (!hideAnimNameOnce.empty()) {
        // The regular hide state keeps its end event.
        if (!(isAnim() && hideAnimNameOnce == hideAnimName)) RemoveEndEvent(hideAnimNameOnce);
        hideAnimNameOnce.clear();
    }
}

void UIPopupWindowPanel::SetAnimShowName(const std::string& state_animName) {
    if (isAnim() && !state_animName.empty()) showAnimName = state_animName;
}

void UIPopupWindowPanel::SetAnimHideNameOnce(const std::string& state_animName) {
    if (!isAnim() || state_animName.empty()) return;
    hideAnimNameOnce = state_animName;
    AddEndEvent(state_animName);
}

const Engine::AnimationClip* UIPopupWindowPanel::ClipNamed(const std::string& name) {
    Engine::Animator* anim = animator();
    Engine::AnimatorController* controller = anim ? anim->runtimeAnimatorController() : nullptr;
    if (!controller) return nullptr;
    for (const Engine::AnimationClip* clip : controller->animationClips()) {
        if (clip && clip->name == name) return clip;
    }
    return nullptr;
}

void UIPopupWindowPanel::AddEndEvent(const std::string& clipName) {
    const Engine::AnimationClip* clip = ClipNamed(clipName);
    // Past this check mAnim is set, since ClipNamed finds a clip only through animator().
    if (!clip) return;
    Engine::AnimationEvent event;
    event.time = clip->length;
    event.functionName = kHideDoneEvent;
    // One end event per clip: the hide state and the one-shot state may name the same clip.
    mAnim->RemoveClipEvent(clip, event);
    mAnim->AddClipEvent(clip, event);
}

void UIPopupWindowPanel::RemoveEndEvent(const std::string& clipName) {
    const Engine::AnimationClip* clip = ClipNamed(clipName);
    if (!clip) return;
    Engine::AnimationEvent event;
    // The event is described anew, not kept, so time and name must match AddEndEvent: a clip of
    // length 0.5 has it at 0.5 in both.
    event.time = clip->length;
    event.functionName = kHideDoneEvent;
    mAnim->RemoveClipEvent(clip, event);
}

}  // namespace QvTool
