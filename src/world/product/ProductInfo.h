#pragma once

#include "world/product/ProductData.h"
#include "world/upgrade/UpgradeSet.h"

namespace ham {

class OfficeData;

/// One world's intake building: its stun stations and trucks.
class ProductInfo : private UpgradeSet<ProductData, ProductDataSimpleFactory> {
public:
    using UpgradeSet::GetData;
    using UpgradeSet::GetDataLv;
    using UpgradeSet::GetValue;
    using UpgradeSet::UpgradeSet;
    using UpgradeSet::WorldID;

    /// The first rows of the building's window. Stations and trucks are bought in the scene.
    std::vector<ProductData*> GetDatas() const;

    /// The rows after those: the office's truck speed.
    std::vector<OfficeData*> GetOfficeDatas() const;

    /// Whether any of the window's rows can be bought now.
    bool CanUpgrade() const;
};

}  // namespace ham
