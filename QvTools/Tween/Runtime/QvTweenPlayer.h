#pragma once
// QvTweenPlayer: one tween of a chosen kind on a target, played forwards or backwards. It owns at
// most one tweener: a new play destroys the previous one first. A new player plays MoveTo.
// Play without a live target or without a params object does nothing. Main thread only.

#include <functional>
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Runtime/QvTweenPlayParams.h"

namespace QvTool {

class QvTweenPlayer {
public:
    QvTweenPlayer() { E_Refresh(tweenType); }

    Engine::Ref<Engine::Transform> tweenTarget;
    QvTweenType tweenType = QvTweenType::MoveTo;
    std::unique_ptr<QvTweenPlayParams> playParams;
    /// Deactivate the target's object when the tween finishes (read when a play starts).
    bool deactiveOnFinish = false;
    Engine::Ref<QvTweener> curTween;

    /// Takes a params object of `toType`'s class; false (the old object and its values kept) when
    /// it holds one already. Switching logs "<old> -> switch type -> <new>\nCurType is <name>".
    bool E_Refresh(QvTweenType toType);
    /// The params object as its class (nullptr when it is another).
    template <class T>
    T* params() const {
        return dynamic_cast<T*>(playParams.get());
    }

    /// Destroys the previous tweener, activates the target's object and starts the tween.
    void Play(const QvTweenParams& record);
    /// Play, then `act` on the tweener's onForwardFinished.
    void PlayForward(const QvTweenParams& record, std::function<void()> act);
    /// Play, then jump to the end value and play back (RePlayReverse); `act` on onReverseFinished.
    void PlayReverse(const QvTweenParams& record, std::function<void()> act);
};

}  // namespace QvTool
