/*
 * Draws a new delay at each enabling and launches a separate callback for it; nothing here cancels
 * an earlier one.
 */
#include "QvTools/Common/Lifecycle/OnEnableEvent_RandomDelay.h"

#include "Engine/Core/Ref.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool {

void OnEnableEvent_RandomDelay::OnEnable() {
    QvExtension::LaunchAfterGameTime(this, delay.GetValue(), [self = Engine::Ref<OnEnableEvent_RandomDelay>(this)] {
        // The Ref tests empty once the component is destroyed, which a raw pointer could not show.
        if (self) self->onEnable.Invoke();
    });
}

void OnEnableEvent_RandomDelay::Reflect(Engine::Reflector<OnEnableEvent_RandomDelay>& r) {
    r.Field("delay", &OnEnableEvent_RandomDelay::delay).Field("onEnable", &OnEnableEvent_RandomDelay::onEnable);
}

}  // namespace QvTool
