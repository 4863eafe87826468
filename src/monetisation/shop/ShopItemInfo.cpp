/*
 * Works out the state of a shop row, checks its condition and carries out its purchase. The state
 * itself is not saved: Refresh derives it from the bought flag and the id of the item in use.
 * TryUnLockItem only checks and sends a message, on which ShopMgr checks again and calls UnLock.
 * UnLock makes no check of its own, so its callers must know that the condition holds.
 */
#include "monetisation/shop/ShopItemInfo.h"

#include "base/LocalSave.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "monetisation/shop/ShopMgr.h"
#include "progression/daily/TaskMgr.h"
#include "progression/missions/MissionReport.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

std::string BoughtKey(const RefShop& item) {
    return "UnLockItemId" + ToText(item.ItemId);
}

std::string UnseenKey(const RefShop& item) {
    return "NewItemId" + ToText(item.ItemId);
}

}  // namespace

bool ShopItemInfo::HasNewItem() const {
    // An item with no stored flag counts as new, and the one in use never does.
    return m_itemState == ShopItemState::CanUse && LocalSave::GetBool(UnseenKey(Record()), true);
}

std::string ShopItemInfo::GetDesc() const {
    return Record().Desc;
}

std::string ShopItemInfo::GetProgress() const {
    const UnLockType type = Record().UnLockType;
    if (type != UnLockType::Gold && type != UnLockType::Diamond) return "";
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    const double held = type == UnLockType::Gold ? wallet.GetCoin() : wallet.Diamond();
    return ToolMgr::ACNum(held) + "/" + ToolMgr::ACNum(Record().Param);
}

bool ShopItemInfo::CanUnLock() const {
    const int param = Record().Param;
    switch (Record().UnLockType) {
        case UnLockType::None: return true;
        case UnLockType::Gold: return CurrencyMgr::Instance().GetCoin() >= param;
        case UnLockType::Task: return TaskMgr::Instance().TaskHasComplete(param);
        case UnLockType::Diamond: return CurrencyMgr::Instance().Diamond() >= param;
    }
    // Reached only by a type outside the four cases, which then counts as a condition not met.
    Log::Error("not define type:{}", ToText(Record().UnLockType));
    return false;
}

void ShopItemInfo::UnLock(double num) {
    if (Record().UnLockType == UnLockType::Diamond) {
        CurrencyMgr::Instance().MinusDiamond(Record().Param);
    }
    // A time warp stores no bought flag and keeps its state, and `num` goes into the tip alone.
    if (Record().ItemType == ItemType::TimeWarp) {
        QJMsgTipWindow::ShowTip("Get {0} Cash!", ToolMgr::ACNum(num));
        ReportMissionCount(MissionType::UseTimeAcc, 1, WorldMgr::Instance().CurWorldID());
    } else {
        // The flag is written first because Refresh reads it back, and the message below then
        // carries the new state.
        LocalSave::SetBool(BoughtKey(Record()), true);
        Refresh();
    }
    Send::SendMsg(SendType::UnLockItemSuccess, m_itemState);
}

UnLockItemResult ShopItemInfo::TryUnLockItem() const {
    if (FindItem()) return UnLockItemResult::Unlocked;
    if (!CanUnLock()) return UnLockItemResult::Fail;
    // Success tells the caller that the condition held and the request was sent.
    Send::SendMsg(SendType::TryUnLockItem, Record().ItemId);
    return UnLockItemResult::Success;
}

void ShopItemInfo::Refresh() {
    m_itemState =
        LocalSave::GetBool(BoughtKey(Record())) ? ShopItemState::CanUse : ShopItemState::Lock;
    // This comes last so that the item in use reads as InUse whether or not it has a bought flag.
    if (ShopMgr::Instance().UseItemId() == Record().ItemId) m_itemState = ShopItemState::InUse;
}

}  // namespace ham
