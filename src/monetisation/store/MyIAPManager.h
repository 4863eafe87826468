#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "monetisation/store/IAPData.h"

namespace ham {

/// The catalogue of in-app products. No store is called: a purchase is granted at once.
class MyIAPManager : public Singleton<MyIAPManager> {
public:
    void Init() { InitData(); }
    /// Starts the catalogue afresh.
    void InitIAP() { InitData(); }

    std::span<const IAPData> GetIAPList() const { return m_products; }
    /// The products with that reward, in catalogue order.
    std::vector<const IAPData*> GetIAPList(IAPRewardType rewardType) const;

    /// Grants the reward, writes the save out, and then sends PurchaseSuccess. An unknown id does
    /// nothing.
    void Purchase(std::string_view productID);

    // What a store would report, passed on to the bus.
    void OnInitSuccess();
    void OnRestoreResult(bool restored);
    void OnPurchaseFailed(const std::string& reason);
    void OnPurchaseSucceeded(const std::string& productID);
    void OnPurchasePending();

private:
    void InitData();

    std::span<const IAPData> m_products;
};

}  // namespace ham
