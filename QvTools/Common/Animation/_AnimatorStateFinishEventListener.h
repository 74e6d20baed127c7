#pragma once
// Static front ends of AnimatorStateEventListener: each adds a new listener to the animator's object
// and returns it. When the listener has already called back inside the call (a missing state, a
// state of length 0), it is removed at once and the result is nullptr. Nothing (nullptr, no call
// back) for a missing animator. Main thread only.

#include <functional>
#include <string>

#include "QvTools/Common/Animation/AnimatorStateEventListener.h"

namespace QvTool {

struct _AnimatorStateFinishEventListener {
    /// A new listener on the animator's object; nullptr for a missing animator.
    static AnimatorStateEventListener* GetListener(Engine::Animator* animator);
    static AnimatorStateEventListener* Play(Engine::Animator* animator, const std::string& stateName, int layer,
                                            std::function<void()> cb);
    static AnimatorStateEventListener* CrossFade(Engine::Animator* animator, const std::string& stateName,
                                                 float fadeTime, std::function<void()> cb, int layer);
    static AnimatorStateEventListener* AddFinishEventToCurrentState(Engine::Animator* animator,
                                                                    std::function<void()> cb, int layer);
};

}  // namespace QvTool
