#pragma once
// QvTweener2<TComponent, TValue>: a tweener of one value between an explicit `from` and `to`.
// Components override value()/SetValue() to read and write their target; the stored value is
// used only by those that have no live property. The float, vector and quaternion kinds are the
// aliases below; OnUpdate writes the unclamped interpolation (QvTweenLerp) at the eased factor.
// The editor copy operations (start/end from the current value) are not part of the run time.

#include "Engine/Core/Math.h"
#include "QvTools/Tween/Core/QvTweenLerp.h"
#include "QvTools/Tween/Core/QvTweener1.h"

namespace QvTool {

template <class TComponent, class TValue>
class QvTweener2 : public QvTweener1<TComponent> {
public:
    TValue from{};
    TValue to{};

    virtual void SetValue(const TValue& v) { mValue = v; }
    virtual TValue value() { return mValue; }

protected:
    QvTweener2() = default;
    void OnUpdate(float factor) override { SetValue(QvTweenLerp(from, to, factor)); }

    TValue mValue{};
};

template <class TComponent>
using QvTweenerFloat = QvTweener2<TComponent, float>;
template <class TComponent>
using QvTweenerVector2 = QvTweener2<TComponent, Engine::Vector2>;
template <class TComponent>
using QvTweenerVector3 = QvTweener2<TComponent, Engine::Vector3>;
template <class TComponent>
using QvTweenerQua = QvTweener2<TComponent, Engine::Quaternion>;

}  // namespace QvTool
