/*
 * Picks the rows of one world's intake window and reports whether one of them can be bought,
 * office row included.
 */
#include "world/product/ProductInfo.h"

#include "world/office/OfficeMgr.h"

namespace ham {

std::vector<ProductData*> ProductInfo::GetDatas() const {
    std::vector<ProductData*> rows = UpgradeSet::GetDatas();
    // Erases by pointer value, so an item that the list lacks changes nothing.
    std::erase(rows, GetData(ProductDataType::ExcavatorCount));
    std::erase(rows, GetData(ProductDataType::TruckCount));
    return rows;
}

std::vector<OfficeData*> ProductInfo::GetOfficeDatas() const {
    // Asks for the office of this building's own world, which need not be the current one.
    OfficeData* truckSpeed =
        OfficeMgr::Instance().GetInfo(WorldID())->GetData(OfficeDataType::TruckSpeed);
    if (!truckSpeed) return {};
    return {truckSpeed};
}

bool ProductInfo::CanUpgrade() const {
    return std::ranges::any_of(GetDatas(), &ProductData::CanUpgrade) ||
           std::ranges::any_of(GetOfficeDatas(), &OfficeData::CanUpgrade);
}

}  // namespace ham
