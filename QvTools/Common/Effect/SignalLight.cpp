/*
 * Turns a bool into one of two events and remembers nothing, so repeating a state raises its event
 * again.
 */
#include "QvTools/Common/Effect/SignalLight.h"

namespace QvTool {

void SignalLight::SetEnable(bool on) {
    if (on)
        lightOn.Invoke();
    else
        lightOff.Invoke();
}

void SignalLight::Reflect(Engine::Reflector<SignalLight>& r) {
    r.Field("lightOn", &SignalLight::lightOn).Field("lightOff", &SignalLight::lightOff);
    r.Method("SetEnable", &SignalLight::SetEnable);
}

}  // namespace QvTool
