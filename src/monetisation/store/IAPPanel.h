#pragma once

#include "monetisation/shop/ShopGroupPanel.h"

namespace ham {

/// The shop's diamond packs.
class IAPPanel : public ShopGroupPanel {
public:
    IAPPanel(Node* node, Binder* shop) : ShopGroupPanel(node, shop) {}

    void Refresh() override;
};

}  // namespace ham
