#pragma once

#include <string>

namespace ham {

struct RefShop;

enum class ShopItemState { InUse, CanUse, Lock };
enum class UnLockItemResult { Unlocked, Fail, Success };

/// A row of the shop table. A time warp can be bought again and again, so it never leaves the state
/// that it starts in.
class ShopItemInfo {
public:
    explicit ShopItemInfo(const RefShop& record) : m_refShop(&record) {}

    const RefShop& Record() const { return *m_refShop; }
    ShopItemState ItemState() const { return m_itemState; }
    /// Reads the state from the store.
    void Refresh();
    /// Whether the player has it: false while it is locked.
    bool FindItem() const { return m_itemState != ShopItemState::Lock; }
    bool HasNewItem() const;

    std::string GetDesc() const;
    /// How near the player is to its price, as in "12/40"; empty when it has none.
    std::string GetProgress() const;

    /// Whether the player meets its condition.
    bool CanUnLock() const;
    /// Takes the price. `num` is the coins that a time warp announces; the caller pays them.
    void UnLock(double num);
    /// Asks the shop to sell it, if it is locked.
    UnLockItemResult TryUnLockItem() const;

private:
    const RefShop* m_refShop;
    ShopItemState m_itemState = ShopItemState::InUse;
};

}  // namespace ham
