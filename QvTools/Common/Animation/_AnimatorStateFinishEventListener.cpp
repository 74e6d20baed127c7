/*
 * Creates one listener component per request, hands it the animator and the callback, and passes
 * on only a listener that is still waiting. The front ends differ just in the listener method they
 * call; GetListener before it and Settled after it are common to them.
 */
#include "QvTools/Common/Animation/_AnimatorStateFinishEventListener.h"

#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {
namespace {

// A listener that finished inside the call is taken off now, so callers see it gone.
AnimatorStateEventListener* Settled(AnimatorStateEventListener* listener) {
    // The null test covers a missing animator, for which GetListener made no component.
    if (!listener || !listener->finished()) return listener;
    // Destroyed at once rather than at a later point, so the object does not keep a spent listener
    // after the call returns.
    Engine::DestroyImmediate(listener);
    return nullptr;
}

}  // namespace

AnimatorStateEventListener* _AnimatorStateFinishEventListener::GetListener(Engine::Animator* animator) {
    return animator ? animator->sceneObject()->AddComponent<AnimatorStateEventListener>() : nullptr;
}

// Here `layer` comes before the callback, while CrossFade and AddFinishEventToCurrentState take it
// last.
AnimatorStateEventListener* _AnimatorStateFinishEventListener::Play(Engine::Animator* animator,
                                                                    const std::string& stateName, int layer,
                                                                    std::function<void()> cb) {
    AnimatorStateEventListener* listener = GetListener(animator);
    if (listener) listener->Play(animator, stateName, layer, std::move(cb));
    return Settled(listener);
}

AnimatorStateEventListener* _AnimatorStateFinishEventListener::CrossFade(Engine::Animator* animator,
                                                                         const std::string& stateName, float fadeTime,
                                                                         std::function<void()> cb, int layer) {
    AnimatorStateEventListener* listener = GetListener(animator);
    if (listener) listener->CrossFade(animator, stateName, fadeTime, std::move(cb), layer);
    return Settled(listener);
}

AnimatorStateEventListener* _AnimatorStateFinishEventListener::AddFinishEventToCurrentState(Engine::Animator* animator,
                                                                                            std::function<void()> cb,
                                                                                            int layer) {
    AnimatorStateEventListener* listener = GetListener(animator);
    // The callback is moved into the listener, so `cb` must not be used after this line.
    if (listener) listener->ListenCurrent(animator, std::move(cb), layer);
    return Settled(listener);
}

}  // namespace QvTool
