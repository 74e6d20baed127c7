/*
 * Turns a theme change into colour writes on the targets a subclass collects. OnThemeChange
 * decides whether to wait, and DoLerp collects the targets and sets or fades them.
 */
#include "Script/Theme/ThemeLerpBehaviour.h"

#include <algorithm>

#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "Script/Theme/ThemeManager.h"

namespace Rulo {

void ThemeLerpBehaviour::OnEnable() {
    // Themes changed while disabled were missed, hence the direct call after subscribing.
    ThemeManager::onThemeChange.Add(this, &ThemeLerpBehaviour::OnThemeChange);
    OnThemeChange();
}

void ThemeLerpBehaviour::OnDisable() { ThemeManager::onThemeChange.Remove(this, &ThemeLerpBehaviour::OnThemeChange); }

void ThemeLerpBehaviour::OnThemeChange() {
    if (!lerpEffect) {
        DoLerp();
        return;
    }
    Engine::Ref<ThemeLerpBehaviour> self(this);
    QvTool::QvExtension::LaunchAfterGameTime(self, lerpDelay, [self] {
        if (self) self->DoLerp();
    });
}

void ThemeLerpBehaviour::DoLerp() {
    // Counted even without a fade, so an immediate recolour also stops an older fade.
    const int generation = ++m_lerpGeneration;
    // Collected after the delay, so a fade starts from the colours shown at that moment.
    std::vector<Target> targets = CollectTargets();
    if (!lerpEffect) {
        for (const Target& t : targets) t.set(t.end);
        return;
    }
    Engine::Ref<ThemeLerpBehaviour> self(this);
    const float span = lerpTime;
    QvTool::QvExtension::LaunchForGameTime(self, span, [self, generation, span, targets](float t) {
        if (!self || self->m_lerpGeneration != generation) return;
        // A span of 0 or less reports once, at its end.
        const float k = span > 0.0f ? std::clamp(t / span, 0.0f, 1.0f) : 1.0f;
        // Halfway, at t = 0.15 of a 0.3 span, k is 0.5 and a channel going from 0.2 to 0.8 gets
        // 0.5.
        for (const Target& target : targets) target.set(target.start + (target.end - target.start) * k);
    });
}

void ThemeLerpBehaviour::Reflect(Engine::Reflector<ThemeLerpBehaviour>& r) {
    r.Field("lerpEffect", &ThemeLerpBehaviour::lerpEffect)
        .Field("lerpDelay", &ThemeLerpBehaviour::lerpDelay)
        .Field("lerpTime", &ThemeLerpBehaviour::lerpTime)
        .Method("DoLerp", &ThemeLerpBehaviour::DoLerp);
}

}  // namespace Rulo
