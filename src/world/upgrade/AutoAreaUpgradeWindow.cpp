/*
 * Supplies the shared upgrade window with the current supply area's items, fetched anew for each
 * showing as base-class pointers.
 */
#include "world/upgrade/AutoAreaUpgradeWindow.h"

#include "world/autoarea/AutoAreaMgr.h"

namespace ham {

HAM_COMPONENT(AutoAreaUpgradeWindow);

std::vector<BaseUpgradeData*> AutoAreaUpgradeWindow::Items() const {
    const auto items = AutoAreaMgr::Instance().CurAutoAreaInfo()->GetDatas();
    return {items.begin(), items.end()};
}

}  // namespace ham
