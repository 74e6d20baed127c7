#pragma once
// _ArrayFadeBase<N, U>: the timing of a fade over a list of targets, with one start value per list
// entry (fromScriptValues, filled on enter) and one end value for all. Main thread only.

#include <cstddef>
#include <vector>

#include "QvTools/Fsm/Actions/Fade/_FadeBase.h"

namespace QvTool::Fsm::Actions {

template <class N, class U>
class _ArrayFadeBase : public _FadeBase {
public:
    N toValue = N(U{});
    /// Run time: the start value of each list entry, recorded on enter.
    std::vector<U> fromScriptValues;

    /// The value of entry `index` at `factor` (0 start, 1 end, not clamped); toValue.Value() for an
    /// index without a recorded start value.
    virtual U GetValue(int index, float factor) const = 0;

    /// Fields "toValue" for the reflection of a concrete action D.
    template <class D>
    static void ReflectFields(Engine::Reflector<D>& r) {
        r.Field("toValue", &_ArrayFadeBase::toValue);
    }

protected:
    /// Whether entry `index` has a recorded start value (the list may have grown since enter).
    bool HasFromValue(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < fromScriptValues.size();
    }
    /// from + (to - from) * factor for entry `index`.
    U GetValueLinear(int index, float factor) const {
        const U to = toValue.Value();
        if (!HasFromValue(index)) return to;
        const U from = fromScriptValues[static_cast<std::size_t>(index)];
        return from + (to - from) * factor;
    }
};

}  // namespace QvTool::Fsm::Actions
