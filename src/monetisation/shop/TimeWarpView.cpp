/*
 * Prices a time warp by the player's income and pays the coins at purchase. Refresh works out the
 * amount and keeps it in m_income, and Buy pays that kept amount, so the label and the payout
 * agree.
 */
#include "monetisation/shop/TimeWarpView.h"

#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "monetisation/shop/ShopItemInfo.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

constexpr int kFlyingCoins = 20;

}  // namespace

void TimeWarpView::Refresh() {
    const RefShop& record = m_info->Record();
    // An income below 1 per second counts as 1, so a record with a Value of 3600 pays at least
    // 3600 coins.
    m_income = std::max(MachineMgr::Instance().GetSecondIncome(), 1.0) * record.Value;
    m_txtMul->SetText(record.Desc);
    m_txtTitle->SetText(ToolMgr::ACNum(m_income));
    m_txtCost->SetText(ToText(record.Param));
}

void TimeWarpView::Buy() {
    // Taking the price refreshes the shop, and with it m_income.
    const double income = m_income;
    const Send::Batch batch;
    m_info->UnLock(income);
    CurrencyMgr::Instance().AddCoin(income);
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, GetNode()->Position(), kFlyingCoins,
                  std::string{"money5"});
}

}  // namespace ham
