/*
 * Fills the group with the catalogue's ad ticket packs and writes the number of tickets held.
 * RefreshCount also runs alone, on ADTicketCountChange, so a new count does not rebuild the packs.
 */
#include "monetisation/store/AdTicketPanel.h"

#include "engine/ui/Label.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/store/IAPView.h"
#include "monetisation/store/MyIAPManager.h"

namespace ham {

void AdTicketPanel::Refresh() {
    ShowItems<AdTicketView>(MyIAPManager::Instance().GetIAPList(IAPRewardType::AdTicket),
                            &AdTicketView::SetIAPData);
    RefreshCount();
}

void AdTicketPanel::RefreshCount() {
    Util::SetTextFormat(Bind<Label>("Count/txtCount"), "Number of ad tickets: {0}",
                        NoAdsMgr::Instance().ADTicketCount());
}

}  // namespace ham
