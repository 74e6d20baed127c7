/*
 * Follows an animator by polling it. Play, CrossFade and ListenCurrent record the request through
 * Init and start Wait, which picks a finish test to suit the captured clip and stores it in
 * onCheckMethod. LateUpdate runs that test and does nothing until it is set. A clip-less state
 * with a length takes a timed wait instead.
 */
#include "QvTools/Common/Animation/AnimatorStateEventListener.h"

#include <cstdio>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Extension/QvExtensionAnimator.h"

namespace QvTool {

Engine::Animator* AnimatorStateEventListener::animator() {
    if (!mAnim) mAnim = sceneObject()->GetComponent<Engine::Animator>();
    return mAnim.Get();
}

void AnimatorStateEventListener::Init(Engine::Animator* anim, const std::string& stateName, int layer,
                                      std::function<void()> cb) {
    mAnim = anim;
    curCheckLayer = layer;
    onFinishState = std::move(cb);
    checkState = stateName;
    // Must be read before the caller starts the state: it records whether that state was already
    // showing, which later decides where Wait counts a loop from. IsCurrentState uses the three
    // fields assigned above.
    isRepeat = anim && !stateName.empty() && IsCurrentState();
}

// The action comes by reference and is moved from on failure alone, so on success the caller still
// holds it for Init.
bool AnimatorStateEventListener::CheckState(Engine::Animator* anim, const std::string& stateName,
                                            std::function<void()>& cb) {
    if (anim && QvExtension::HasState(anim, stateName, curCheckLayer)) return true;
    onFinishState = std::move(cb);
    Engine::Debug::Log("Don't find stateName with " + stateName, anim);
    _QvCallback();
    return false;
}

void AnimatorStateEventListener::Play(Engine::Animator* anim, const std::string& stateName, int layer,
                                      std::function<void()> cb) {
    // Set ahead of Init because CheckState looks for the state on this layer.
    curCheckLayer = layer;
    if (!CheckState(anim, stateName, cb)) return;
    Init(anim, stateName, layer, std::move(cb));
    anim->Play(stateName, layer);
    StartRoutine(Wait(false));
}

void AnimatorStateEventListener::CrossFade(Engine::Animator* anim, const std::string& stateName, float fadeTime,
                                           std::function<void()> cb, int layer) {
    curCheckLayer = layer;
    if (!CheckState(anim, stateName, cb)) return;
    Init(anim, stateName, layer, std::move(cb));
    anim->CrossFade(stateName, fadeTime, layer);
    StartRoutine(Wait(true));
}

void AnimatorStateEventListener::ListenCurrent(Engine::Animator* anim, std::function<void()> cb, int layer) {
    // The empty name makes SwitchedAway compare clips instead of state names.
    Init(anim, "", layer, std::move(cb));
    StartRoutine(Wait(false));
}

void AnimatorStateEventListener::_QvCallback() {
    if (m_finished) return;
    m_finished = true;
    // Dropping the test is possible here because LateUpdate calls this after the test has
    // returned, not from inside it.
    onCheckMethod = nullptr;
    std::function<void()> action = std::move(onFinishState);
    onFinishState = nullptr;
    if (action) action();
    Engine::Destroy(this);
}

bool AnimatorStateEventListener::IsCurrentState() {
    return mAnim && mAnim->GetCurrentAnimatorStateInfo(curCheckLayer).IsName(checkState);
}

bool AnimatorStateEventListener::SwitchedAway() {
    if (!checkState.empty()) return !IsCurrentState();
    return QvExtension::GetRuntimeCurrentClip(mAnim.Get(), curCheckLayer) != checkClip.Get();
}

void AnimatorStateEventListener::LateUpdate() {
    if (onCheckMethod && onCheckMethod()) _QvCallback();
}

Engine::Routine AnimatorStateEventListener::Wait(bool crossFade) {
    if (crossFade) {
        while (mAnim && (mAnim->IsInTransition(curCheckLayer) || (!checkState.empty() && !IsCurrentState()))) {
            co_await Engine::EndOfFrame();
        }
    }
    co_await Engine::EndOfFrame();
    if (!mAnim) co_return;
    Engine::Animator* anim = mAnim.Get();
    checkClip = QvExtension::GetCurrentClip(anim, curCheckLayer);
    const Engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(curCheckLayer);
    if (!checkClip) {
        if (state.length > 0.0f) {
            // The wait follows the animator's own clock: with unscaled time, a state of length 2
            // waits 2 real seconds even while game time is slowed.
            StartRoutine(CallbackAfter(state.length, anim->updateMode == Engine::AnimatorUpdateMode::UnscaledTime));
            co_return;
        }
        const bool current = IsCurrentState();
        Engine::Debug::Log("current play state is null " + checkState + ",\ncrossFade " + (crossFade ? "True" : "False") +
                               "\nCheck Name " + checkState + " | is current state - " + (current ? "True" : "False") +
                               "\n",
                           anim);
        _QvCallback();
        co_return;
    }
    if (checkClip->isLooping()) {
        // The baseline for one loop. If the state was already playing at 3.4, it is done at 4.4.
        // After a cross-fade into a new state that ends at 0.3, the baseline is 0, so it is done
        // at 1.0 and not at 1.3.
        preNormalizedTime = crossFade && !isRepeat ? 0.0f : state.normalizedTime;
        onCheckMethod = [this] {
            // The animator is tested first, since the later terms dereference it; a destroyed
            // animator counts as finished.
            return !mAnim ||
                   mAnim->GetCurrentAnimatorStateInfo(curCheckLayer).normalizedTime - preNormalizedTime >= 1.0f ||
                   SwitchedAway();
        };
    } else {
        // No baseline is needed, as the time is compared with 1 directly: a clip found already at
        // its end finishes on the first test.
        onCheckMethod = [this] {
            return !mAnim || mAnim->GetCurrentAnimatorStateInfo(curCheckLayer).normalizedTime >= 1.0f ||
                   SwitchedAway();
        };
    }
}

Engine::Routine AnimatorStateEventListener::CallbackAfter(float seconds, bool realTime) {
    if (realTime) {
        co_await Engine::WaitRealSeconds(seconds);
    } else {
        co_await Engine::WaitSeconds(seconds);
    }
    _QvCallback();
}

}  // namespace QvTool
