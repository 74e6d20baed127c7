/*
 * Collects one target per entry in list order, skipping entries without a graphic; if a graphic
 * appears twice, the later entry's colour is written last.
 */
#include "Script/Theme/ThemeGraphics.h"

#include "Script/Theme/ThemeGraphicTarget.h"

namespace Rulo {

std::vector<ThemeLerpBehaviour::Target> ThemeGraphics::CollectTargets() {
    std::vector<Target> targets;
    for (const ThemeStruct& entry : themeStructs) AddGraphicTarget(targets, entry);
    return targets;
}

void ThemeGraphics::Reflect(Engine::Reflector<ThemeGraphics>& r) {
    r.Field("themeStructs", &ThemeGraphics::themeStructs);
}

}  // namespace Rulo
