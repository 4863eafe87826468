#pragma once

#include "monetisation/shop/ShopGroupPanel.h"

namespace ham {

class ChestView;

/// The shop's chests: a card for each kind but the free manager chest.
class ChestPanel : public ShopGroupPanel {
public:
    ChestPanel(Node* node, Binder* shop) : ShopGroupPanel(node, shop) {}

    void OnOpen() override;
    void Refresh() override;

private:
    ChestView* m_freeChest = nullptr;
};

}  // namespace ham
