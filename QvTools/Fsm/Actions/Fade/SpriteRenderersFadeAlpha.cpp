/*
 * Records one start alpha per list entry on enter and writes the faded alpha to whichever renderer
 * the list fade passes in.
 */
#include "QvTools/Fsm/Actions/Fade/SpriteRenderersFadeAlpha.h"

#include "QvTools/Tools/Extension/QvExtensionFade.h"

namespace QvTool::Fsm::Actions {

void SpriteRenderersFadeAlpha::OnScriptEnter() {
    const std::vector<Engine::Ref<Engine::SpriteRenderer>> targets = Targets();
    // Sized by the list rather than by its live targets, so index n always belongs to entry n;
    // values from an earlier entry are overwritten.
    fromScriptValues.assign(targets.size(), 0.0f);
    for (std::size_t index = 0; index < targets.size(); ++index)
        if (const Engine::SpriteRenderer* renderer = targets[index].Get()) fromScriptValues[index] = renderer->color.a;
    SetCurIndex(0);
}

void SpriteRenderersFadeAlpha::SetValue(Engine::SpriteRenderer& target, float value) {
    QvExtension::SetAlpha(Engine::Ref<Engine::SpriteRenderer>(target), value);
}

void SpriteRenderersFadeAlpha::Reflect(Engine::Reflector<SpriteRenderersFadeAlpha>& r) {
    ReflectFields(r);
}

}  // namespace QvTool::Fsm::Actions
