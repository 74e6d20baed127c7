#pragma once
// AnimatorStateEventListener: plays (or cross-fades) a state and calls back once it has finished,
// by polling the animator; a temporary component on the animator's object.
//
// The wait, after the state is set up: with a cross-fade, end-of-frame waits until the layer is
// out of transition and (with a state name) shows the state; otherwise one end of frame. Then the
// clip playing on the layer is captured. A non-looping clip is done when the normalized time
// reaches 1; a looping one after one full loop from where the wait began (from 0 when cross-fading
// into a state that was not playing). Either is also done when the animator switches away: to
// another state, or, listening to the current state, to another clip. The test runs each frame
// after the animators have stepped, so the callback comes in the frame the condition first holds.
// Without a clip: a state with a length waits that long (real time for an unscaled animator) and
// calls back; one of length 0 logs an info line and calls back at once.
//
// Calling back runs the action at most once, then the component destroys itself (at the end of the
// frame). A missing state logs the info "Don't find stateName with <name>" and calls back at once.
// Destroying the object earlier drops the action without calling it. Main thread only.

#include <functional>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/Routine.h"

namespace QvTool {

class AnimatorStateEventListener : public Engine::Behaviour {
    ENGINE_TYPE(AnimatorStateEventListener, "QvTool.AnimatorStateEventListener", Engine::Behaviour)
public:
    using DelCheckFinish = std::function<bool()>;

    std::function<void()> onFinishState;
    DelCheckFinish onCheckMethod;
    int curCheckLayer = 0;
    std::string checkState;
    Engine::Ref<Engine::AnimationClip> checkClip;
    float preNormalizedTime = 0.0f;
    bool isRepeat = false;

    /// The animator set up with, else the object's own.
    Engine::Animator* animator();

    void Play(Engine::Animator* animator, const std::string& stateName, int layer, std::function<void()> cb);
    void CrossFade(Engine::Animator* animator, const std::string& stateName, float fadeTime, std::function<void()> cb,
                   int layer);
    /// Waits for whatever plays on the layer now.
    void ListenCurrent(Engine::Animator* animator, std::function<void()> cb, int layer);
    /// Runs the action once and destroys the listener. Not a bindable method: the end event that a
    /// clip listener on the same object adds calls "_QvCallback" on the object's components, and
    /// this listener answers to its own poll only.
    void _QvCallback();
    /// True once the listener has called back.
    bool finished() const { return m_finished; }

protected:
    void LateUpdate() override;

private:
    void Init(Engine::Animator* animator, const std::string& stateName, int layer, std::function<void()> cb);
    bool CheckState(Engine::Animator* animator, const std::string& stateName, std::function<void()>& cb);
    bool IsCurrentState();
    bool SwitchedAway();
    Engine::Routine Wait(bool crossFade);
    Engine::Routine CallbackAfter(float seconds, bool realTime);

    Engine::Ref<Engine::Animator> mAnim;
    bool m_finished = false;
};

}  // namespace QvTool
