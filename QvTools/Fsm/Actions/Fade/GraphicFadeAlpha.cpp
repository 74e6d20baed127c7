/*
 * Reads the graphic's alpha as the fade's start value on enter and writes each faded alpha back;
 * both steps do nothing without a live target.
 */
#include "QvTools/Fsm/Actions/Fade/GraphicFadeAlpha.h"

#include "QvTools/Tools/Extension/QvExtensionFade.h"

namespace QvTool::Fsm::Actions {

void GraphicFadeAlpha::OnScriptEnter() {
    if (Engine::Graphic* graphic = script()) fromScriptValue = graphic->color().a;
}

void GraphicFadeAlpha::SetValue(float value) {
    if (Engine::Graphic* graphic = script()) QvExtension::SetAlpha(Engine::Ref<Engine::Graphic>(graphic), value);
}

void GraphicFadeAlpha::Reflect(Engine::Reflector<GraphicFadeAlpha>& r) {
    ReflectFields(r);
}

}  // namespace QvTool::Fsm::Actions
