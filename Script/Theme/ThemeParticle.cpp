/*
 * Supplies DoLerp with one target per particle system, reading and writing main.startColor. The
 * column lookup is shared with the interface graphics through CellOfCurrentTheme.
 */
#include "Script/Theme/ThemeParticle.h"

#include "QvTools/Tools/Utility/ColorTools.h"
#include "Script/Theme/ThemeStruct.h"

namespace Rulo {

std::string ThemeParticle::ThemeStruct::HtmlColor() const {
    // The Rulo:: prefix is required: inside this class, plain ThemeStruct means the nested type.
    return Rulo::ThemeStruct::CellOfCurrentTheme(themeName, "Model is null");
}

Engine::Color ThemeParticle::ThemeStruct::ThemeColor() const {
    const std::string text = HtmlColor();
    if (text.empty()) return Engine::Color::clear();
    return QvTool::ColorTools::GetColor(text);
}

std::vector<ThemeLerpBehaviour::Target> ThemeParticle::CollectTargets() {
    std::vector<Target> targets;
    for (const ThemeStruct& entry : themeStructs) {
        if (!entry.particle) continue;
        // The setter holds its own reference and tests it on each write, since a fade outlasts
        // this call.
        Engine::Ref<Engine::ParticleSystem> particle = entry.particle;
        targets.push_back({particle->main.startColor, entry.ThemeColor(), [particle](const Engine::Color& c) {
                               if (particle) particle->main.startColor = c;
                           }});
    }
    return targets;
}

void ThemeParticle::Reflect(Engine::Reflector<ThemeParticle>& r) {
    r.Field("themeStructs", &ThemeParticle::themeStructs);
}

}  // namespace Rulo
