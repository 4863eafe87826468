#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace ham {

enum class AdFormat { Interstitial, RewardedVideo, Banner };
BOOST_DESCRIBE_ENUM(AdFormat, Interstitial, RewardedVideo, Banner)

/// What one impression earned, in millionths of the currency.
struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
};

/// An ad lives while someone holds it; the service holds one that is on screen.
class Ad {
public:
    virtual ~Ad() = default;

    /// Who served it.
    virtual std::string NetworkName() const = 0;

    Signal<const AdValue&> paid;
    /// It covers the game, and has stopped doing so.
    Signal<> opened, closed;
};

/// An interstitial or a rewarded ad, which shows once.
class FullScreenAd : public Ad {
public:
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Signal<const std::string&> failedToShow;
    /// The reward is due. It may come before `closed` or after it.
    Signal<> earned;
};

/// A strip as wide as the screen, at its bottom. It is on screen as soon as it has loaded.
class BannerAd : public Ad {
public:
    virtual void Load() = 0;
    virtual void SetVisible(bool visible) = 0;
    /// In pixels.
    virtual float Height() const = 0;

    Signal<> loaded;
    Signal<const std::string&> failedToLoad;
};

class AdService {
public:
    /// Gets the ad, or none and the reason.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const std::string&)>;

    virtual ~AdService() = default;

    /// The advertising platform, as reports name it.
    virtual std::string Name() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId) = 0;
};

}  // namespace ham
