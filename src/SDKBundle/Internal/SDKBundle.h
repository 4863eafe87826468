#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SDKBundle/Internal/SDKBundleSettings.h"
#include "engine/services/Reporting.h"

namespace ham {

/// An event's values as text, in order.
using EventValues = std::vector<std::string>;

/// The way into the bundle's settings and analytics.
namespace SDKBundle {

inline constexpr std::string_view Version = "1.4.0";

/// Null while the asset is missing; it is looked for again on the next call.
const SDKBundleSettings* SDKSettings();

// Without the asset, these give the defaults.
bool IsEnableAndroidBannerAd();
bool IsEnableOpenIntervalTime();
float GetFirstOpenInterIntervalTime();
float GetOpenInterIntervalTime();
float GetInterIntervalTime();
std::string GetRewardUnitID();
std::string GetInterUnitID();
std::string GetBannerUnitID();
std::string GetSocialAppID();
std::string GetAttributionAPIKey();
std::string GetAttributionSecretkey();

/// One design event: the name and each value, joined by colons.
void TrackCustomEvent(const std::string& eventName, const EventValues& values = {});
/// One design event for each property.
void TrackCustomEvent(const std::string& eventName, const EventParams& eventProperties);
void TrackSocialCustomEvent(const std::string& eventName, const EventParams& params = {});
void TrackAttributionCustomEvent(const std::string& eventName, const EventParams& params = {});

void TrackLevelEvent(int level);
void TrackProductionEvent(std::string_view product, int level);
void TrackStartEvent(int level);
void TrackSuccessEvent(int level);
void TrackFailEvent(int level);

}  // namespace SDKBundle
}  // namespace ham
