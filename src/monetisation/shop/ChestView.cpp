/*
 * Draws one kind of chest and sells or opens it. SetData sets the parts that belong to the kind,
 * and Refresh those that follow the player's stock, so each action ends with a Refresh. The free
 * chest takes its own path, with an ad and an allowance in place of a price in diamonds.
 */
#include "monetisation/shop/ChestView.h"

#include "framework/core/TimeMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "monetisation/ads/MyAdManager.h"
#include "progression/chests/ChestMgr.h"

namespace ham {

// The base's second label is bound inside the open button here, where it shows how many chests are
// held.
ChestView::ChestView(Node* node) : GroupItemView(node, "BG/btnOpen/Image/txtMul") {
    // View is named because this class's own OnClick hides the one that binds buttons.
    View::OnClick(m_btnOpen, &ChestView::OnOpenClick);
}

void ChestView::SetData(ChestInfo* chestInfo) {
    m_chestInfo = chestInfo;
    Util::SetSprite(m_imgIcon, chestInfo->Ref().IconStr);
    if (IsFree()) Util::SetSprite(m_imgBtnIcon, "ads06");
    m_txtCard->SetText(ToText(chestInfo->Ref().CardCount));
    Refresh();
}

bool ChestView::IsFree() const {
    return m_chestInfo->Ref().ChestRarity == ChestRarity::Free;
}

void ChestView::Refresh() {
    const int count = m_chestInfo->ChestCount();
    m_txtTitle->SetText(ChestName(m_chestInfo->Ref()));
    m_txtCash->SetText(ToolMgr::ACNum(m_chestInfo->GetCashReward()));
    m_button->GetNode()->SetActive(count == 0);
    m_btnOpen->GetNode()->SetActive(count > 0);
    m_txtMul->SetText(ToText(count));
    if (IsFree()) {
        // The first number is what remains of the allowance, and OnClick does nothing at 0.
        Util::SetTextFormat(m_txtCost, "Free[{0}/{1}]", ChestMgr::Instance().FreeCount(),
                            ChestMgr::MAX_FREE_COUNT);
        RefreshTime();
    } else {
        m_txtCost->SetText(ToText(m_chestInfo->Ref().BaseCost));
    }
}

void ChestView::RefreshTime() {
    const bool isSpent = ChestMgr::Instance().FreeCount() == 0;
    // Refresh also comes here with some allowance left, which takes the lock away again.
    m_timeLock->SetActive(isSpent);
    if (isSpent) m_txtLockTime->SetText(TimeMgr::Instance().GetNexDayIntervalDes());
}

void ChestView::OnClick() {
    if (IsFree()) {
        if (ChestMgr::Instance().FreeCount() == 0) return;
        MyAdManager::Instance().ShowRewardAD(AdType::FreeChest, [this] {
            // The free chest is taken in the ad's callback, not when the button is pressed.
            ChestMgr::Instance().GetFreeChest();
            Refresh();
        });
    } else if (m_chestInfo->CanBuy()) {
        m_chestInfo->BuyChest();
        Refresh();
    } else {
        QJMsgTipWindow::ShowTip("Not much diamonds");
    }
}

void ChestView::OnOpenClick() {
    m_chestInfo->OpenChest(false);
    Refresh();
}

}  // namespace ham
