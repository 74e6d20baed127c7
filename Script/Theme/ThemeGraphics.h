#pragma once
// ThemeGraphics: recolours several interface graphics, each from its own theme column (see
// ThemeLerpBehaviour).

#include <vector>

#include "Script/Theme/ThemeLerpBehaviour.h"
#include "Script/Theme/ThemeStruct.h"

namespace Rulo {

class ThemeGraphics : public ThemeLerpBehaviour {
    ENGINE_TYPE(ThemeGraphics, "Rulo.ThemeGraphics", ThemeLerpBehaviour)
public:
    std::vector<ThemeStruct> themeStructs;

    /// Field "themeStructs".
    static void Reflect(Engine::Reflector<ThemeGraphics>& r);

protected:
    std::vector<Target> CollectTargets() override;
};

}  // namespace Rulo
