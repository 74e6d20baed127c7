/*
 * Converts between a rectangle's size and a particle shape's scale in both directions: Refresh
 * writes the shape from the size and factorScale, and CalcCurrent derives factorScale from the
 * present shape. Start and OnEnable schedule Refresh through DelayRefresh, with resizeOnEnable
 * choosing between them.
 */
#include "QvTools/Common/Particle/KeepParticleShapeWithRectTransform.h"

#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool {

void KeepParticleShapeWithRectTransform::DelayRefresh() {
    QvExtension::LaunchAfterFrames(this, delayOnRefresh,
                                   [self = Engine::Ref<KeepParticleShapeWithRectTransform>(this)] {
                                       if (self) self->Refresh();
                                   });
}

void KeepParticleShapeWithRectTransform::Refresh() {
    if (!target || !particle) return;
    const Engine::Vector2 size = target->rect().size();
    // A 200 by 100 rectangle with factors 1.5 and 2 gives (300, 200, 0). The depth is overwritten
    // with 0 whatever it was.
    particle->shape.scale = {size.x * factorScale.x, size.y * factorScale.y, 0.0f};
}

void KeepParticleShapeWithRectTransform::CalcCurrent() {
    if (!target || !particle) return;
    const Engine::Vector2 size = target->rect().size();
    const Engine::Vector3 scale = particle->shape.scale;
    // The test avoids dividing by zero. A shape scale of 300 over a width of 200 records 1.5,
    // which Refresh turns back into 300.
    if (size.x != 0.0f) factorScale.x = scale.x / size.x;
    if (size.y != 0.0f) factorScale.y = scale.y / size.y;
}

void KeepParticleShapeWithRectTransform::Start() {
    // Only the particle system is looked up; the target must have been set before this runs, or
    // the component disables itself.
    if (!particle) particle = GetComponentInChildren<Engine::ParticleSystem>(true);
    if (!target || !particle) {
        SetEnabled(false);
        return;
    }
    if (!resizeOnEnable) DelayRefresh();
}

void KeepParticleShapeWithRectTransform::OnEnable() {
    if (resizeOnEnable) DelayRefresh();
}

void KeepParticleShapeWithRectTransform::Reflect(Engine::Reflector<KeepParticleShapeWithRectTransform>& r) {
    r.Field("target", &KeepParticleShapeWithRectTransform::target)
        .Field("particle", &KeepParticleShapeWithRectTransform::particle)
        .Field("factorScale", &KeepParticleShapeWithRectTransform::factorScale)
        .Field("resizeOnEnable", &KeepParticleShapeWithRectTransform::resizeOnEnable)
        .Field("delayOnRefresh", &KeepParticleShapeWithRectTransform::delayOnRefresh);
    r.Method("Refresh", &KeepParticleShapeWithRectTransform::Refresh)
        .Method("CalcCurrent", &KeepParticleShapeWithRectTransform::CalcCurrent);
}

}  // namespace QvTool
