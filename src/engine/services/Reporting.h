#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdService.h"

// The three services that the game reports to.
namespace ham {

/// An event's named values, in order.
using EventParams = std::vector<std::pair<std::string, std::string>>;

enum class Progression { Start, Complete, Fail };
BOOST_DESCRIBE_ENUM(Progression, Start, Complete, Fail)

struct Purchase {
    std::string currency;
    /// In hundredths of the currency.
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
};

/// How the game is played.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& name) = 0;
    virtual void ProgressionEvent(Progression step, const std::string& level,
                                  std::optional<int> score) = 0;
    virtual void BusinessEvent(const Purchase& purchase) = 0;
    virtual void AdShown(AdFormat format, const std::string& network,
                         const std::string& placement) = 0;
    /// Reports each of the ad's paid impressions from now on.
    virtual void WatchRevenue(const std::string& unitId, Ad& ad) = 0;
};

/// These are secrets: they must never reach the log.
struct AttributionKeys {
    std::string apiKey;
    std::string secretKey;
    std::string socialAppId;
};

struct AdRevenue {
    std::string platform;
    std::string currencyCode;
    double revenue = 0;
    std::string network;
};

/// Which campaign brought the player, and what the player earns.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Initialize(const AttributionKeys& keys) = 0;
    virtual void Event(const std::string& name, const EventParams& params) = 0;
    virtual void Revenue(const AdRevenue& record) = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;

    /// `done` runs whether it worked or not. `gameShown` runs when a screen of the service's own
    /// covers the game (false) and when it goes (true).
    virtual void Initialize(std::function<void()> done, std::function<void(bool)> gameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void AppEvent(const std::string& name, const EventParams& params) = 0;
};

}  // namespace ham
