/*
 * Takes the renderer's alpha on enter as the fade's start value and hands each faded alpha to the
 * SetAlpha extension. The target is looked up again each time, so a destroyed one is skipped.
 */
#include "QvTools/Fsm/Actions/Fade/SpriteRendererFadeAlpha.h"

#include "QvTools/Tools/Extension/QvExtensionFade.h"

namespace QvTool::Fsm::Actions {

void SpriteRendererFadeAlpha::OnScriptEnter() {
    if (Engine::SpriteRenderer* renderer = script()) fromScriptValue = renderer->color.a;
}

void SpriteRendererFadeAlpha::SetValue(float value) {
    if (Engine::SpriteRenderer* renderer = script())
        QvExtension::SetAlpha(Engine::Ref<Engine::SpriteRenderer>(renderer), value);
}

void SpriteRendererFadeAlpha::Reflect(Engine::Reflector<SpriteRendererFadeAlpha>& r) {
    ReflectFields(r);
}

}  // namespace QvTool::Fsm::Actions
