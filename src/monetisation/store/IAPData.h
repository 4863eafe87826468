#pragma once

#include <string_view>

namespace ham {

enum class IAPRewardType {
    None,
    NoAds2,
    NoAds7,
    NoAdsPlus,
    Diamond,
    AdTicket,
    OfflineManager,
    MarketingExpert,
};

enum class ProductType { Consumable, NonConsumable };

/// One in-app product.
struct IAPData {
    /// The days without ads that it grants; 0 for a product of another kind.
    constexpr int NoAdsDays() const {
        return rewardType == IAPRewardType::NoAds2   ? 2
               : rewardType == IAPRewardType::NoAds7 ? 7
                                                     : 0;
    }

    std::string_view id;
    ProductType productType;
    /// In US dollars.
    float defaultPrice;
    /// The price as the buy button shows it.
    std::string_view desc;
    IAPRewardType rewardType;
    int rewardNum;
    std::string_view iconStr;
};

}  // namespace ham
