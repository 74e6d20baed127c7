#pragma once
// ThemeParticle: recolours the start colour of particle systems, each from its own theme column
// (see ThemeLerpBehaviour).

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Script/Theme/ThemeLerpBehaviour.h"

namespace Rulo {

class ThemeParticle : public ThemeLerpBehaviour {
    ENGINE_TYPE(ThemeParticle, "Rulo.ThemeParticle", ThemeLerpBehaviour)
public:
    struct ThemeStruct {
        Engine::Ref<Engine::ParticleSystem> particle;
        std::string themeName;

        /// The current theme's cell of `themeName`; "" after "Model is null" without a theme.
        std::string HtmlColor() const;
        Engine::Color ThemeColor() const;

        /// Fields "particle", "themeName".
        static void Reflect(Engine::Reflector<ThemeStruct>& r) {
            r.Field("particle", &ThemeStruct::particle).Field("themeName", &ThemeStruct::themeName);
        }
    };

    std::vector<ThemeStruct> themeStructs;

    /// Field "themeStructs".
    static void Reflect(Engine::Reflector<ThemeParticle>& r);

protected:
    std::vector<Target> CollectTargets() override;
};

}  // namespace Rulo
