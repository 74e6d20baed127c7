/*
 * Drives a camera's field of view, and Begin sets up such a tween from code.
 */
#include "QvTools/Tween/Runtime/TweenFOV.h"

namespace QvTool {

void TweenFOV::Reflect(Engine::Reflector<TweenFOV>& r) { r.Field("from", &TweenFOV::from).Field("to", &TweenFOV::to); }

float TweenFOV::value() {
    Engine::Camera* camera = cachedScript();
    return camera ? camera->fieldOfView : 0.0f;
}

void TweenFOV::SetValue(const float& v) {
    if (Engine::Camera* camera = cachedScript()) camera->fieldOfView = v;
}

TweenFOV* TweenFOV::Begin(Engine::SceneObject* go, float duration, float to) {
    TweenFOV* tweener = QvTweener::Begin<TweenFOV>(go, duration, 0.0f);
    if (!tweener) return nullptr;
    // Needs the tweener to exist first, since value() looks up the camera through it.
    tweener->from = tweener->value();
    tweener->to = to;
    if (duration <= 0.0f) {
        // Sample comes after both ends are set.
        tweener->Sample(1.0f);
        tweener->SetEnabled(false);
    }
    return tweener;
}

}  // namespace QvTool
