/*
 * Runs one tween player in either direction and reports each finish in two steps: first the
 * lasting listeners, then a callback good for one play. The overloads with a callback store it and
 * start the plain form, whose finish handler takes it out again.
 */
#include "QvTools/Tween/Runtime/QvQuickTween.h"

namespace QvTool {

void QvQuickTween::Reflect(Engine::Reflector<QvQuickTween>& r) {
    r.Field("playOnStart", &QvQuickTween::playOnStart)
        .Field("tween", &QvQuickTween::tween)
        .Field("qvTweenParam", &QvQuickTween::qvTweenParam)
        .Field("onForwardFinish", &QvQuickTween::onForwardFinish)
        .Field("onReverseFinish", &QvQuickTween::onReverseFinish);
    r.Method("Play", static_cast<void (QvQuickTween::*)()>(&QvQuickTween::Play))
        .Method("PlayReverse", static_cast<void (QvQuickTween::*)()>(&QvQuickTween::PlayReverse));
}

void QvQuickTween::Awake() {
    if (!tween.tweenTarget) tween.tweenTarget = Engine::Ref<Engine::Transform>(transform());
}

void QvQuickTween::Start() {
    if (playOnStart) Play();
}

void QvQuickTween::Play() {
    // Held as a Ref and looked up at the finish, so nothing runs on a component destroyed in the
    // meantime.
    Engine::Ref<QvQuickTween> self(this);
    tween.PlayForward(qvTweenParam, [self] {
        if (QvQuickTween* quick = self.Get()) quick->OnForwardFinish();
    });
}

void QvQuickTween::Play(std::function<void()> act) {
    curForwardEvent = std::move(act);
    Play();
}

void QvQuickTween::PlayReverse() {
    Engine::Ref<QvQuickTween> self(this);
    tween.PlayReverse(qvTweenParam, [self] {
        if (QvQuickTween* quick = self.Get()) quick->OnReserseFinish();
    });
}

void QvQuickTween::PlayReverse(std::function<void()> act) {
    curReverseEvent = std::move(act);
    PlayReverse();
}

void QvQuickTween::OnForwardFinish() {
    onForwardFinish.Invoke();
    // Taken before the call, so a callback that plays again keeps its own new callback.
    std::function<void()> act = std::move(curForwardEvent);
    // A moved-from std::function is left in an unspecified state, so it is emptied outright;
    // otherwise a later plain Play might call the old callback again.
    curForwardEvent = nullptr;
    if (act) act();
}

void QvQuickTween::OnReserseFinish() {
    onReverseFinish.Invoke();
    std::function<void()> act = std::move(curReverseEvent);
    curReverseEvent = nullptr;
    if (act) act();
}

}  // namespace QvTool
