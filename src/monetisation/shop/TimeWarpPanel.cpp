/*
 * Shows the time warp group and hands ShopMgr's list for that item type to ShowItems, with
 * TimeWarpView as the row.
 */
#include "monetisation/shop/TimeWarpPanel.h"

#include "monetisation/shop/ShopMgr.h"
#include "monetisation/shop/TimeWarpView.h"

namespace ham {

void TimeWarpPanel::Refresh() {
    Util::SetExtensionActive(GetNode(), true);
    ShowItems<TimeWarpView>(ShopMgr::Instance().GetTypeList(ItemType::TimeWarp),
                            &TimeWarpView::SetData);
}

}  // namespace ham
