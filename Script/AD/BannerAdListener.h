#pragma once
// BannerAdListener: turns the glue's static banner notices into editor-bound events. It listens
// from Start until it is destroyed.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"

namespace QvSystem {

class BannerAdListener : public Engine::Behaviour {
    ENGINE_TYPE(BannerAdListener, "QvSystem.BannerAdListener", Engine::Behaviour)
public:
    Engine::EventList<> onClose;
    Engine::EventList<> onShow;
    Engine::EventList<> onHide;

    void OnClose() { onClose.Invoke(); }
    void OnShow() { onShow.Invoke(); }
    void OnHide() { onHide.Invoke(); }

    /// Fields "onClose", "onShow", "onHide".
    static void Reflect(Engine::Reflector<BannerAdListener>& r);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace QvSystem
