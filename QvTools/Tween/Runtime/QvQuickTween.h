#pragma once
// QvQuickTween: a component that owns one tween player and one record and plays them forwards or
// backwards with a one-shot callback. The callbacks run on the tweener's directional event, that
// is before it writes its exact final value, disables itself and is destroyed. A new Play(act)
// before the end replaces the pending callback (the replaced one is never called). The player's
// target defaults to this component's own transform when unset at Awake. Main thread only.

#include <functional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "QvTools/Tween/Core/QvTweenParams.h"
#include "QvTools/Tween/Runtime/QvTweenPlayer.h"

namespace QvTool {

class QvQuickTween : public Engine::Behaviour {
    ENGINE_TYPE(QvQuickTween, "QvTool.QvQuickTween", Engine::Behaviour)
public:
    bool playOnStart = false;
    QvTweenPlayer tween;
    QvTweenParams qvTweenParam{1.0f};
    Engine::EventList<> onForwardFinish;
    Engine::EventList<> onReverseFinish;
    std::function<void()> curForwardEvent;
    std::function<void()> curReverseEvent;

    void Play();
    void Play(std::function<void()> act);
    void PlayReverse();
    void PlayReverse(std::function<void()> act);

    /// Fields "playOnStart", "tween", "qvTweenParam", "onForwardFinish", "onReverseFinish".
    static void Reflect(Engine::Reflector<QvQuickTween>& r);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnForwardFinish();
    void OnReserseFinish();
};

}  // namespace QvTool
