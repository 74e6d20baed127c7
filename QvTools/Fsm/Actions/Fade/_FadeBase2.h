#pragma once
// _FadeBase2<N, U>: a fade from a start value to an end value of value type U, both held by
// parameters of type N (FsmFloat and float, FsmColor and Color, ...).
//
// Every frame it writes the start value while the delay runs and the faded value afterwards, then
// finishes once the fade time is over; the finish writes exactly the end value, whatever the curve
// gives at 1. A fade time of 0 or less writes the end value and finishes on enter, without waiting
// for the delay. Subclasses supply FromValue, SetValue and Fade. Main thread only.

#include "QvTools/Fsm/Actions/Fade/FromType.h"
#include "QvTools/Fsm/Actions/Fade/_FadeBase.h"

namespace QvTool::Fsm::Actions {

template <class N, class U>
class _FadeBase2 : public _FadeBase {
public:
    using FromType = Actions::FromType;

    FromType fromType = FromType::Script;
    N fromValue = N(U{});
    N toValue = N(U{});

    /// The value the fade starts from.
    virtual U FromValue() const = 0;
    /// Writes a value to the faded property.
    virtual void SetValue(U value) = 0;
    /// The value at the current time: ToValue() for a fade time of 0 or less, else the start value
    /// moved toward the end value by SampleTime() (not clamped).
    virtual U Fade() const = 0;

    bool FromValueIsScript() const { return fromType == FromType::Script; }
    U ToValue() const { return toValue.Value(); }

    void DoEnter() override {
        delayIsDone = false;
        if (time.Value() <= 0.0f) FinishAtOnce();
    }
    void DoFinish() override {
        SetValue(ToValue());
        _FadeBase::DoFinish();
    }
    void OnUpdate() override {
        const bool delayOver = UpdateTime();
        SetValue(delayOver ? Fade() : FromValue());
        CheckFinish();
    }

    /// Fields "fromType", "fromValue", "toValue" for the reflection of a concrete action D.
    template <class D>
    static void ReflectFields(Engine::Reflector<D>& r) {
        r.Field("fromType", &_FadeBase2::fromType)
            .Field("fromValue", &_FadeBase2::fromValue)
            .Field("toValue", &_FadeBase2::toValue);
    }

protected:
    /// The fade-time-zero path of enter: OnDelayDone and DoFinish at once.
    void FinishAtOnce() {
        OnDelayDone();
        DoFinish();
    }
    /// from + (to - from) * SampleTime(), or ToValue() for a fade time of 0 or less.
    U FadeLinear() const {
        if (time.Value() <= 0.0f) return ToValue();
        const U from = FromValue();
        const U to = ToValue();
        return from + (to - from) * SampleTime();
    }
};

}  // namespace QvTool::Fsm::Actions
