#include "QvTools/Common/Lifecycle/OnEnableEvent.h"

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool {

void OnEnableEvent::OnEnable() {
    if (delay <= 0.0f) {
        onEnable.Invoke();
        return;
    }
    const float wait = delay;
    QvExtension::LaunchForGameTime(this, wait, [self = Engine::Ref<OnEnableEvent>(this), wait](float time) {
        // The pending call outlives the component: once it is gone there is nothing to report to.
        if (!self) return;
        self->curDelay = time;
        if (time == wait && !self->isDestroyed && self->sceneObject()->activeInHierarchy() && self->enabled())
            self->onEnable.Invoke();
    });
}

void OnEnableEvent::OnDestroy() { isDestroyed = true; }

void OnEnableEvent::Reflect(Engine::Reflector<OnEnableEvent>& r) {
    r.Field("delay", &OnEnableEvent::delay).Field("onEnable", &OnEnableEvent::onEnable);
}

}  // namespace QvTool
