/*
 * Builds a row of pooled lights and switches them by index. InitCount sets totalCount, the bound
 * that the other operations check or loop to, so with a count of 0 they do nothing.
 */
#include "QvTools/Common/Effect/SignalLightCtrl.h"

#include <algorithm>

#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvTool {

void SignalLightCtrl::InitCount(int n) {
    // A negative count would index the pool below its start.
    n = std::max(n, 0);
    if (poolItem.item01) QvExtension::SetActive(poolItem.item01.Get(), false);
    totalCount = n;
    for (int i = 0; i < n; ++i) {
        // Raised for lights already in the pool too, so none keeps the state of an earlier row.
        if (SignalLight* light = poolItem.GetItem(i, true)) light->lightOff.Invoke();
    }
    poolItem.HideAfter(n);
}

void SignalLightCtrl::LightTo(int i, bool on) {
    if (i < 0 || i >= totalCount) return;
    if (SignalLight* light = poolItem.GetItemSafe(i)) light->SetEnable(on);
}

void SignalLightCtrl::LightOnCount(int n) {
    // With totalCount 5, n = 2 lights 0 and 1 and darkens 2 to 4; an n above 5 lights all five.
    for (int i = 0; i < totalCount; ++i) LightTo(i, i < n);
}

void SignalLightCtrl::LightOffAll() {
    for (int i = 0; i < totalCount; ++i) {
        if (SignalLight* light = poolItem.GetItemSafe(i)) light->lightOff.Invoke();
    }
}

void SignalLightCtrl::Reflect(Engine::Reflector<SignalLightCtrl>& r) {
    r.Field("poolItem", &SignalLightCtrl::poolItem).Field("totalCount", &SignalLightCtrl::totalCount);
    r.Method("InitCount", &SignalLightCtrl::InitCount)
        .Method("LightOn", &SignalLightCtrl::LightOn)
        .Method("LightOff", &SignalLightCtrl::LightOff)
        .Method("LightOnCount", &SignalLightCtrl::LightOnCount)
        .Method("LightOffAll", &SignalLightCtrl::LightOffAll);
}

}  // namespace QvTool
