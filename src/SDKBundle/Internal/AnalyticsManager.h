#pragma once

#include <string>

#include "SDKBundle/Internal/SDKBundle.h"

/// Starts the reporting services, and turns events into the analytics service's forms.
namespace ham::AnalyticsManager {

/// Starts the social and attribution services.
void Initialize();
void InstantiateAnalyticsSdk();
void OnApplicationResume();

void TrackCustomEvent(const std::string& eventName, const EventValues& values);
void TrackCustomEvent(const std::string& eventName, const EventParams& properties);
void TrackLevelStart(const std::string& level);
void TrackLevelFinish(const std::string& level, bool completed, int score);
void TrackPurchaseEvent(const std::string& currency, int amount, const std::string& itemType,
                        const std::string& itemId);

}  // namespace ham::AnalyticsManager
