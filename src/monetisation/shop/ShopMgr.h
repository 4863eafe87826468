#pragma once

#include <vector>

#include "engine/core/App.h"
#include "framework/data/DesignEnums.h"
#include "monetisation/shop/ShopItemInfo.h"

namespace ham {

class Payload;

/// The items of the shop table. They stay where they are for the whole run.
class ShopMgr : public Singleton<ShopMgr> {
public:
    void Init();

    /// In table order.
    std::vector<ShopItemInfo*> GetTypeList(ItemType type);
    /// Null when there is no such item.
    ShopItemInfo* GetItemInfo(int itemId);
    bool HasNewItem() const;

    /// Buys the item if its condition holds.
    void TryUnLockItem(int itemId);

    int UseItemId() const;
    void SetUseItemId(int itemId);

private:
    void OnTaskComplete(const Payload& values);

    std::vector<ShopItemInfo> m_items;
};

}  // namespace ham
