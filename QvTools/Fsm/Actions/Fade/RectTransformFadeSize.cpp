/*
 * Records the target's size delta on enter, then writes each faded size back through the filter of
 * `mode`.
 */
#include "QvTools/Fsm/Actions/Fade/RectTransformFadeSize.h"

namespace QvTool::Fsm::Actions {

void RectTransformFadeSize::OnScriptEnter() {
    if (Engine::RectTransform* rect = script()) fromScriptValue = rect->sizeDelta();
}

void RectTransformFadeSize::SetValue(Engine::Vector2 value) {
    Engine::RectTransform* rect = script();
    if (!rect) return;
    // Read again on every write, so the side left alone keeps changes made elsewhere: Width with
    // value (80, 50) on a (100, 30) target gives (80, 30).
    const Engine::Vector2 current = rect->sizeDelta();
    switch (mode) {
        case Mode::Size: rect->SetSizeDelta(value); break;
        case Mode::Width: rect->SetSizeDelta({value.x, current.y}); break;
        case Mode::Height: rect->SetSizeDelta({current.x, value.y}); break;
    }
}

void RectTransformFadeSize::Reflect(Engine::Reflector<RectTransformFadeSize>& r) {
    ReflectFields(r);
    r.Field("mode", &RectTransformFadeSize::mode);
}

}  // namespace QvTool::Fsm::Actions
