#include "monetisation/shop/TimeWarpPanel.h"

#include "monetisation/shop/ShopMgr.h"
#include "monetisation/shop/TimeWarpView.h"

namespace ham {

void TimeWarpPanel::Refresh() {
    ShowItems<TimeWarpView>(ShopMgr::Instance().GetTypeList(ItemType::TimeWarp));
}

}  // namespace ham
