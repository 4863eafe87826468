/*
 * Holds an item for each row of the shop table and routes purchases to it. After Init, an unlock
 * request buys one item if its condition holds, and a finished task buys the items that wait for
 * it. The id of the item in use is kept in the store alone, with no copy here.
 */
#include "monetisation/shop/ShopMgr.h"

#include "base/LocalSave.h"
#include "framework/core/Send.h"
#include "framework/data/ProgressionRecords.h"

namespace ham {
namespace {

constexpr std::string_view kUseItemKey = "UseItemID";

}  // namespace

void ShopMgr::Init() {
    // Items point to the table's records and callers receive pointers to the items, so neither may
    // move after this.
    for (const auto& [id, record] : RefShop::cacheMap()) m_items.emplace_back(record);
    Send::RegisterMsg(SendType::TryUnLockItem, this,
                      [this](const Payload& values) { TryUnLockItem(values.Get<int>(0)); });
    Send::RegisterMsg(SendType::TaskComplete, this, &ShopMgr::OnTaskComplete);
}

std::vector<ShopItemInfo*> ShopMgr::GetTypeList(ItemType type) {
    std::vector<ShopItemInfo*> list;
    for (ShopItemInfo& item : m_items) {
        if (item.Record().ItemType == type) list.push_back(&item);
    }
    return list;
}

ShopItemInfo* ShopMgr::GetItemInfo(int itemId) {
    const auto found = std::ranges::find_if(
        m_items, [&](const ShopItemInfo& item) { return item.Record().ItemId == itemId; });
    return found == m_items.end() ? nullptr : &*found;
}

bool ShopMgr::HasNewItem() const {
    return std::ranges::any_of(m_items, &ShopItemInfo::HasNewItem);
}

void ShopMgr::TryUnLockItem(int itemId) {
    ShopItemInfo* item = GetItemInfo(itemId);
    if (!item) {
        Log::Error("iteminfo is null:{}", itemId);
    } else if (!item->CanUnLock()) {
        // The condition is checked here as well as in the item, since the request arrives as a
        // message that may have other senders.
        Log::Error("Condition is Fail:{}", itemId);
    } else {
        item->UnLock(0);
    }
}

void ShopMgr::OnTaskComplete(const Payload& values) {
    const int taskId = values.Get<int>(0);
    for (ShopItemInfo& item : m_items) {
        const RefShop& record = item.Record();
        // The finished task is itself the condition, so CanUnLock is not asked. Several items may
        // wait for the same task.
        if (record.UnLockType == UnLockType::Task && record.Param == taskId) item.UnLock(0);
    }
}

int ShopMgr::UseItemId() const {
    return LocalSave::GetInt(kUseItemKey);
}

void ShopMgr::SetUseItemId(int itemId) {
    LocalSave::SetInt(kUseItemKey, itemId);
    // Sent after the write, so that a listener who calls UseItemId reads the new id.
    Send::SendMsg(SendType::UseItemChange, itemId);
}

}  // namespace ham
