#pragma once
// QvTweenerAdd<TComponent, TValue>: a tweener from the live value when the component is created
// (its Awake) to that value plus `addValue`. The end is worked out at creation and again when the
// tweener starts, so an `addValue` set in code right after AddComponent (whose Awake has already
// run) still counts.

#include "Engine/Core/Math.h"
#include "QvTools/Tween/Core/QvTweenLerp.h"
#include "QvTools/Tween/Core/QvTweener1.h"

namespace QvTool {

template <class TComponent, class TValue>
class QvTweenerAdd : public QvTweener1<TComponent> {
public:
    TValue addValue{};

    virtual TValue from() { return mFrom; }
    virtual void SetFrom(const TValue& v) { mFrom = v; }
    TValue to() const { return mTo; }
    void SetTo(const TValue& v) { mTo = v; }
    virtual void SetValue(const TValue& v) { mValue = v; }
    virtual TValue value() { return mValue; }
    /// to = from + addValue.
    virtual void InitToValue() { mTo = from() + addValue; }

protected:
    QvTweenerAdd() = default;
    void Awake() override {
        SetFrom(value());
        InitToValue();
    }
    void Start() override {
        InitToValue();
        QvTweener::Start();
    }
    void OnUpdate(float factor) override { SetValue(QvTweenLerp(from(), mTo, factor)); }

    TValue mFrom{};
    TValue mTo{};
    TValue mValue{};
};

template <class TComponent>
using QvTweenerAddFloat = QvTweenerAdd<TComponent, float>;
template <class TComponent>
using QvTweenerAddVector2 = QvTweenerAdd<TComponent, Engine::Vector2>;
template <class TComponent>
using QvTweenerAddVector3 = QvTweenerAdd<TComponent, Engine::Vector3>;

}  // namespace QvTool
