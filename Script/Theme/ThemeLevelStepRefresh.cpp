/*
 * Drives ThemeManager from the level step event: Start applies the opening theme, and OnLevelStep
 * then walks through themeIndexSort with curIndex as its cursor.
 */
#include "Script/Theme/ThemeLevelStepRefresh.h"

#include "Script/Theme/ThemeManager.h"

namespace Rulo {

void ThemeLevelStepRefresh::Start() {
    eventOnLevelStep.Add(this, &ThemeLevelStepRefresh::OnLevelStep);
    if (ThemeManager* manager = ThemeManager::instance()) manager->Refresh(startThemeIndex);
}

void ThemeLevelStepRefresh::OnDestroy() { eventOnLevelStep.Remove(this, &ThemeLevelStepRefresh::OnLevelStep); }

void ThemeLevelStepRefresh::OnLevelStep(int step) {
    if (updateStep <= 0) return;
    const int a = step - startWaitStep;
    // With the defaults, step 7 gives a = 6 and fires, while step 6 gives 5 and doesn't. The first
    // test is needed because a = 0, at step 1, is also a multiple.
    if (a < updateStep || a % updateStep != 0) return;
    if (curIndex < 0 || curIndex >= static_cast<int>(themeIndexSort.size())) return;
    const int index = themeIndexSort[static_cast<std::size_t>(curIndex)];
    // Advanced before the refresh, so an entry is used up even if no manager exists.
    ++curIndex;
    if (ThemeManager* manager = ThemeManager::instance()) manager->Refresh(index);
}

void ThemeLevelStepRefresh::Reflect(Engine::Reflector<ThemeLevelStepRefresh>& r) {
    r.Field("startWaitStep", &ThemeLevelStepRefresh::startWaitStep)
        .Field("updateStep", &ThemeLevelStepRefresh::updateStep)
        .Field("startThemeIndex", &ThemeLevelStepRefresh::startThemeIndex)
        .Field("themeIndexSort", &ThemeLevelStepRefresh::themeIndexSort);
}

}  // namespace Rulo
