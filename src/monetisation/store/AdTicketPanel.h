#pragma once

#include "monetisation/shop/ShopGroupPanel.h"

namespace ham {

/// The shop's ticket packs, and how many tickets the player holds.
class AdTicketPanel : public ShopGroupPanel {
public:
    AdTicketPanel(Node* node, Binder* shop) : ShopGroupPanel(node, shop) {}

    void OnOpen() override { Listen(SendType::ADTicketCountChange, &AdTicketPanel::RefreshCount); }
    void Refresh() override;

private:
    void RefreshCount();
};

}  // namespace ham
