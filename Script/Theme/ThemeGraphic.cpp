/*
 * Hands its single entry to AddGraphicTarget, so DoLerp receives one target, or an empty list when
 * no graphic is set.
 */
#include "Script/Theme/ThemeGraphic.h"

#include "Script/Theme/ThemeGraphicTarget.h"

namespace Rulo {

std::vector<ThemeLerpBehaviour::Target> ThemeGraphic::CollectTargets() {
    std::vector<Target> targets;
    AddGraphicTarget(targets, themeStruct);
    return targets;
}

void ThemeGraphic::Reflect(Engine::Reflector<ThemeGraphic>& r) { r.Field("themeStruct", &ThemeGraphic::themeStruct); }

}  // namespace Rulo
