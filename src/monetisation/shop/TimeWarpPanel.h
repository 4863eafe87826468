#pragma once

#include "monetisation/shop/ShopGroupPanel.h"

namespace ham {

/// The shop's time warps.
class TimeWarpPanel : public ShopGroupPanel {
public:
    TimeWarpPanel(Node* node, Binder* shop) : ShopGroupPanel(node, shop) {}

    void Refresh() override;
};

}  // namespace ham
