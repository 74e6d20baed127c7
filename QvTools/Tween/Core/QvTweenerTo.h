#pragma once
// QvTweenerTo<TComponent, TValue>: a tweener whose start is the live value when it starts (once per
// component: a replay keeps the start it captured first), and whose end is `to`.

#include "Engine/Core/Math.h"
#include "QvTools/Tween/Core/QvTweenLerp.h"
#include "QvTools/Tween/Core/QvTweener1.h"

namespace QvTool {

template <class TComponent, class TValue>
class QvTweenerTo : public QvTweener1<TComponent> {
public:
    TValue to{};

    virtual TValue from() { return mFrom; }
    virtual void SetFrom(const TValue& v) { mFrom = v; }
    virtual void SetValue(const TValue& v) { mValue = v; }
    virtual TValue value() { return mValue; }

protected:
    QvTweenerTo() = default;
    void Start() override {
        SetFrom(value());
        QvTweener::Start();
    }
    void OnUpdate(float factor) override { SetValue(QvTweenLerp(from(), to, factor)); }

    TValue mFrom{};
    TValue mValue{};
};

template <class TComponent>
using QvTweenerToFloat = QvTweenerTo<TComponent, float>;
template <class TComponent>
using QvTweenerToVector2 = QvTweenerTo<TComponent, Engine::Vector2>;
template <class TComponent>
using QvTweenerToVector3 = QvTweenerTo<TComponent, Engine::Vector3>;
template <class TComponent>
using QvTweenerToQua = QvTweenerTo<TComponent, Engine::Quaternion>;

}  // namespace QvTool
