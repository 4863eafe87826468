#pragma once

#include <optional>
#include <string>

namespace ham {

/// The asset "SDKBundle/Settings": the fields that the bundle uses, of the asset's 25. Its ids and
/// keys must never reach the log.
struct SDKBundleSettings {
    /// Nothing when the asset is missing or cannot be read. A key that the asset does not have, or
    /// a value of the wrong kind, is only a warning.
    static std::optional<SDKBundleSettings> Load();

    bool enableFPS = false;

    /// Whether interstitials hold off for a while after the app opens: the first time, and later.
    bool enableOpenIntervalTime = true;
    float firstOpenInterstitialIntervalTime = 180;
    float OpenInterstitialIntervalTime = 60;
    /// The least time between two interstitials.
    float interstitialIntervalTime = 10;
    bool enableBanner = false;

    std::string androidRewardAdUnitID;
    std::string androidInterstitialAdUnitID;
    std::string androidBannerAdUnitID;
    std::string socialAppId;
    std::string attributionAPIkey;
    std::string attributionSecretkey;
};

}  // namespace ham
