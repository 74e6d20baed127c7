#pragma once
// ThemeLevelStepRefresh: the per-step theme schedule. When it starts it sets the theme
// startThemeIndex; then, as the save record's step count rises, it sets the themes of
// themeIndexSort in order: at a step s where a = s - startWaitStep is at least updateStep and a
// multiple of it (steps 4, 7, 10, ... with the defaults), one entry each, until the list is used up.
// curIndex is never reset, so the schedule runs once per life of the component. An updateStep of
// 0 or less never fires.
//
// The step arrives through eventOnLevelStep: whoever owns the save record raises it with the new
// step count each time the record's step value is set. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Reflector.h"

namespace Rulo {

class ThemeLevelStepRefresh : public Engine::Behaviour {
    ENGINE_TYPE(ThemeLevelStepRefresh, "Rulo.ThemeLevelStepRefresh", Engine::Behaviour)
public:
    int startWaitStep = 1;
    int updateStep = 3;
    int startThemeIndex = 2;
    std::vector<int> themeIndexSort;
    /// The next entry of themeIndexSort.
    int curIndex = 0;

    /// The save record's step count, each time it is set.
    static inline Engine::Event<int> eventOnLevelStep;

    void OnLevelStep(int step);

    /// Fields "startWaitStep", "updateStep", "startThemeIndex", "themeIndexSort".
    static void Reflect(Engine::Reflector<ThemeLevelStepRefresh>& r);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Rulo
