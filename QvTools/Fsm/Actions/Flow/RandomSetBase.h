#pragma once
// RandomSetBase<T>: on enter picks one entry by weight (QvTools::Odds: all weights 0 pick the
// first) and writes its value into storeValue, then finishes. No entries: nothing is written; a
// storeValue that uses a variable with none chosen is not written either. The concrete actions
// (RandomSetFloat, RandomSetInt, RandomSetString) list the fields through ReflectFields.

#include <vector>

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool::Fsm::Actions {

template <class T>
class RandomSetBase : public FsmStateAction {
public:
    struct OddInfo {
        FsmFloat weight = 0.0f;
        ReferenceVariable1<T> value = T{};
        /// Fields "weight", "value".
        static void Reflect(Engine::Reflector<OddInfo>& r) {
            r.Field("weight", &OddInfo::weight).Field("value", &OddInfo::value);
        }
    };

    std::vector<OddInfo> oddInfos;
    ReferenceVariable1<T> storeValue;

    void OnEnter() override {
        if (!oddInfos.empty()) {
            std::vector<float> weights;
            weights.reserve(oddInfos.size());
            for (const OddInfo& info : oddInfos) weights.push_back(info.weight.Value());
            storeValue.SetValue(oddInfos[static_cast<std::size_t>(::QvTools::Odds(weights))].value.Value());
        }
        Finish();
    }

protected:
    /// Fields "oddInfos", "storeValue".
    template <class A>
    static void ReflectFields(Engine::Reflector<A>& r) {
        r.Field("oddInfos", &RandomSetBase::oddInfos).Field("storeValue", &RandomSetBase::storeValue);
    }
};

}  // namespace QvTool::Fsm::Actions
