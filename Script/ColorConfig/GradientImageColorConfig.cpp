/*
 * Puts the manager's background pair on a gradient, either at once through SetColor or as a timed
 * fade through RefreshColor. Both raise m_fadeGeneration, and a running fade compares the number
 * it captured with that member, so the latest call owns the gradient.
 */
#include "Script/ColorConfig/GradientImageColorConfig.h"

#include <algorithm>

#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "Script/ColorConfig/ColorConfigManager.h"

namespace Rulo {

void GradientImageColorConfig::Start() {
    if (!gradientImage) gradientImage = GetComponent<GradientImage>();
    Refresh();
    ColorConfigManager::AddListener(ColorConfigManager::listBgs, this, this);
}

void GradientImageColorConfig::OnDestroy() { ColorConfigManager::RemoveListener(ColorConfigManager::listBgs, this); }

ColorUnit GradientImageColorConfig::config() const {
    if (ColorConfigManager* manager = ColorConfigManager::instance()) return manager->GetBackColorUnit();
    return {};
}

void GradientImageColorConfig::Refresh() { SetColor(config()); }

void GradientImageColorConfig::SetColor(const ColorUnit& unit) {
    // Raising the number here keeps a fade still running from painting over the colours set below.
    ++m_fadeGeneration;
    if (gradientImage) gradientImage->SetGradientColor(unit.colorStart, unit.colorEnd);
}

void GradientImageColorConfig::RefreshColor(const ColorUnit& unit) {
    if (!gradientImage) return;
    // Starting from the colours on show, not the last target, lets a fade that interrupts another
    // go on without a jump.
    const ColorUnit previous{gradientImage->colorStart, gradientImage->colorEnd};
    const int generation = ++m_fadeGeneration;
    const float span = switchBgTime;
    Engine::Ref<GradientImageColorConfig> self(this);
    QvTool::QvExtension::LaunchForGameTime(self, span, [self, generation, span, previous, unit](float t) {
        // An outdated fade is not cancelled; its remaining calls return here.
        if (!self || self->m_fadeGeneration != generation || !self->gradientImage) return;
        // With a span of 2, t = 0.5 gives k = 0.25. A span of zero or less skips the division and
        // goes straight to the target.
        const float k = span > 0.0f ? std::clamp(t / span, 0.0f, 1.0f) : 1.0f;
        self->gradientImage->SetGradientColor(previous.colorStart + (unit.colorStart - previous.colorStart) * k,
                                              previous.colorEnd + (unit.colorEnd - previous.colorEnd) * k);
    });
}

void GradientImageColorConfig::Reflect(Engine::Reflector<GradientImageColorConfig>& r) {
    r.Field("gradientImage", &GradientImageColorConfig::gradientImage)
        .Field("switchBgTime", &GradientImageColorConfig::switchBgTime)
        .Method("Refresh", &GradientImageColorConfig::Refresh);
}

}  // namespace Rulo
