/*
 * Joins two kinds of upgrade in one list: the building's own items and the office items that its
 * info also carries. Closing during the tutorial's UpgradeGrape step sends NextHit.
 */
#include "world/upgrade/ProductUpgradeWindow.h"

#include "progression/tutorial/TutorialMgr.h"
#include "world/office/OfficeData.h"
#include "world/product/ProductMgr.h"

namespace ham {

HAM_COMPONENT(ProductUpgradeWindow);

std::vector<BaseUpgradeData*> ProductUpgradeWindow::Items() const {
    const ProductInfo* info = ProductMgr::Instance().CurProductInfo();
    std::vector<BaseUpgradeData*> items;
    // The two pointer types meet only in their base class, hence two loops; their order is the
    // order of the rows.
    for (ProductData* item : info->GetDatas()) items.push_back(item);
    for (OfficeData* item : info->GetOfficeDatas()) items.push_back(item);
    return items;
}

void ProductUpgradeWindow::OnClose() {
    IBaseUpgradeWindow::OnClose();
    if (TutorialMgr::Instance().baseTutorialState() == BaseTutorialState::UpgradeGrape) {
        Send::SendMsg(SendType::NextHit);
    }
}

}  // namespace ham
