#pragma once
// StepInfo: one row of a refresh rule, and TableStep, the rule's row table ({"Rows": [...]}).
//
//     {"stepBegin": 20, "refreshDisStep": 10, "maxState": 1, "maxStateParam": 2}
//
// A row becomes current from `stepBegin` on and then acts every `refreshDisStep` steps, while the
// board holds fewer than `maxState` cells in the rule's state. Pure value.

#include "Engine/Core/Reflector.h"
#include "QvTools/_Editor/PropertyAttribute/ClassTable.h"

namespace Rulo {

struct StepInfo {
    int stepBegin = 0;
    int refreshDisStep = 4;
    int maxState = 1;
    int maxStateParam = 2;

    /// The state parameter for a chosen cell: 1 when maxStateParam is below 2, else a uniform random
    /// integer from 1 to maxStateParam - 1.
    int ClacStateParam() const;

    bool operator==(const StepInfo&) const = default;

    static void Reflect(Engine::Reflector<StepInfo>& r);
};

struct TableStep : QvTool::ClassTable<StepInfo> {};

}  // namespace Rulo
