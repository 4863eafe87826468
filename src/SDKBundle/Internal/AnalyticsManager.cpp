/*
 * Starts the social, attribution and analytics services, and turns game events into design,
 * progression and business events. Custom events become one name with parts joined by colons, and
 * the custom and purchase calls also leave a log line.
 */
#include "SDKBundle/Internal/AnalyticsManager.h"

#include "SDKBundle/Internal/AttributionSdkMgr.h"
#include "SDKBundle/Internal/QJLog.h"
#include "SDKBundle/Internal/SocialSdkMgr.h"
#include "engine/services/Services.h"

namespace ham::AnalyticsManager {
namespace {

constexpr std::string_view TAG = "TarnwickAnalytics";

AnalyticsService& Analytics() {
    return *Services::Current().analytics;
}

void LogSent(const std::string& event) {
    QJLog::Log(TAG, fmt::format("Sent {} to analytics", event));
}

}  // namespace

void Initialize() {
    SocialSdkMgr::Instance().Init();
    QJLog::Log(QJLog::kStartUpTag, "Initializing AnalyticsManager");
    // This connects the attribution service to the ads' paid signals, so an impression paid before
    // it runs is not reported there.
    AttributionSdkMgr::Instance().Init();
    QJLog::Log(QJLog::kStartUpTag, "Attribution started");
}

void InstantiateAnalyticsSdk() {
    Analytics().Initialize();
    QJLog::Log(QJLog::kStartUpTag, "Analytics started");
}

void OnApplicationResume() {
    if (SocialSdkMgr::Instance().IsInit()) SocialSdkMgr::Instance().Init();
}

// The values are appended in order to form a single event: "shop" with "open" and "gems" is sent
// as "shop:open:gems". With no values the bare name is sent.
void TrackCustomEvent(const std::string& eventName, const EventValues& values) {
    std::string name = eventName;
    for (const std::string& value : values) name += ':' + value;
    Analytics().DesignEvent(name);
    LogSent(name);
}

void TrackCustomEvent(const std::string& eventName, const EventParams& properties) {
    std::string name = eventName;
    for (const auto& [key, value] : properties) {
        // Built from eventName afresh on each turn, so every property becomes an event of its own:
        // a=1 and b=2 under "e" give "e:a:1" and "e:b:2".
        name = fmt::format("{}:{}:{}", eventName, key, value);
        Analytics().DesignEvent(name);
    }
    LogSent(name);
}

void TrackLevelStart(const std::string& level) {
    Analytics().ProgressionEvent(Progression::Start, level, std::nullopt);
}

// A failed level carries its score too; only a start is sent without one.
void TrackLevelFinish(const std::string& level, bool completed, int score) {
    Analytics().ProgressionEvent(completed ? Progression::Complete : Progression::Fail, level,
                                 score);
}

void TrackPurchaseEvent(const std::string& currency, int amount, const std::string& itemType,
                        const std::string& itemId) {
    Analytics().BusinessEvent({currency, amount, itemType, itemId, "shopwindow"});
    LogSent("a purchase of " + itemType);
}

}  // namespace ham::AnalyticsManager
