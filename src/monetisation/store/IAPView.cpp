/*
 * Shows a pack that is sold for money and buys it through IAPWaitWindow when clicked. SetIAPData
 * must come before Refresh, which reads the product without a check. What follows a successful
 * purchase is left to the virtual OnBought.
 */
#include "monetisation/store/IAPView.h"

#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/SettingsMgr.h"
#include "framework/core/ToolMgr.h"
#include "monetisation/store/IAPData.h"
#include "monetisation/store/IAPWaitWindow.h"

namespace ham {
namespace {

constexpr int kFlyingDiamonds = 20;

}  // namespace

void IAPView::SetIAPData(const IAPData* product) {
    m_iapData = product;
    Util::SetSprite(m_imgIcon, std::string{product->iconStr});
    Refresh();
}

void IAPView::Refresh() {
    m_txtTitle->SetText(ToolMgr::ACNum(m_iapData->rewardNum));
    m_txtCost->SetText(m_iapData->desc);
}

void IAPView::OnClick() {
    if (!m_iapData) return;
    IAPWaitWindow::Buy(*m_iapData, [this](bool isSuccess) {
        if (isSuccess) OnBought();
    });
}

// The diamonds were already added by Grant in MyIAPManager.cpp; this message carries a fixed 20,
// whatever the size of the pack.
void IAPView::OnBought() {
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, GetNode()->Position(),
                  kFlyingDiamonds);
}

void AdTicketView::OnBought() {
    SettingsMgr::Instance().PlaySound(SoundType::Cost);
}

}  // namespace ham
