#include "monetisation/shop/TimeWarpView.h"

#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "monetisation/shop/ShopItemInfo.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

constexpr int kFlyingCoins = 20;

}  // namespace

void TimeWarpView::SetData(ShopItemInfo* info) {
    m_info = info;
    m_income = std::max(MachineMgr::Instance().GetSecondIncome(), 1.0) * info->Record().Value;
    m_txtMul->SetText(info->Record().Desc);
    m_txtTitle->SetText(ToolMgr::ACNum(m_income));
    m_txtCost->SetText(ToText(info->Record().Param));
}

void TimeWarpView::OnClick() {
    if (m_info->CanUnLock()) {
        // Taking the price refreshes the shop, and with it m_income.
        const double income = m_income;
        m_info->UnLock(income);
        CurrencyMgr::Instance().AddCoin(income);
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, GetNode()->Position(),
                      kFlyingCoins);
    } else if (m_info->Record().UnLockType == UnLockType::Diamond) {
        QJMsgTipWindow::ShowTip("Not much diamonds");
    }
}

}  // namespace ham
