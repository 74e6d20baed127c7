#pragma once
// ConvertTextEventBase<T>: stores a value and reports beforeText + the value's text + afterText
// through onTextChange on every SetValue. A subclass declares ENGINE_TYPE, implements
// GetValueString and reflects its base's fields with ReflectBase. Main thread only.

#include <string>

#include "Engine/Core/Reflector.h"
#include "QvTools/Common/Lifecycle/_ConvertTextEventBase.h"

namespace QvTool {

template <class T>
class ConvertTextEventBase : public _ConvertTextEventBase {
public:
    std::string beforeText;
    std::string afterText;
    T value{};

    /// Stores `v` and raises onTextChange with GetText().
    void SetValue(T v) {
        value = v;
        onTextChange.Invoke(GetText());
    }

    std::string GetText() const override { return beforeText + GetValueString() + afterText; }

protected:
    template <class S>
    static void ReflectBase(Engine::Reflector<S>& r) {
        r.Field("onTextChange", &S::onTextChange)
            .Field("beforeText", &S::beforeText)
            .Field("afterText", &S::afterText)
            .Field("value", &S::value);
        r.Method("SetValue", &S::SetValue);
    }
};

}  // namespace QvTool
