/*
 * Gives the rest of the program one entry to the bundle's settings and event reporting. Settings
 * are loaded on first demand and kept for the run, and the getters each read one field from a
 * copy. Events go to the analytics, social or attribution manager, depending on the function
 * called. The level and production helpers write their numbers into the event's name and send no
 * values.
 */
#include "SDKBundle/Internal/SDKBundle.h"

#include "SDKBundle/Internal/AnalyticsManager.h"
#include "SDKBundle/Internal/AttributionSdkMgr.h"
#include "SDKBundle/Internal/QJLog.h"
#include "SDKBundle/Internal/SocialSdkMgr.h"

namespace ham::SDKBundle {
namespace {

/// The most values that the analytics service takes in one event's name.
constexpr size_t kMaxEventCount = 4;

// Copies the whole struct, strings included, on each call. Code that needs several fields can take
// the pointer from SDKSettings once instead.
SDKBundleSettings Settings() {
    const SDKBundleSettings* settings = SDKSettings();
    return settings ? *settings : SDKBundleSettings{};
}

}  // namespace

const SDKBundleSettings* SDKSettings() {
    // The cache belongs to the App, so a new run reads the asset again. A failed load leaves it
    // empty, and a file that cannot be parsed is therefore warned about on each call.
    auto& settings = App::Current().Get<std::optional<SDKBundleSettings>>();
    if (!settings) settings = SDKBundleSettings::Load();
    // Points into the cache, which is not loaded again once filled, so the pointer holds until the
    // App frees its singletons.
    return settings ? &*settings : nullptr;
}

bool IsEnableAndroidBannerAd() {
    return Settings().enableBanner;
}

bool IsEnableOpenIntervalTime() {
    return Settings().enableOpenIntervalTime;
}

float GetFirstOpenInterIntervalTime() {
    return Settings().firstOpenInterstitialIntervalTime;
}

float GetOpenInterIntervalTime() {
    return Settings().OpenInterstitialIntervalTime;
}

float GetInterIntervalTime() {
    return Settings().interstitialIntervalTime;
}

std::string GetRewardUnitID() {
    return Settings().androidRewardAdUnitID;
}

std::string GetInterUnitID() {
    return Settings().androidInterstitialAdUnitID;
}

std::string GetBannerUnitID() {
    return Settings().androidBannerAdUnitID;
}

std::string GetSocialAppID() {
    return Settings().socialAppId;
}

std::string GetAttributionAPIKey() {
    return Settings().attributionAPIkey;
}

std::string GetAttributionSecretkey() {
    return Settings().attributionSecretkey;
}

void TrackCustomEvent(const std::string& eventName, const EventValues& values) {
    if (values.size() > kMaxEventCount) {
        QJLog::LogE(
            "Event Error",
            fmt::format("More than  {} events count, please use other methods!", kMaxEventCount));
    }
    AnalyticsManager::TrackCustomEvent(eventName, values);
}

void TrackCustomEvent(const std::string& eventName, const EventParams& eventProperties) {
    AnalyticsManager::TrackCustomEvent(eventName, eventProperties);
}

void TrackSocialCustomEvent(const std::string& eventName, const EventParams& params) {
    // May be called before the social service is ready; its manager holds the event until then.
    SocialSdkMgr::Instance().LogSocialEvent(eventName, params);
}

void TrackAttributionCustomEvent(const std::string& eventName, const EventParams& params) {
    AttributionSdkMgr::Instance().LogEvent(eventName, params);
}

void TrackLevelEvent(int level) {
    // Level 12 is sent as "Level_12". Only the EventValues overload has a default for its second
    // argument, so that is the one called here.
    TrackCustomEvent(fmt::format("Level_{}", level));
}

void TrackProductionEvent(std::string_view product, int level) {
    // The product "farm" at level 3 becomes "Production_farm_3".
    TrackCustomEvent(fmt::format("Production_{}_{}", product, level));
}

void TrackStartEvent(int level) {
    TrackCustomEvent(fmt::format("Start_{}", level));
}

void TrackSuccessEvent(int level) {
    TrackCustomEvent(fmt::format("Success_{}", level));
}

void TrackFailEvent(int level) {
    TrackCustomEvent(fmt::format("Fail_{}", level));
}

}  // namespace ham::SDKBundle
