#pragma once
// ThemeGraphic: recolours one interface graphic from a theme column (see ThemeLerpBehaviour).

#include "Script/Theme/ThemeLerpBehaviour.h"
#include "Script/Theme/ThemeStruct.h"

namespace Rulo {

class ThemeGraphic : public ThemeLerpBehaviour {
    ENGINE_TYPE(ThemeGraphic, "Rulo.ThemeGraphic", ThemeLerpBehaviour)
public:
    ThemeStruct themeStruct;

    /// Field "themeStruct".
    static void Reflect(Engine::Reflector<ThemeGraphic>& r);

protected:
    std::vector<Target> CollectTargets() override;
};

}  // namespace Rulo
