/*
 * Hands the catalogue's Diamond products, in catalogue order, to ShowItems, with IAPView as the
 * row.
 */
#include "monetisation/store/IAPPanel.h"

#include "monetisation/store/IAPView.h"
#include "monetisation/store/MyIAPManager.h"

namespace ham {

void IAPPanel::Refresh() {
    ShowItems<IAPView>(MyIAPManager::Instance().GetIAPList(IAPRewardType::Diamond),
                       &IAPView::SetIAPData);
}

}  // namespace ham
