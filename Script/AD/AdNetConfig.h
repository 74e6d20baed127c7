#pragma once
// AdNetConfig: the per-deployment advertising settings, a data asset ("AdNetConfig.asset.json" under
// Assets/Resources/) that a deployment supplies: the app id and name, the slot ids and the
// mediation layer's configuration text. Everything is empty by default; an empty value leaves the
// AdManager's own setting in place, and an empty mediation text hands the SDK none. No such text
// is ever built into the program.
//
//     {"type": "QvSystem.AdNetConfig", "adNetAppID": "", "adNetAppName": "", "rewardId": "",
//      "bannerId": "", "mediationConfig": ""}

#include <string>

#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"

namespace QvSystem {

class AdNetConfig : public Engine::Asset {
    ENGINE_TYPE(AdNetConfig, "QvSystem.AdNetConfig", Engine::Asset)
public:
    static constexpr const char* PATH = "AdNetConfig";

    std::string adNetAppID;
    std::string adNetAppName;
    std::string rewardId;
    std::string bannerId;
    std::string mediationConfig;

    /// The deployment's asset, or nullptr when it has none (not logged: it is optional).
    static AdNetConfig* Load();

    /// Fields "adNetAppID", "adNetAppName", "rewardId", "bannerId", "mediationConfig".
    static void Reflect(Engine::Reflector<AdNetConfig>& r);
};

}  // namespace QvSystem
