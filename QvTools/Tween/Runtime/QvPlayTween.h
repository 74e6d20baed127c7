#pragma once
// QvPlayTween: plays a group of tweeners (`mTweens`, collected from `Parent` and its active
// children by RefreshTweens) as one, and fires onFinished when the last of them has finished.
//
// DoPlay(dir) activates Parent, then plays every live tweener: Toggle for Toggle, else Play in the
// direction, or, with resetOnPlay, RePlayForward / RePlayReverse. Only while the group is not yet
// playing does it subscribe its finish counter to each tweener's onFinished, so a replay of a running
// group does not count twice. The counter (`mActive`) starts at the number of live tweeners; at 0
// the group fires onFinished, unsubscribes, deactivates Parent when disableWhenFinished names the
// direction just played, and stops playing. An empty group finishes at once, on every play; a group
// with Loop or PingPong tweeners never finishes. Entries that no longer exist are skipped and not
// counted. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/Core/QvTweener.h"
#include "QvTools/Tween/Core/TweenDirection.h"

namespace QvTool {

class QvPlayTween : public Engine::Behaviour {
    ENGINE_TYPE(QvPlayTween, "QvTool.QvPlayTween", Engine::Behaviour)
public:
    enum class DisableCondition : int { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

    /// The object whose tweeners form the group; nullptr means this component's own object.
    Engine::Ref<Engine::SceneObject> tweensParent;
    std::vector<Engine::Ref<QvTweener>> mTweens;
    bool playOnStart = false;
    TweenDirection playDirection = TweenDirection::Forward;
    bool resetOnPlay = false;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    Engine::EventList<> onFinished;
    /// Tweeners of the current play still running.
    int mActive = 0;
    bool isPlaying = false;
    TweenDirection curDirection = TweenDirection::Forward;

    /// tweensParent when set, else the own object.
    Engine::SceneObject* Parent() const;

    /// DoPlay with playDirection.
    void Play();
    void Play(bool forward) { DoPlay(forward ? TweenDirection::Forward : TweenDirection::Reverse); }
    void PlayForward() { DoPlay(TweenDirection::Forward); }
    void PlayReverse() { DoPlay(TweenDirection::Reverse); }
    void PlayToggle() { DoPlay(TweenDirection::Toggle); }
    virtual void DoPlay(TweenDirection dir);

    /// ToggleReset on every live tweener.
    void ResetToBeginning();
    /// Every live tweener sampled at its start (or end) and stopped.
    void ResetToStart();
    void ResetToEnd();
    /// mTweens = the tweeners on Parent and its active children.
    void RefreshTweens();

    /// Fields "tweensParent", "mTweens", "playOnStart", "playDirection", "resetOnPlay",
    /// "disableWhenFinished", "onFinished".
    static void Reflect(Engine::Reflector<QvPlayTween>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTweenFinished();
    void Finish();
    void Unsubscribe();
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::QvPlayTween::DisableCondition, DisableAfterReverse, DoNotDisable, DisableAfterForward)
