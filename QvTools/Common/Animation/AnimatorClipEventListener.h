#pragma once
// AnimatorClipEventListener: plays (or cross-fades) a state and calls back when the running clip
// reaches its end, through an end event ("_QvCallback") it adds to the clip on this animator; a
// temporary component on the animator's object.
//
// After Play or CrossFade it checks at the end of each frame whether the layer is out of transition
// and shows the state; one end of frame after the first positive check it adds the end event to the
// clip then playing. ListenCurrent adds it at once. Without a clip to carry the event it logs the
// info "Add event error" and calls back at once; a missing state logs "Don't find stateName with
// <name>" and calls back at once. Calling back runs the action at most once and destroys the
// listener (at the end of the frame); destroying the listener takes its end event off the clip.
// A state that never becomes current is waited for as long as the listener lives. Main thread only.

#include <functional>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/Routine.h"

namespace QvTool {

class AnimatorClipEventListener : public Engine::Behaviour {
    ENGINE_TYPE(AnimatorClipEventListener, "QvTool.AnimatorClipEventListener", Engine::Behaviour)
public:
    std::function<void()> onFinishState;
    Engine::Ref<Engine::Animator> animator;
    int layer = 0;
    std::string stateName;
    Engine::Ref<Engine::AnimationClip> clip;

    void Play(Engine::Animator* animator, const std::string& stateName, std::function<void()> action, int layer);
    void CrossFade(Engine::Animator* animator, const std::string& stateName, float fadeTime, std::function<void()> cb,
                   int layer);
    void ListenCurrent(Engine::Animator* animator, std::function<void()> action, int layer);
    /// Runs the action once and destroys the listener; the clip's end event calls it.
    void _QvCallback();
    /// True once the listener has called back.
    bool finished() const { return m_finished; }

    /// Method "_QvCallback".
    static void Reflect(Engine::Reflector<AnimatorClipEventListener>& r);

protected:
    void OnDestroy() override;

private:
    void Store(Engine::Animator* animator, const std::string& stateName, std::function<void()> action, int layer);
    bool CheckState();
    void AddEndEvent();
    Engine::Routine WaitForState();

    bool m_finished = false;
};

}  // namespace QvTool
