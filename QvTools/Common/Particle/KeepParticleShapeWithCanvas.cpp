/*
 * Reads the canvas rectangle, multiplies it by the canvas's local scale and the factor, and writes
 * the result into the particle shape. Start and OnEnable both schedule this through DelayRefresh,
 * and resizeOnEnable decides which of them does, so one flag value never schedules from both.
 */
#include "QvTools/Common/Particle/KeepParticleShapeWithCanvas.h"

#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool {

void KeepParticleShapeWithCanvas::DelayRefresh() {
    QvExtension::LaunchAfterFrames(this, delayOnRefresh, [self = Engine::Ref<KeepParticleShapeWithCanvas>(this)] {
        if (self) self->Refresh();
    });
}

void KeepParticleShapeWithCanvas::Refresh() {
    if (!rootCanvas || !particle) return;
    const auto* rect = rootCanvas->GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const Engine::Vector2 size = rect->rect().size();
    const Engine::Vector3 k = rootCanvas->transform()->localScale();
    // A 1920 by 1080 canvas with local scale 0.5 and factor 1 gives (960, 540, 0). Only the
    // canvas's own scale enters, not that of its parents.
    particle->shape.scale = {size.x * factorScale.x * k.x, size.y * factorScale.y * k.y, 0.0f};
}

void KeepParticleShapeWithCanvas::Start() {
    if (!rootCanvas) rootCanvas = GetComponentInParent<Engine::Canvas>(true);
    if (!particle) particle = GetComponentInChildren<Engine::ParticleSystem>(true);
    if (!rootCanvas || !particle) {
        SetEnabled(false);
        return;
    }
    if (!resizeOnEnable) DelayRefresh();
}

void KeepParticleShapeWithCanvas::OnEnable() {
    // This may run before Start has filled the references. That is harmless to the schedule, as
    // Refresh reads them only when the delay ends.
    if (resizeOnEnable) DelayRefresh();
}

void KeepParticleShapeWithCanvas::Reflect(Engine::Reflector<KeepParticleShapeWithCanvas>& r) {
    r.Field("rootCanvas", &KeepParticleShapeWithCanvas::rootCanvas)
        .Field("particle", &KeepParticleShapeWithCanvas::particle)
        .Field("factorScale", &KeepParticleShapeWithCanvas::factorScale)
        .Field("resizeOnEnable", &KeepParticleShapeWithCanvas::resizeOnEnable)
        .Field("delayOnRefresh", &KeepParticleShapeWithCanvas::delayOnRefresh);
    r.Method("Refresh", &KeepParticleShapeWithCanvas::Refresh);
}

}  // namespace QvTool
