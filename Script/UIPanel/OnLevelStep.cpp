/*
 * Filters the save record's value events down to the level step, parses its text and raises
 * onLevelStepRefresh on multiples of updateStep.
 */
#include "Script/UIPanel/OnLevelStep.h"

#include <charconv>

#include "Script/Data/PlayerData.h"

namespace Rulo {

void OnLevelStep::Start() {
    Engine::Ref<OnLevelStep> self(this);
    m_token = PlayerData::eventOnValue.Add([self](ED_PlayerData key, const std::string& value) {
        if (self) self->OnValue(key, value);
    });
}

void OnLevelStep::OnDestroy() { PlayerData::eventOnValue.Remove(m_token); }

void OnLevelStep::OnValue(ED_PlayerData key, const std::string& value) {
    if (key != ED_PlayerData::LevelStep || updateStep <= 0) return;
    int step = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), step);
    // The whole text must be a number that fits an int: "6" passes, while "6a" and an empty value
    // are ignored.
    if (error != std::errc() || end != value.data() + value.size()) return;
    // The lower bound keeps step 0 out, as 0 % 3 is also 0.
    if (step >= updateStep && step % updateStep == 0) onLevelStepRefresh.Invoke();
}

void OnLevelStep::Reflect(Engine::Reflector<OnLevelStep>& r) {
    r.Field("updateStep", &OnLevelStep::updateStep).Field("onLevelStepRefresh", &OnLevelStep::onLevelStepRefresh);
}

}  // namespace Rulo
