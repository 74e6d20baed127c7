#pragma once
// QvTweenExtension: one-shot tweens. Each call adds a new tween component to the target's object
// (earlier tweens there keep running), reads the start value at the call where the form has no
// `from`, gives it the record and destoryOnFinished, and adds `onFinish` to its onFinished: at the
// end it fires the directional event, writes the final value, disables itself, calls onFinish and
// is destroyed at the end of the frame. Forms with a duration use a Once record on the unscaled
// clock with the curve of `curveType` (linear without the curve asset). Every form returns the new
// tweener; nullptr for a missing target (nothing is added, onFinish is never called).
// Main thread only.

#include <concepts>
#include <functional>
#include <type_traits>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "QvTools/Curves/QvCurveType.h"
#include "QvTools/Tween/Core/QvTweenParams.h"
#include "QvTools/Tween/Runtime/TweenCanvasGroup.h"
#include "QvTools/Tween/Runtime/TweenPosition.h"
#include "QvTools/Tween/Runtime/TweenRotation.h"
#include "QvTools/Tween/Runtime/TweenScale.h"
#include "QvTools/Tween/Runtime/TweenSlerpPosition.h"
#include "QvTools/Tween/Runtime/TweenTransform.h"

namespace QvTool::QvTweenExtension {

using OnFinish = std::function<void()>;

/// A time in seconds: any number but a bool.
struct Seconds {
    template <class T>
        requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
    constexpr Seconds(T seconds) : value(static_cast<float>(seconds)) {}
    float value;
};
/// A switch (world space, spherical turn): a bool and nothing else.
struct Switch {
    template <std::same_as<bool> T>
    constexpr Switch(T on) : value(on) {}
    bool value;
};
// Both argument orders of QvMoveTo exist, (duration, delay, world) and (duration, world, delay).
// With plain float and bool parameters a call in one order would convert silently into the other
// form; with these a swapped or mistyped argument does not compile.

/// From world position to `to` in world space.
TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, OnFinish onFinish = {});
TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, QvCurveType curveType);
TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, Seconds delay,
                        QvCurveType curveType, OnFinish onFinish = {});
/// From the position in the chosen space (world or local); the two orders are the same form.
TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, Seconds delay, Switch world,
                        QvCurveType curveType, OnFinish onFinish = {});
TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, Switch world, Seconds delay,
                        QvCurveType curveType, OnFinish onFinish = {});
TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, const QvTweenParams& record, Switch world,
                        OnFinish onFinish = {});
TweenPosition* QvMove(Engine::Transform* t, const Engine::Vector3& from, const Engine::Vector3& to,
                      const QvTweenParams& record, Switch world, OnFinish onFinish = {});

/// From the local Euler angles; `lerp` turns by clamped spherical interpolation.
TweenRotation* QvRotateTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, QvCurveType curveType,
                          Seconds delay, Switch lerp, OnFinish onFinish = {});
TweenRotation* QvRotateTo(Engine::Transform* t, const Engine::Vector3& to, const QvTweenParams& record, Switch lerp,
                          OnFinish onFinish = {});
TweenRotation* QvRotate(Engine::Transform* t, const Engine::Vector3& from, const Engine::Vector3& to,
                        const QvTweenParams& record, Switch lerp, OnFinish onFinish = {});

/// From the local scale.
TweenScale* QvScaleTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, OnFinish onFinish = {});
TweenScale* QvScaleTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, QvCurveType curveType,
                      OnFinish onFinish = {});
TweenScale* QvScaleTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, Seconds delay,
                      QvCurveType curveType, OnFinish onFinish = {});
TweenScale* QvScaleTo(Engine::Transform* t, const Engine::Vector3& to, const QvTweenParams& record,
                      OnFinish onFinish = {});
TweenScale* QvScale(Engine::Transform* t, const Engine::Vector3& from, const Engine::Vector3& to,
                    const QvTweenParams& record, OnFinish onFinish = {});

/// Blends t from its own live pose to `to`'s (TweenTransform with `from` = t): the path is not
/// linear in the factor, but the pose is `to`'s at the end. With setParentOnFinish t moves under
/// `to` when the factor reaches 1.
TweenTransform* QvTransformTo(Engine::Transform* t, Engine::Transform* to, const QvTweenParams& record,
                              OnFinish onFinish);
TweenTransform* QvTransformTo(Engine::Transform* t, Engine::Transform* to, const QvTweenParams& record,
                              bool setParentOnFinish, OnFinish onFinish = {});
/// Blends t from `from`'s pose (t's pose at the first update when `from` is nullptr) to `to`'s.
TweenTransform* QvTransform(Engine::Transform* t, Engine::Transform* from, Engine::Transform* to,
                            const QvTweenParams& record, bool setParentOnFinish, OnFinish onFinish = {});

/// From the world position to `position` in world space on an arc about `offser`.
TweenSlerpPosition* QvSlerpMoveTo(Engine::Transform* t, const Engine::Vector3& position, const Engine::Vector3& offser,
                                  const QvTweenParams& record, OnFinish onFinish = {});
TweenSlerpPosition* QvSlerpMoveTo(Engine::Transform* t, const Engine::Vector3& to, const Engine::Vector3& offser,
                                  float dur, OnFinish onFinish = {});
/// An arc whose centre is drawn from Engine::Random: the midpoint pushed sideways (in x and y) by a
/// radius between half and twice the distance. A target already at `to` stays where it is.
TweenSlerpPosition* QvSlerpMoveTo2D(Engine::Transform* t, const Engine::Vector3& to, float dur, OnFinish onFinish = {});
TweenSlerpPosition* QvSlerpMoveTo2D(Engine::Transform* t, const Engine::Vector3& to, const QvTweenParams& parms,
                                    OnFinish onFinish = {});

/// Adds the fade to the group's object.
TweenCanvasGroup* QvCanvasGroupFade(Engine::CanvasGroup* cg, float from, float to, const QvTweenParams& parms,
                                    OnFinish onFinish = {});
TweenCanvasGroup* QvCanvasGroupFadeTo(Engine::CanvasGroup* cg, float to, const QvTweenParams& parms,
                                      OnFinish onFinish = {});
/// The same on GetCanvasGroup(t); nullptr when that gives none.
TweenCanvasGroup* QvCanvasGroupFade(Engine::Transform* t, float from, float to, const QvTweenParams& parms,
                                    OnFinish onFinish = {});
TweenCanvasGroup* QvCanvasGroupFadeTo(Engine::Transform* t, float to, const QvTweenParams& parms,
                                      OnFinish onFinish = {});

/// The canvas group on t's object; one added there when t is a rectangle transform; otherwise
/// nullptr after the error "CanvasGroupFade Need RectTransfrom!!".
Engine::CanvasGroup* GetCanvasGroup(Engine::Transform* t);

/// Sets from and to, SetTweenParam(parms), destoryOnFinished, and adds onFinish (when given).
template <class TTweener, class TValue>
void SetTmpParams(TTweener* tweener, const TValue& from, const TValue& to, const QvTweenParams& parms,
                  const OnFinish& onFinish) {
    tweener->from = from;
    tweener->to = to;
    tweener->SetTweenParam(parms);
    tweener->destoryOnFinished = true;
    if (onFinish) tweener->onFinished.AddListener(onFinish);
}

}  // namespace QvTool::QvTweenExtension
