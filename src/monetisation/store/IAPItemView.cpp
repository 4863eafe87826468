/*
 * Runs an offer of the shop that can be owned only once. The constructor ties the view to its
 * product and writes the price, RefreshData switches between the buy button and the activated
 * mark, and a successful purchase calls RefreshData again.
 */
#include "monetisation/store/IAPItemView.h"

#include "engine/ui/Label.h"
#include "framework/data/RefLanguage.h"
#include "monetisation/store/IAPWaitWindow.h"
#include "monetisation/store/MyIAPManager.h"
#include "progression/offline/OfflineMgr.h"

namespace ham {

// MyIAPManager must be initialised first: on an empty catalogue at(0) throws. The reference
// outlives the temporary vector, as it points into the static product table.
IAPItemView::IAPItemView(IAPRewardType rewardType, Node* node)
    : View(node), m_iapData(*MyIAPManager::Instance().GetIAPList(rewardType).at(0)) {
    OnClick("BG/btnBuy", &IAPItemView::OnBuyClick);
    Bind<Label>("BG/btnBuy/txtCost")->SetText(m_iapData.desc);
    if (rewardType != IAPRewardType::OfflineManager) return;

    const std::string hours = ToText(OfflineMgr::kManagerMaxHours);
    const std::string limit = RefLanguage::GetValueParam("{0} hours", {&hours, 1});
    Util::SetTextFormat(Bind<Label>("BG/txtCount (3)"),
                        "After going offline, let the factory continue to operate{0}",
                        "\n<color=#0034FF>(" + limit + ")</color>");
}

void IAPItemView::RefreshData() {
    Util::SetExtensionActive(Bind("BG/btnBuy"), !IsOwned());
    Util::SetExtensionActive(Bind("BG/Activated"), IsOwned());
}

bool IAPItemView::IsOwned() const {
    const OfflineMgr& offline = OfflineMgr::Instance();
    // Any reward but OfflineManager is taken for the marketing expert, so a third kind of offer
    // needs a case of its own here.
    return m_iapData.rewardType == IAPRewardType::OfflineManager ? offline.OfflineManager()
                                                                 : offline.MarketingExpert();
}

void IAPItemView::OnBuyClick() {
    // The callback runs when the player closes the wait window and holds a bare pointer to this
    // view, which must still exist then.
    IAPWaitWindow::Buy(m_iapData, [this](bool isSuccess) {
        if (isSuccess) RefreshData();
    });
}

}  // namespace ham
