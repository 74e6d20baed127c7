/*
 * Wraps each listener call in the same three steps: add a component, start it, then settle it.
 * Settled has to come last, because finished() can only report an end inside the call once the
 * listener has been started.
 */
#include "QvTools/Common/Animation/_AnimatorClipFinishEventListener.h"

#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {
namespace {

// A listener that finished inside the call is taken off now, so callers see it gone.
AnimatorClipEventListener* Settled(AnimatorClipEventListener* listener) {
    // A listener still waiting is returned unchanged, and a null one passes straight through.
    if (!listener || !listener->finished()) return listener;
    // The pointer dangles after this immediate destruction, so nullptr is returned in its place.
    Engine::DestroyImmediate(listener);
    return nullptr;
}

}  // namespace

AnimatorClipEventListener* _AnimatorClipFinishEventListener::GetListener(Engine::Animator* animator) {
    // Each call adds another component, so several listeners can wait on one animator.
    return animator ? animator->sceneObject()->AddComponent<AnimatorClipEventListener>() : nullptr;
}

AnimatorClipEventListener* _AnimatorClipFinishEventListener::QvPlay(Engine::Animator* animator,
                                                                    const std::string& stateName,
                                                                    std::function<void()> cb, int layer) {
    AnimatorClipEventListener* listener = GetListener(animator);
    // Without a listener the callback is dropped uncalled.
    if (listener) listener->Play(animator, stateName, std::move(cb), layer);
    return Settled(listener);
}

AnimatorClipEventListener* _AnimatorClipFinishEventListener::QvCrossFade(Engine::Animator* animator,
                                                                         const std::string& stateName, float fadeTime,
                                                                         std::function<void()> cb, int layer) {
    AnimatorClipEventListener* listener = GetListener(animator);
    if (listener) listener->CrossFade(animator, stateName, fadeTime, std::move(cb), layer);
    return Settled(listener);
}

AnimatorClipEventListener* _AnimatorClipFinishEventListener::QvAddFinishEventToCurrentState(
    Engine::Animator* animator, std::function<void()> cb, int layer) {
    AnimatorClipEventListener* listener = GetListener(animator);
    // This starts nothing on the animator itself; the listener only receives the layer to watch.
    if (listener) listener->ListenCurrent(animator, std::move(cb), layer);
    return Settled(listener);
}

}  // namespace QvTool
