#pragma once
// What the advertising SDK is started with and what an ad request names. Plain values; any thread.

#include <optional>
#include <string>

namespace Engine {

/// What the SDK may collect about the player. Everything is off and unset by default: the game
/// hands the SDK no location, no demographics and no audio permission.
struct AdSdkPrivacyConfig {
    bool canUseLocation = false;
    bool canUsePhoneState = false;
    bool canUseRecordAudio = false;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // The mediation layer's part.
    bool canUseOaid = false;
    bool limitPersonalAds = false;
    bool programmaticRecommend = false;
    bool forbiddenCaid = false;
};

/// The mediation layer's configuration: an opaque text that only the SDK reads (empty: none) and
/// an optional user-segment record, left unset unless a deployment supplies real values.
struct AdSdkMediationConfig {
    std::string customLocalConfig;
    std::optional<int> age;
    std::string gender;
};

struct AdSdkConfig {
    std::string appId;
    std::string appName;
    bool useMediation = false;
    bool debug = false;
    AdSdkMediationConfig mediation;
    AdSdkPrivacyConfig privacy;
};

enum class AdSdkOrientation { Portrait = 0, Landscape = 1 };

/// One ad request: the slot id, the player's id and, for banners, the accepted size.
struct AdSdkSlot {
    std::string codeId;
    std::string userId;
    AdSdkOrientation orientation = AdSdkOrientation::Portrait;
    int expressWidth = 0;
    int expressHeight = 0;
    // The mediation slot's part.
    bool allowShowCloseBtn = false;
    bool muted = false;
    float volume = 1.0f;
};

}  // namespace Engine
