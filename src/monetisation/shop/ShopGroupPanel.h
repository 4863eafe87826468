#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "monetisation/shop/GroupItemView.h"

namespace ham {

/// One section of the shop, laid out like "ui/Prefab/ShopGroup". Its entries are the children of
/// "plane".
class ShopGroupPanel : public View {
public:
    /// On each opening of the shop: the place for Listen.
    virtual void OnOpen() {}
    virtual void Refresh() = 0;

protected:
    ShopGroupPanel(Node* node, Binder* shop) : View(node, shop), m_plane(Bind("plane")) {}

    /// Calls `fill` with an ItemView for each item. Entries that the template lacks are copies of
    /// its first, and those left over are hidden.
    template <class ItemView, class Items, class Fill>
    void ShowItems(const Items& items, Fill fill) {
        size_t count = 0;
        for (const auto& item : items) {
            if (count == m_viewList.size()) {
                m_viewList.push_back(std::make_unique<ItemView>(NextEntry()));
            }
            std::invoke(fill, static_cast<ItemView&>(*m_viewList[count++]), item);
        }
        ShowFirst(count);
    }

private:
    Node* NextEntry();
    void ShowFirst(size_t count);

    Node* m_plane;
    std::vector<std::unique_ptr<GroupItemView>> m_viewList;
};

}  // namespace ham
