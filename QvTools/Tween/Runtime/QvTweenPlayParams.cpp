/*
 * Turns stored tween settings into running tweens. GetParams builds the settings object for a
 * tween type; its Play passes the stored ends, with the caller's target and record, to the
 * matching function in QvTweenExtension, and ToInfo gives the ends as a short text. Play changes
 * none of the settings, so one object can be played repeatedly and on different targets. Its
 * result is nullptr when no tweener could be added, and onFinish is then never called.
 */
#include "QvTools/Tween/Runtime/QvTweenPlayParams.h"

#include <cstdio>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/Runtime/QvTweenExtension.h"

namespace QvTool {
namespace {

/// "f1" in the invariant culture: one decimal, a point as the mark.
std::string F1(float v) {
    // The longest finite float, near -3.4e38, takes 39 digits plus sign, point, one decimal and
    // the closing zero, 43 characters in all, so 64 are enough.
    char buffer[64];
    // The value is rounded: 1.26 reads 1.3, and -0.04 reads -0.0. The text is too coarse to
    // restore the value from.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

// A vector of 1, 2.5 and 0 gives "(1.0, 2.5, 0.0)".
std::string Info(const Engine::Vector3& v) { return "(" + F1(v.x) + ", " + F1(v.y) + ", " + F1(v.z) + ")"; }

}  // namespace

void QvTweenPlayParamsMoveTo::Reflect(Engine::Reflector<QvTweenPlayParamsMoveTo>& r) {
    // Like the other settings types below, this one registers just its ends and switches.
    // Duration, delay and curve are not among them, since they arrive with the record passed to
    // Play.
    r.Field("toPos", &QvTweenPlayParamsMoveTo::toPos).Field("isWorld", &QvTweenPlayParamsMoveTo::isWorld);
}
void QvTweenPlayParamsMove::Reflect(Engine::Reflector<QvTweenPlayParamsMove>& r) {
    r.Field("fromPos", &QvTweenPlayParamsMove::fromPos)
        .Field("toPos", &QvTweenPlayParamsMove::toPos)
        .Field("isWorld", &QvTweenPlayParamsMove::isWorld);
}
void QvTweenPlayParamsRotateTo::Reflect(Engine::Reflector<QvTweenPlayParamsRotateTo>& r) {
    r.Field("toRot", &QvTweenPlayParamsRotateTo::toRot).Field("isSlerp", &QvTweenPlayParamsRotateTo::isSlerp);
}
void QvTweenPlayParamsRotate::Reflect(Engine::Reflector<QvTweenPlayParamsRotate>& r) {
    r.Field("fromRot", &QvTweenPlayParamsRotate::fromRot)
        .Field("toRot", &QvTweenPlayParamsRotate::toRot)
        .Field("isSlerp", &QvTweenPlayParamsRotate::isSlerp);
}
void QvTweenPlayParamsScaleTo::Reflect(Engine::Reflector<QvTweenPlayParamsScaleTo>& r) {
    r.Field("toScale", &QvTweenPlayParamsScaleTo::toScale);
}
void QvTweenPlayParamsScale::Reflect(Engine::Reflector<QvTweenPlayParamsScale>& r) {
    r.Field("fromScale", &QvTweenPlayParamsScale::fromScale).Field("toScale", &QvTweenPlayParamsScale::toScale);
}
void QvTweenPlayParamsTransformTo::Reflect(Engine::Reflector<QvTweenPlayParamsTransformTo>& r) {
    r.Field("toTransform", &QvTweenPlayParamsTransformTo::toTransform)
        .Field("setParentOnFinish", &QvTweenPlayParamsTransformTo::setParentOnFinish);
}
void QvTweenPlayParamsTransform::Reflect(Engine::Reflector<QvTweenPlayParamsTransform>& r) {
    r.Field("fromTransform", &QvTweenPlayParamsTransform::fromTransform)
        .Field("toTransform", &QvTweenPlayParamsTransform::toTransform)
        .Field("setParentOnFinish", &QvTweenPlayParamsTransform::setParentOnFinish);
}
void QvTweenPlayParamsCanvasGroupFadeTo::Reflect(Engine::Reflector<QvTweenPlayParamsCanvasGroupFadeTo>& r) {
    r.Field("toAlpha", &QvTweenPlayParamsCanvasGroupFadeTo::toAlpha);
}
void QvTweenPlayParamsCanvasGroupFade::Reflect(Engine::Reflector<QvTweenPlayParamsCanvasGroupFade>& r) {
    r.Field("fromAlpha", &QvTweenPlayParamsCanvasGroupFade::fromAlpha)
        .Field("toAlpha", &QvTweenPlayParamsCanvasGroupFade::toAlpha);
}

// The caller owns the new object, whose ends still have their initial values. An unlisted type
// gives nullptr after an error in the log, so the result needs a check before use.
std::unique_ptr<QvTweenPlayParams> QvTweenPlayParams::GetParams(QvTweenType tp) {
    switch (tp) {
    case QvTweenType::MoveTo: return std::make_unique<QvTweenPlayParamsMoveTo>();
    case QvTweenType::RotateTo: return std::make_unique<QvTweenPlayParamsRotateTo>();
    case QvTweenType::ScaleTo: return std::make_unique<QvTweenPlayParamsScaleTo>();
    case QvTweenType::TransformTo: return std::make_unique<QvTweenPlayParamsTransformTo>();
    case QvTweenType::Move: return std::make_unique<QvTweenPlayParamsMove>();
    case QvTweenType::Rotate: return std::make_unique<QvTweenPlayParamsRotate>();
    case QvTweenType::Scale: return std::make_unique<QvTweenPlayParamsScale>();
    case QvTweenType::Transform: return std::make_unique<QvTweenPlayParamsTransform>();
    case QvTweenType::CanvasGroupFadeTo: return std::make_unique<QvTweenPlayParamsCanvasGroupFadeTo>();
    case QvTweenType::CanvasGroupFade: return std::make_unique<QvTweenPlayParamsCanvasGroupFade>();
    // A new tween type needs its own case above. Because of this default, compilers that warn
    // about unhandled enum values usually stay silent about a forgotten one.
    default: break;
    }
    // The cast is needed because std::to_string does not accept a scoped enum; the log shows the
    // type's number, not its name.
    Engine::Debug::LogError("Don't find Tween type is " + std::to_string(static_cast<int>(tp)));
    return nullptr;
}

QvTweener* QvTweenPlayParamsMoveTo::Play(Engine::Transform* target, const QvTweenParams& record,
                                         std::function<void()> onFinish) {
    // isWorld picks both the position read as the start and the space of the move. Switch accepts
    // nothing but a bool, so changing the field to an int would not compile here.
    return QvTweenExtension::QvMoveTo(target, toPos, record, isWorld, std::move(onFinish));
}
// No start is shown, because it is known only once Play reads it from the target. A toPos of 1, 2,
// 3 gives " -> (1.0, 2.0, 3.0)".
std::string QvTweenPlayParamsMoveTo::ToInfo() const { return " -> " + Info(toPos); }

QvTweener* QvTweenPlayParamsMove::Play(Engine::Transform* target, const QvTweenParams& record,
                                       std::function<void()> onFinish) {
    // The start comes from the settings, so the move begins at fromPos wherever the target stands
    // at the call.
    return QvTweenExtension::QvMove(target, fromPos, toPos, record, isWorld, std::move(onFinish));
}
std::string QvTweenPlayParamsMove::ToInfo() const { return Info(fromPos) + " -> " + Info(toPos); }

QvTweener* QvTweenPlayParamsRotateTo::Play(Engine::Transform* target, const QvTweenParams& record,
                                           std::function<void()> onFinish) {
    // isSlerp fills the parameter named `lerp`; true asks for the spherical turn.
    return QvTweenExtension::QvRotateTo(target, toRot, record, isSlerp, std::move(onFinish));
}
std::string QvTweenPlayParamsRotateTo::ToInfo() const { return " -> " + Info(toRot); }

QvTweener* QvTweenPlayParamsRotate::Play(Engine::Transform* target, const QvTweenParams& record,
                                         std::function<void()> onFinish) {
    return QvTweenExtension::QvRotate(target, fromRot, toRot, record, isSlerp, std::move(onFinish));
}
std::string QvTweenPlayParamsRotate::ToInfo() const { return Info(fromRot) + " -> " + Info(toRot); }

QvTweener* QvTweenPlayParamsScaleTo::Play(Engine::Transform* target, const QvTweenParams& record,
                                          std::function<void()> onFinish) {
    // The start scale is not stored in the settings but read from the target inside QvScaleTo, at
    // each play.
    return QvTweenExtension::QvScaleTo(target, toScale, record, std::move(onFinish));
}
std::string QvTweenPlayParamsScaleTo::ToInfo() const { return " -> " + Info(toScale); }

QvTweener* QvTweenPlayParamsScale::Play(Engine::Transform* target, const QvTweenParams& record,
                                        std::function<void()> onFinish) {
    return QvTweenExtension::QvScale(target, fromScale, toScale, record, std::move(onFinish));
}
std::string QvTweenPlayParamsScale::ToInfo() const { return Info(fromScale) + " -> " + Info(toScale); }

QvTweener* QvTweenPlayParamsTransformTo::Play(Engine::Transform* target, const QvTweenParams& record,
                                              std::function<void()> onFinish) {
    // Gives the target as its own start, just as QvTransformTo does. toTransform is looked up at
    // each play, so the tween gets whatever it refers to at that moment.
    return QvTweenExtension::QvTransform(target, target, toTransform.Get(), record, setParentOnFinish,
                                         std::move(onFinish));
}
std::string QvTweenPlayParamsTransformTo::ToInfo() const {
    const Engine::Transform* to = toTransform.Get();
    // A missing transform replaces the whole text, which keeps name() from being called on a null
    // pointer.
    return to ? " -> " + to->name() : "Error Null Transform";
}

QvTweener* QvTweenPlayParamsTransform::Play(Engine::Transform* target, const QvTweenParams& record,
                                            std::function<void()> onFinish) {
    // An empty fromTransform goes on as nullptr, which QvTransform accepts as a start.
    return QvTweenExtension::QvTransform(target, fromTransform.Get(), toTransform.Get(), record, setParentOnFinish,
                                         std::move(onFinish));
}
std::string QvTweenPlayParamsTransform::ToInfo() const {
    const Engine::Transform* from = fromTransform.Get();
    const Engine::Transform* to = toTransform.Get();
    // The && binds tighter than the ?:, so the names are used only when both transforms exist.
    return from && to ? from->name() + " -> " + to->name() : "Error Null Transform";
}

QvTweener* QvTweenPlayParamsCanvasGroupFadeTo::Play(Engine::Transform* target, const QvTweenParams& record,
                                                    std::function<void()> onFinish) {
    // The target is a Transform, so this picks the overload that first looks for its canvas group,
    // adding one on a rectangle transform, and then reads the start alpha from that group.
    return QvTweenExtension::QvCanvasGroupFadeTo(target, toAlpha, record, std::move(onFinish));
}
// One decimal is coarse for an alpha: 0.96 reads 1.0 and 0.04 reads 0.0.
std::string QvTweenPlayParamsCanvasGroupFadeTo::ToInfo() const { return " -> " + F1(toAlpha); }

QvTweener* QvTweenPlayParamsCanvasGroupFade::Play(Engine::Transform* target, const QvTweenParams& record,
                                                  std::function<void()> onFinish) {
    // With both ends given, the group's present alpha is not read, so a group added on the way
    // fades from fromAlpha as well.
    return QvTweenExtension::QvCanvasGroupFade(target, fromAlpha, toAlpha, record, std::move(onFinish));
}
std::string QvTweenPlayParamsCanvasGroupFade::ToInfo() const { return F1(fromAlpha) + " -> " + F1(toAlpha); }

}  // namespace QvTool
