/*
 * Draws the state parameter for a rule's chosen cell and binds the row's fields to their asset
 * names.
 */
#include "Script/GamePlay/Data/StepInfo.h"

#include "Engine/Core/Random.h"

namespace Rulo {

int StepInfo::ClacStateParam() const {
    if (maxStateParam < 2) return 1;
    // The upper bound is exclusive: 4 draws 1 to 3, and 2 gives 1.
    return Engine::Random::Range(1, maxStateParam);
}

void StepInfo::Reflect(Engine::Reflector<StepInfo>& r) {
    r.Field("stepBegin", &StepInfo::stepBegin)
        .Field("refreshDisStep", &StepInfo::refreshDisStep)
        .Field("maxState", &StepInfo::maxState)
        .Field("maxStateParam", &StepInfo::maxStateParam);
}

}  // namespace Rulo
