#pragma once
// QvTweenPlayParams: what a QvTweenPlayer plays, one small class per QvTweenType, each starting its
// one-shot tween through QvTweenExtension.
//
// SECTION index: the base; the kinds (move, rotate, scale, whole transform, canvas-group fade).

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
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

    /// A copy of the same class; references into a cloned tree follow `remap`.
    virtual std::unique_ptr<QvTweenPlayParams> Clone(const Engine::RefRemap& remap) const = 0;
    /// The fields as a JSON object.
    virtual void ToJson(nlohmann::json& out) const = 0;
    /// Reads the fields from a JSON object; fields it lacks keep their values. False with an error
    /// (".field: message") on a bad or unknown field, the others still read.
    virtual bool FromJson(const nlohmann::json& in, std::string& error) = 0;

    /// A new object of the kind's class; nullptr after the error "Don't find Tween type is <value>"
    /// for a kind without one.
    static std::unique_ptr<QvTweenPlayParams> GetParams(QvTweenType tp);
};

/// The copy and JSON forms of a kind, from the fields its `Reflect` lists.
template <class Self>
struct QvTweenPlayParamsOf : QvTweenPlayParams {
    std::unique_ptr<QvTweenPlayParams> Clone(const Engine::RefRemap& remap) const override {
        auto copy = std::make_unique<Self>();
        Engine::FieldTraits<Self>::Copy(*copy, static_cast<const Self&>(*this), remap);
        return copy;
    }
    void ToJson(nlohmann::json& out) const override {
        Engine::FieldTraits<Self>::ToJson(static_cast<const Self&>(*this), out);
    }
    bool FromJson(const nlohmann::json& in, std::string& error) override {
        return Engine::FieldTraits<Self>::FromJson(static_cast<Self&>(*this), in, error);
    }
};

// SECTION kinds

struct QvTweenPlayParamsMoveTo : QvTweenPlayParamsOf<QvTweenPlayParamsMoveTo> {
    Engine::Vector3 toPos;
    bool isWorld = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::MoveTo; }
    /// Fields "toPos", "isWorld".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsMoveTo>& r);
};

struct QvTweenPlayParamsMove : QvTweenPlayParamsOf<QvTweenPlayParamsMove> {
    Engine::Vector3 fromPos;
    Engine::Vector3 toPos;
    bool isWorld = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::Move; }
    /// Fields "fromPos", "toPos", "isWorld".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsMove>& r);
};

struct QvTweenPlayParamsRotateTo : QvTweenPlayParamsOf<QvTweenPlayParamsRotateTo> {
    Engine::Vector3 toRot;
    bool isSlerp = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::RotateTo; }
    /// Fields "toRot", "isSlerp".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsRotateTo>& r);
};

struct QvTweenPlayParamsRotate : QvTweenPlayParamsOf<QvTweenPlayParamsRotate> {
    Engine::Vector3 fromRot;
    Engine::Vector3 toRot;
    bool isSlerp = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::Rotate; }
    /// Fields "fromRot", "toRot", "isSlerp".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsRotate>& r);
};

struct QvTweenPlayParamsScaleTo : QvTweenPlayParamsOf<QvTweenPlayParamsScaleTo> {
    Engine::Vector3 toScale = Engine::Vector3::one();
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::ScaleTo; }
    /// Fields "toScale".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsScaleTo>& r);
};

struct QvTweenPlayParamsScale : QvTweenPlayParamsOf<QvTweenPlayParamsScale> {
    Engine::Vector3 fromScale = Engine::Vector3::zero();
    Engine::Vector3 toScale = Engine::Vector3::one();
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::Scale; }
    /// Fields "fromScale", "toScale".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsScale>& r);
};

/// Blends the target from its live pose to `toTransform`'s (QvTransform with the target as `from`).
struct QvTweenPlayParamsTransformTo : QvTweenPlayParamsOf<QvTweenPlayParamsTransformTo> {
    Engine::Ref<Engine::Transform> toTransform;
    bool setParentOnFinish = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    /// " -> <to's name>", or "Error Null Transform" without one.
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::TransformTo; }
    /// Fields "toTransform", "setParentOnFinish".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsTransformTo>& r);
};

struct QvTweenPlayParamsTransform : QvTweenPlayParamsOf<QvTweenPlayParamsTransform> {
    Engine::Ref<Engine::Transform> fromTransform;
    Engine::Ref<Engine::Transform> toTransform;
    bool setParentOnFinish = false;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    /// "<from's name> -> <to's name>", or "Error Null Transform" when either is missing.
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::Transform; }
    /// Fields "fromTransform", "toTransform", "setParentOnFinish".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsTransform>& r);
};

struct QvTweenPlayParamsCanvasGroupFadeTo : QvTweenPlayParamsOf<QvTweenPlayParamsCanvasGroupFadeTo> {
    float toAlpha = 1.0f;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::CanvasGroupFadeTo; }
    /// Fields "toAlpha".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsCanvasGroupFadeTo>& r);
};

struct QvTweenPlayParamsCanvasGroupFade : QvTweenPlayParamsOf<QvTweenPlayParamsCanvasGroupFade> {
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    QvTweener* Play(Engine::Transform* target, const QvTweenParams& record, std::function<void()> onFinish) override;
    std::string ToInfo() const override;
    QvTweenType type() const override { return QvTweenType::CanvasGroupFade; }
    /// Fields "fromAlpha", "toAlpha".
    static void Reflect(Engine::Reflector<QvTweenPlayParamsCanvasGroupFade>& r);
};

}  // namespace QvTool
