#pragma once
// QvTweenPlayParams: what a QvTweenPlayer plays, one small class per QvTweenType, each starting its
// one-shot tween through QvTweenExtension. The whole-transform kinds (TransformTo, Transform) are
// not available: GetParams refuses them like an unknown kind.
//
// SECTION index: the base; the kinds (move, rotate, scale, canvas-group fade).

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweenParams.h"
#include "QvTools/Tween/Core/QvTweener.h"
#include "QvTools/Tween/Runtime/QvTweenType.h"

namespace QvTool {

class QvTweenPlayParams {
public:
    virtual ~QvTweenPlayParams() = default;
    /// Starts the tween on `target`; the tweener, or nullptr when none could be started.
    virtual QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) = 0;
    /// A one-line description for tools.
    virtual std::string ToInfo() const { return ""; }
    /// The kind this object plays.
    virtual QvTweenType type() const = 0;

    /// A new object of the kind's class; nullptr after the error "Don't find Tween type is <value>"
    /// for a kind without one.
    static std::unique_ptr<QvTweenPlayParams> GetParams(QvTweenType tp);
};

// SECTION kinds

struct QvTweenPlayParamsMoveTo : QvTweenPlayParams {
    Engine::Vector3 toPos;
    bool isWorld = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::MoveTo; }
};

struct QvTweenPlayParamsMove : QvTweenPlayParams {
    Engine::Vector3 fromPos;
    Engine::Vector3 toPos;
    bool isWorld = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::Move; }
};

struct QvTweenPlayParamsRotateTo : QvTweenPlayParams {
    Engine::Vector3 toRot;
    bool isSlerp = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::RotateTo; }
};

struct QvTweenPlayParamsRotate : QvTweenPlayParams {
    Engine::Vector3 fromRot;
    Engine::Vector3 toRot;
    bool isSlerp = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::Rotate; }
};

struct QvTweenPlayParamsScaleTo : QvTweenPlayParams {
    Engine::Vector3 toScale = Engine::Vector3::one();
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::ScaleTo; }
};

struct QvTweenPlayParamsScale : QvTweenPlayParams {
    Engine::Vector3 fromScale = Engine::Vector3::zero();
    Engine::Vector3 toScale = Engine::Vector3::one();
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::Scale; }
};

struct QvTweenPlayParamsCanvasGroupFadeTo : QvTweenPlayParams {
    float toAlpha = 1.0f;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::CanvasGroupFadeTo; }
};

struct QvTweenPlayParamsCanvasGroupFade : QvTweenPlayParams {
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::CanvasGroupFade; }
};

}  // namespace QvTool
