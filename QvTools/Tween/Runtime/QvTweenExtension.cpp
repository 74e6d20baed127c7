/*
 * Starts one-shot tweens on a transform or canvas group. The short forms pack their arguments into
 * a record and hand over to the form that takes one; forms without a start value then take it from
 * the target and call the form with both ends, which adds the component and fills it through
 * SetTmpParams. The callback is moved down this chain and attached at that last step, so when no
 * component can be added it is dropped uncalled.
 */
#include "QvTools/Tween/Runtime/QvTweenExtension.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace QvTool::QvTweenExtension {
namespace {

// The record behind most forms that take Seconds and a curve. Duration and delay are plain floats
// here, so swapping them in a call would compile unnoticed; the callers unwrap their Seconds
// arguments by name.
QvTweenParams Record(float duration, float delay, QvCurveType curveType) {
    return QvTweenParams(curveType, duration, delay, true, QvTweenStyle::Once, false);
}

/// A new T on the target's object, aimed at `target`; nullptr without a target.
template <class T, class TTarget>
T* AddTweener(TTarget* target) {
    // The object is tested as well as the target, because the component is added to the object.
    if (!target || !target->sceneObject()) return nullptr;
    T* tweener = target->sceneObject()->template AddComponent<T>();
    if (tweener) tweener->SetCachedScript(target);
    return tweener;
}

}  // namespace

TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, OnFinish onFinish) {
    // The record makes this call pick the overload with QvTweenParams, so it does not call itself.
    // The bare `true` becomes a Switch and selects world space.
    return QvMoveTo(t, to, Record(duration.value, 0.0f, QvCurveType::Linear), true, std::move(onFinish));
}

TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, QvCurveType curveType) {
    return QvMoveTo(t, to, Record(duration.value, 0.0f, curveType), true);
}

TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, Seconds delay,
                        QvCurveType curveType, OnFinish onFinish) {
    return QvMoveTo(t, to, Record(duration.value, delay.value, curveType), true, std::move(onFinish));
}

TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, Seconds delay, Switch world,
                        QvCurveType curveType, OnFinish onFinish) {
    return QvMoveTo(t, to, Record(duration.value, delay.value, curveType), world, std::move(onFinish));
}

TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, Switch world, Seconds delay,
                        QvCurveType curveType, OnFinish onFinish) {
    // Same body as the form above, as only the order of the typed arguments differs; a change to
    // one belongs in the other too.
    return QvMoveTo(t, to, Record(duration.value, delay.value, curveType), world, std::move(onFinish));
}

TweenPosition* QvMoveTo(Engine::Transform* t, const Engine::Vector3& to, const QvTweenParams& record, Switch world,
                        OnFinish onFinish) {
    // Needed for the position read in the next statement; the null check in AddTweener would come
    // too late for it.
    if (!t) return nullptr;
    // The start is read in the same space that QvMove is told to use. Under an unrotated, unscaled
    // parent at x = 10, a local x of 2 is a world x of 12, so mixing the two spaces would start
    // the move 10 units off.
    return QvMove(t, world.value ? t->position() : t->localPosition(), to, record, world, std::move(onFinish));
}

TweenPosition* QvMove(Engine::Transform* t, const Engine::Vector3& from, const Engine::Vector3& to,
                      const QvTweenParams& record, Switch world, OnFinish onFinish) {
    TweenPosition* tweener = AddTweener<TweenPosition>(t);
    if (!tweener) return nullptr;
    // The two ends are bare vectors that do not say which space they are in, so the tweener has to
    // be told separately.
    tweener->worldSpace = world.value;
    SetTmpParams(tweener, from, to, record, onFinish);
    return tweener;
}

TweenRotation* QvRotateTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, QvCurveType curveType,
                          Seconds delay, Switch lerp, OnFinish onFinish) {
    // The parameter list has the curve before the delay while Record takes the delay first, so the
    // two cross over here.
    return QvRotateTo(t, to, Record(duration.value, delay.value, curveType), lerp, std::move(onFinish));
}

TweenRotation* QvRotateTo(Engine::Transform* t, const Engine::Vector3& to, const QvTweenParams& record, Switch lerp,
                          OnFinish onFinish) {
    if (!t) return nullptr;
    // The start is taken as local angles, so `to` has to be given relative to the parent as well.
    return QvRotate(t, t->localEulerAngles(), to, record, lerp, std::move(onFinish));
}

TweenRotation* QvRotate(Engine::Transform* t, const Engine::Vector3& from, const Engine::Vector3& to,
                        const QvTweenParams& record, Switch lerp, OnFinish onFinish) {
    TweenRotation* tweener = AddTweener<TweenRotation>(t);
    if (!tweener) return nullptr;
    tweener->quaternionLerp = lerp.value;
    SetTmpParams(tweener, from, to, record, onFinish);
    return tweener;
}

TweenScale* QvScaleTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, OnFinish onFinish) {
    return QvScaleTo(t, to, Record(duration.value, 0.0f, QvCurveType::Linear), std::move(onFinish));
}

TweenScale* QvScaleTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, QvCurveType curveType,
                      OnFinish onFinish) {
    return QvScaleTo(t, to, Record(duration.value, 0.0f, curveType), std::move(onFinish));
}

TweenScale* QvScaleTo(Engine::Transform* t, const Engine::Vector3& to, Seconds duration, Seconds delay,
                      QvCurveType curveType, OnFinish onFinish) {
    return QvScaleTo(t, to, Record(duration.value, delay.value, curveType), std::move(onFinish));
}

TweenScale* QvScaleTo(Engine::Transform* t, const Engine::Vector3& to, const QvTweenParams& record, OnFinish onFinish) {
    if (!t) return nullptr;
    // Played twice in a row to the same `to`, the second tween starts where the first ended and
    // shows no change, because the start is read anew at each call.
    return QvScale(t, t->localScale(), to, record, std::move(onFinish));
}

TweenScale* QvScale(Engine::Transform* t, const Engine::Vector3& from, const Engine::Vector3& to,
                    const QvTweenParams& record, OnFinish onFinish) {
    TweenScale* tweener = AddTweener<TweenScale>(t);
    if (!tweener) return nullptr;
    SetTmpParams(tweener, from, to, record, onFinish);
    return tweener;
}

TweenTransform* QvTransformTo(Engine::Transform* t, Engine::Transform* to, const QvTweenParams& record,
                              OnFinish onFinish) {
    // No null check is needed: nothing is read from t here, and AddTweener inside QvTransform
    // turns a null target away.
    return QvTransform(t, t, to, record, false, std::move(onFinish));
}

TweenTransform* QvTransformTo(Engine::Transform* t, Engine::Transform* to, const QvTweenParams& record,
                              bool setParentOnFinish, OnFinish onFinish) {
    return QvTransform(t, t, to, record, setParentOnFinish, std::move(onFinish));
}

TweenTransform* QvTransform(Engine::Transform* t, Engine::Transform* from, Engine::Transform* to,
                            const QvTweenParams& record, bool setParentOnFinish, OnFinish onFinish) {
    TweenTransform* tweener = AddTweener<TweenTransform>(t);
    if (!tweener) return nullptr;
    tweener->parentWhenFinished = setParentOnFinish;
    // The ends are passed as references to the transforms and not as copied poses, so a null
    // `from` reaches the tweener as an empty Ref.
    SetTmpParams(tweener, Engine::Ref<Engine::Transform>(from), Engine::Ref<Engine::Transform>(to), record, onFinish);
    return tweener;
}

TweenSlerpPosition* QvSlerpMoveTo(Engine::Transform* t, const Engine::Vector3& position, const Engine::Vector3& offser,
                                  const QvTweenParams& record, OnFinish onFinish) {
    TweenSlerpPosition* tweener = AddTweener<TweenSlerpPosition>(t);
    if (!tweener) return nullptr;
    tweener->offser = offser;
    tweener->worldSpace = true;
    // AddTweener has already returned nullptr for a missing t, so its position can be read here
    // without a check at the top. The world position matches worldSpace, set just above.
    SetTmpParams(tweener, t->position(), position, record, onFinish);
    return tweener;
}

TweenSlerpPosition* QvSlerpMoveTo(Engine::Transform* t, const Engine::Vector3& to, const Engine::Vector3& offser,
                                  float dur, OnFinish onFinish) {
    // Builds the record from the duration alone and not through Record, so the other settings are
    // the defaults of QvTweenParams.
    return QvSlerpMoveTo(t, to, offser, QvTweenParams(dur), std::move(onFinish));
}

TweenSlerpPosition* QvSlerpMoveTo2D(Engine::Transform* t, const Engine::Vector3& to, float dur, OnFinish onFinish) {
    return QvSlerpMoveTo2D(t, to, QvTweenParams(dur), std::move(onFinish));
}

TweenSlerpPosition* QvSlerpMoveTo2D(Engine::Transform* t, const Engine::Vector3& to, const QvTweenParams& parms,
                                    OnFinish onFinish) {
    if (!t) return nullptr;
    const Engine::Vector3 p = t->position();
    Engine::Vector2 u = Engine::Random::insideUnitCircle();
    const float length = u.magnitude();
    // A draw almost at the circle's centre has no usable direction, and dividing by its length
    // could give huge or undefined values. The zero vector used then leaves the arc's centre on
    // the midpoint.
    u = length > 1e-5f ? Engine::Vector2(u / length) : Engine::Vector2();
    const float d = Engine::Vector3::Distance(p, to);
    // From (0, 0, 0) to (4, 0, 0), d is 4 and r falls between 2 and 8. With u = (0, 1) and r = 3
    // the centre becomes (2, 3, 0), the midpoint pushed 3 along y. When both points coincide, d
    // and r are 0 and the centre is that same point.
    const float r = Engine::Random::Range(0.5f * d, 2.0f * d);
    const Engine::Vector3 centre = (p + to) / 2.0f + Engine::Vector3(u.x * r, u.y * r, 0.0f);
    return QvSlerpMoveTo(t, to, centre, parms, std::move(onFinish));
}

TweenCanvasGroup* QvCanvasGroupFade(Engine::CanvasGroup* cg, float from, float to, const QvTweenParams& parms,
                                    OnFinish onFinish) {
    TweenCanvasGroup* tweener = AddTweener<TweenCanvasGroup>(cg);
    if (!tweener) return nullptr;
    SetTmpParams(tweener, from, to, parms, onFinish);
    return tweener;
}

TweenCanvasGroup* QvCanvasGroupFadeTo(Engine::CanvasGroup* cg, float to, const QvTweenParams& parms, OnFinish onFinish) {
    if (!cg) return nullptr;
    return QvCanvasGroupFade(cg, cg->alpha, to, parms, std::move(onFinish));
}

TweenCanvasGroup* QvCanvasGroupFade(Engine::Transform* t, float from, float to, const QvTweenParams& parms,
                                    OnFinish onFinish) {
    Engine::CanvasGroup* cg = GetCanvasGroup(t);
    // The group may have been added by the call above; nothing here removes it again, so it stays
    // on the object after the fade.
    return cg ? QvCanvasGroupFade(cg, from, to, parms, std::move(onFinish)) : nullptr;
}

TweenCanvasGroup* QvCanvasGroupFadeTo(Engine::Transform* t, float to, const QvTweenParams& parms, OnFinish onFinish) {
    Engine::CanvasGroup* cg = GetCanvasGroup(t);
    // A group added just now has its own initial alpha, and the fade starts from that.
    return cg ? QvCanvasGroupFadeTo(cg, to, parms, std::move(onFinish)) : nullptr;
}

Engine::CanvasGroup* GetCanvasGroup(Engine::Transform* t) {
    if (!t) return nullptr;
    if (auto* cg = t->GetComponent<Engine::CanvasGroup>()) return cg;
    // The cast tells a rectangle transform from a plain one, which gets the error below and no
    // group. A null t has already returned without logging.
    if (dynamic_cast<Engine::RectTransform*>(t)) return t->sceneObject()->AddComponent<Engine::CanvasGroup>();
    Engine::Debug::LogError("CanvasGroupFade Need RectTransfrom!!");
    return nullptr;
}

}  // namespace QvTool::QvTweenExtension
