#pragma once

#include <memory>

#include "world/upgrade/UpgradeFamily.h"

namespace ham {

/// An upgrade of the intake building.
class ProductData : public UpgradeFamily<UpgradeType::Product, RefProduct, RefProductLvCost> {
public:
    using UpgradeFamily::UpgradeFamily;

    bool IsTutorial() const override;

protected:
    void OnUpgraded() override;
};

struct ProductDataSimpleFactory {
    /// The item that the row describes; null for a type that has none.
    static std::unique_ptr<ProductData> CreateData(const std::string& saveKey,
                                                   const RefProduct& refData, int worldID);
};

}  // namespace ham
