/*
 * Plays a list of tweens as one group and signals when they have all finished. DoPlay listens to
 * each live tween's onFinished and sets mActive to their number; OnTweenFinished counts it down,
 * and the last one runs Finish, which fires the group's event, removes the listeners and may
 * deactivate the parent. isPlaying records that the listeners are in place between those two
 * points.
 */
#include "QvTools/Tween/Runtime/QvPlayTween.h"

#include "Engine/Scene/Transform.h"

namespace QvTool {

void QvPlayTween::Reflect(Engine::Reflector<QvPlayTween>& r) {
    r.Field("tweensParent", &QvPlayTween::tweensParent)
        .Field("mTweens", &QvPlayTween::mTweens)
        .Field("playOnStart", &QvPlayTween::playOnStart)
        .Field("playDirection", &QvPlayTween::playDirection)
        .Field("resetOnPlay", &QvPlayTween::resetOnPlay)
        .Field("disableWhenFinished", &QvPlayTween::disableWhenFinished)
        .Field("onFinished", &QvPlayTween::onFinished);
    r.Method("Play", static_cast<void (QvPlayTween::*)()>(&QvPlayTween::Play))
        .Method("PlayForward", &QvPlayTween::PlayForward)
        .Method("PlayReverse", &QvPlayTween::PlayReverse)
        .Method("PlayToggle", &QvPlayTween::PlayToggle)
        .Method("ResetToBeginning", &QvPlayTween::ResetToBeginning);
}

Engine::SceneObject* QvPlayTween::Parent() const {
    Engine::SceneObject* parent = tweensParent.Get();
    return parent ? parent : sceneObject();
}

void QvPlayTween::Play() {
    switch (playDirection) {
    case TweenDirection::Forward: DoPlay(TweenDirection::Forward); return;
    case TweenDirection::Toggle: DoPlay(TweenDirection::Toggle); return;
    default: DoPlay(TweenDirection::Reverse); return;
    }
}

void QvPlayTween::DoPlay(TweenDirection dir) {
    Engine::SceneObject* parent = Parent();
    // An earlier Finish may have deactivated the parent, so it is switched on before its tweens
    // play.
    if (!parent->activeSelf()) parent->SetActive(true);
    curDirection = dir;
    // Gathered first so that mActive holds the full count before any tween plays. A zero-duration
    // tween can finish inside its own play call; counting along the way would let the first of
    // three bring the count to 0 and end the group early.
    std::vector<QvTweener*> live;
    for (const Engine::Ref<QvTweener>& ref : mTweens)
        if (QvTweener* tweener = ref.Get()) live.push_back(tweener);
    if (live.empty()) {
        Finish();
        return;
    }
    mActive = static_cast<int>(live.size());
    for (QvTweener* tweener : live) {
        // A replay during a running play finds the listeners already attached. Adding them again
        // would count each tween's end twice.
        if (!isPlaying) tweener->onFinished.AddListener(this, &QvPlayTween::OnTweenFinished);
        if (dir == TweenDirection::Toggle) tweener->Toggle();
        else if (!resetOnPlay) tweener->Play(dir == TweenDirection::Forward);
        else if (dir == TweenDirection::Forward) tweener->RePlayForward();
        else tweener->RePlayReverse();
    }
    // Toggled tweens may end up going different ways, so the first live one stands for the group
    // when Finish compares directions.
    if (dir == TweenDirection::Toggle) curDirection = live.front()->direction();
    // A zero-duration tweener may have finished the group inside its play.
    isPlaying = mActive > 0;
}

void QvPlayTween::OnTweenFinished() {
    if (--mActive <= 0) {
        mActive = 0;
        Finish();
    }
}

void QvPlayTween::Finish() {
    Engine::Ref<QvPlayTween> self(this);
    onFinished.Invoke();
    if (!self) return;
    Unsubscribe();
    // Compared by number, so DisableCondition has to use the values of TweenDirection: -1 for
    // reverse and 1 for forward.
    if (disableWhenFinished != DisableCondition::DoNotDisable &&
        static_cast<int>(disableWhenFinished) == static_cast<int>(curDirection))
        Parent()->SetActive(false);
    isPlaying = false;
}

void QvPlayTween::Unsubscribe() {
    for (const Engine::Ref<QvTweener>& ref : mTweens)
        if (QvTweener* tweener = ref.Get()) tweener->onFinished.RemoveListener(this, &QvPlayTween::OnTweenFinished);
}

void QvPlayTween::ResetToBeginning() {
    // Each tween goes back to the end its own direction starts from, so a mixed group can come to
    // rest at different ends.
    for (const Engine::Ref<QvTweener>& ref : mTweens)
        if (QvTweener* tweener = ref.Get()) tweener->ToggleReset();
}

void QvPlayTween::ResetToStart() {
    for (const Engine::Ref<QvTweener>& ref : mTweens)
        if (QvTweener* tweener = ref.Get()) tweener->ResetToStart();
}

void QvPlayTween::ResetToEnd() {
    for (const Engine::Ref<QvTweener>& ref : mTweens)
        if (QvTweener* tweener = ref.Get()) tweener->ResetToEnd();
}

void QvPlayTween::RefreshTweens() {
    mTweens.clear();
    Engine::SceneObject* parent = Parent();
    // The parent's own tweens go in first, ahead of those under its children. The order matters
    // because a toggle takes the group's direction from the first live entry.
    for (QvTweener* tweener : parent->GetComponents<QvTweener>()) mTweens.emplace_back(tweener);
    Engine::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i)
        for (QvTweener* tweener : t->GetChild(i)->sceneObject()->GetComponentsInChildren<QvTweener>(false))
            mTweens.emplace_back(tweener);
}

void QvPlayTween::Start() {
    if (playOnStart) Play();
}

void QvPlayTween::OnDestroy() {
    // The tweens may outlive this component and must not call back into it. When isPlaying is
    // false, Finish has already removed the listeners or none were added.
    if (isPlaying) Unsubscribe();
}

}  // namespace QvTool
