/*
 * Reads and writes the alpha of the group that script() gives; without a group, both calls leave
 * everything as it was.
 */
#include "QvTools/Fsm/Actions/Fade/CanvasGroupFade.h"

namespace QvTool::Fsm::Actions {

void CanvasGroupFade::OnScriptEnter() {
    if (Engine::CanvasGroup* group = script()) fromScriptValue = group->alpha;
}

void CanvasGroupFade::SetValue(float value) {
    if (Engine::CanvasGroup* group = script()) group->alpha = value;
}

void CanvasGroupFade::Reflect(Engine::Reflector<CanvasGroupFade>& r) {
    ReflectFields(r);
}

}  // namespace QvTool::Fsm::Actions
