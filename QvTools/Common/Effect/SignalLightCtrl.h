#pragma once
// SignalLightCtrl: a row of indicator lights, cloned from a template light that is never one of
// them, and switched on and off by index.
//
// InitCount sets the row (all lights off); the other operations only raise light events, ignore
// indexes outside the row and never change the count. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "QvTools/Common/Effect/SignalLight.h"
#include "QvTools/Pool/BehaviourPool.h"

namespace QvTool {

class SignalLightCtrl : public Engine::Behaviour {
    ENGINE_TYPE(SignalLightCtrl, "QvTool.SignalLightCtrl", Engine::Behaviour)
public:
    /// Lights are clones of the template, made as its siblings.
    class ItemPool : public BehaviourPool<SignalLight> {
    public:
        bool UseSource() const override { return false; }
    };

    ItemPool poolItem;
    /// The number of lights in use, set by the last InitCount.
    int totalCount = 0;

    /// Hides the template and shows lights 0..n-1, all off; lights from n on are hidden. A negative
    /// n counts as 0.
    void InitCount(int n);
    /// Light i's SetEnable(on) when 0 <= i < totalCount; nothing otherwise.
    void LightTo(int i, bool on);
    void LightOn(int i) { LightTo(i, true); }
    void LightOff(int i) { LightTo(i, false); }
    /// The first n lights on, the rest off.
    void LightOnCount(int n);
    /// Every light of the row off.
    void LightOffAll();

    static void Reflect(Engine::Reflector<SignalLightCtrl>& r);
};

}  // namespace QvTool
