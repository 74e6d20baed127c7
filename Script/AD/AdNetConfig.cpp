/*
 * Looks up the optional settings asset by its fixed resource path and binds its text fields for
 * reading from the asset.
 */
#include "Script/AD/AdNetConfig.h"

#include "Engine/Scene/Resources.h"

namespace QvSystem {

AdNetConfig* AdNetConfig::Load() {
    std::string error;
    // The error text is dropped, and an asset of another type casts to nullptr, so callers see
    // both cases as no asset.
    return dynamic_cast<AdNetConfig*>(Engine::Resources::TryLoad(PATH, error));
}

void AdNetConfig::Reflect(Engine::Reflector<AdNetConfig>& r) {
    r.Field("adNetAppID", &AdNetConfig::adNetAppID)
        .Field("adNetAppName", &AdNetConfig::adNetAppName)
        .Field("rewardId", &AdNetConfig::rewardId)
        .Field("bannerId", &AdNetConfig::bannerId)
        .Field("mediationConfig", &AdNetConfig::mediationConfig);
}

}  // namespace QvSystem
