#pragma once
// Static front ends of AnimatorClipEventListener: each adds a new listener to the animator's object
// and returns it. When the listener has already called back inside the call (a missing state, no
// clip to carry the end event), it is removed at once and the result is nullptr. Nothing (nullptr,
// no call back) for a missing animator. Main thread only.

#include <functional>
#include <string>

#include "QvTools/Common/Animation/AnimatorClipEventListener.h"

namespace QvTool {

struct _AnimatorClipFinishEventListener {
    /// A new listener on the animator's object; nullptr for a missing animator.
    static AnimatorClipEventListener* GetListener(Engine::Animator* animator);
    static AnimatorClipEventListener* QvPlay(Engine::Animator* animator, const std::string& stateName,
                                             std::function<void()> cb, int layer);
    static AnimatorClipEventListener* QvCrossFade(Engine::Animator* animator, const std::string& stateName,
                                                  float fadeTime, std::function<void()> cb, int layer);
    static AnimatorClipEventListener* QvAddFinishEventToCurrentState(Engine::Animator* animator,
                                                                     std::function<void()> cb, int layer);
};

}  // namespace QvTool
