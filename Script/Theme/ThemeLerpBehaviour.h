#pragma once
// ThemeLerpBehaviour: the shared part of the recolourers (ThemeGraphic, ThemeGraphics,
// ThemeParticle). While enabled it listens to ThemeManager::onThemeChange and applies the current
// theme at once on enable. Without lerpEffect a change sets the target colours at once; with it,
// after lerpDelay seconds of game time, each target fades from its present colour to the theme's
// over lerpTime seconds of game time (all four channels). A newer change takes over from a fade
// still running, so two fades never fight over a colour. Main thread only.

#include <functional>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Reflector.h"

namespace Rulo {

class ThemeLerpBehaviour : public Engine::Behaviour {
    ENGINE_TYPE(ThemeLerpBehaviour, "Rulo.ThemeLerpBehaviour", Engine::Behaviour)
public:
    bool lerpEffect = false;
    float lerpDelay = 0.0f;
    float lerpTime = 0.3f;

    /// Recolours every target now (at once, or by starting the fade).
    void DoLerp();

    /// Fields "lerpEffect", "lerpDelay", "lerpTime"; method "DoLerp".
    static void Reflect(Engine::Reflector<ThemeLerpBehaviour>& r);

protected:
    struct Target {
        Engine::Color start;
        Engine::Color end;
        std::function<void(const Engine::Color&)> set;
    };
    /// The targets with their present and theme colours; dead targets are left out.
    virtual std::vector<Target> CollectTargets() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnThemeChange();

    // Bumped by each DoLerp; a fade whose number is no longer current stops writing.
    int m_lerpGeneration = 0;
};

}  // namespace Rulo
