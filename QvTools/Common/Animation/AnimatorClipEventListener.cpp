/*
 * Play and CrossFade store the request, check that the state exists, start it and leave a routine
 * waiting for it; ListenCurrent skips the check and the wait. These paths meet in AddEndEvent,
 * which hangs an event on the running clip. A missing state or clip ends in _QvCallback as well,
 * so the action still runs and the component still goes away.
 */
#include "QvTools/Common/Animation/AnimatorClipEventListener.h"

#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionAnimator.h"

namespace QvTool {

void AnimatorClipEventListener::Store(Engine::Animator* anim, const std::string& state, std::function<void()> action,
                                      int onLayer) {
    animator = anim;
    onFinishState = std::move(action);
    layer = onLayer;
    stateName = state;
}

// Reads the fields, so Store must come first. On false the action has already run and this
// component is due for destruction, so the caller has to return at once.
bool AnimatorClipEventListener::CheckState() {
    if (QvExtension::HasState(animator.Get(), stateName, layer)) return true;
    Engine::Debug::Log("Don't find stateName with " + stateName, animator.Get());
    _QvCallback();
    return false;
}

void AnimatorClipEventListener::Play(Engine::Animator* anim, const std::string& state, std::function<void()> action,
                                     int onLayer) {
    Store(anim, state, std::move(action), onLayer);
    if (!CheckState()) return;
    anim->Play(state, onLayer);
    StartRoutine(WaitForState());
}

void AnimatorClipEventListener::CrossFade(Engine::Animator* anim, const std::string& state, float fadeTime,
                                          std::function<void()> cb, int onLayer) {
    Store(anim, state, std::move(cb), onLayer);
    if (!CheckState()) return;
    anim->CrossFade(state, fadeTime, onLayer);
    StartRoutine(WaitForState());
}

void AnimatorClipEventListener::ListenCurrent(Engine::Animator* anim, std::function<void()> action, int onLayer) {
    Store(anim, "", std::move(action), onLayer);
    AddEndEvent();
}

Engine::Routine AnimatorClipEventListener::WaitForState() {
    while (animator && (animator->IsInTransition(layer) ||
                        !animator->GetCurrentAnimatorStateInfo(layer).IsName(stateName))) {
        co_await Engine::EndOfFrame();
    }
    co_await Engine::EndOfFrame();
    AddEndEvent();
}

void AnimatorClipEventListener::AddEndEvent() {
    clip = QvExtension::GetRuntimeCurrentClip(animator.Get(), layer);
    if (!clip) {
        Engine::Debug::Log("Add event error", animator.Get());
        _QvCallback();
        return;
    }
    // The event finds its target by this string, which must match the name bound in Reflect.
    QvExtension::AddFinishEventToAnimationClip(animator.Get(), clip.Get(), "_QvCallback");
}

void AnimatorClipEventListener::_QvCallback() {
    // Destruction waits for the end of the frame, so the event can still fire again before then;
    // the flag stops a second run.
    if (m_finished) return;
    m_finished = true;
    std::function<void()> action = std::move(onFinishState);
    onFinishState = nullptr;
    if (action) action();
    Engine::Destroy(this);
}

void AnimatorClipEventListener::OnDestroy() {
    // The clip is set when the end event is about to be added, so a listener destroyed while still
    // waiting has nothing to take off.
    if (animator && clip) QvExtension::RemoveFinishEvent(animator.Get(), clip.Get());
}

void AnimatorClipEventListener::Reflect(Engine::Reflector<AnimatorClipEventListener>& r) {
    r.Method("_QvCallback", &AnimatorClipEventListener::_QvCallback);
}

}  // namespace QvTool
