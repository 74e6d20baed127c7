/*
 * Passes a state's show or hide request to AdManager, reading show and adId at the moment the
 * state is entered.
 */
#include "Script/AD/SetBannerAd.h"

#include "Script/AD/AdManager.h"

namespace QvSystem::AD {

void SetBannerAd::OnEnter() {
    if (AdManager* manager = AdManager::instance()) {
        if (IsShow()) {
            manager->ShowBanner(adId.Value());
        } else {
            // adId plays no part here, since HideBanner takes no slot.
            manager->HideBanner();
        }
    }
    Finish();
}

void SetBannerAd::Reflect(Engine::Reflector<SetBannerAd>& r) {
    r.Field("show", &SetBannerAd::show).Field("adId", &SetBannerAd::adId);
}

}  // namespace QvSystem::AD
