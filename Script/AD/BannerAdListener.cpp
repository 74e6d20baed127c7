/*
 * Subscribes to the static banner events of AdManager in Start and passes each one on to the
 * matching editor-bound list.
 */
#include "Script/AD/BannerAdListener.h"

#include "Script/AD/AdManager.h"

namespace QvSystem {

void BannerAdListener::Start() {
    AdManager::bannerOnClose.Add(this, &BannerAdListener::OnClose);
    AdManager::bannerOnShow.Add(this, &BannerAdListener::OnShow);
    AdManager::bannerOnHide.Add(this, &BannerAdListener::OnHide);
}

void BannerAdListener::OnDestroy() {
    // The events are static and can outlive this component, so each pair added in Start is removed
    // here with the same object and method.
    AdManager::bannerOnClose.Remove(this, &BannerAdListener::OnClose);
    AdManager::bannerOnShow.Remove(this, &BannerAdListener::OnShow);
    AdManager::bannerOnHide.Remove(this, &BannerAdListener::OnHide);
}

void BannerAdListener::Reflect(Engine::Reflector<BannerAdListener>& r) {
    r.Field("onClose", &BannerAdListener::onClose)
        .Field("onShow", &BannerAdListener::onShow)
        .Field("onHide", &BannerAdListener::onHide);
}

}  // namespace QvSystem
