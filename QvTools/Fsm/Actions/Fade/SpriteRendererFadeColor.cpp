/*
 * Copies the renderer's whole colour on enter and assigns each faded colour back, alpha included,
 * skipping the write when the target is gone.
 */
#include "QvTools/Fsm/Actions/Fade/SpriteRendererFadeColor.h"

namespace QvTool::Fsm::Actions {

void SpriteRendererFadeColor::OnScriptEnter() {
    if (Engine::SpriteRenderer* renderer = script()) fromScriptValue = renderer->color;
}

void SpriteRendererFadeColor::SetValue(Engine::Color value) {
    if (Engine::SpriteRenderer* renderer = script()) renderer->color = value;
}

void SpriteRendererFadeColor::Reflect(Engine::Reflector<SpriteRendererFadeColor>& r) {
    ReflectFields(r);
}

}  // namespace QvTool::Fsm::Actions
