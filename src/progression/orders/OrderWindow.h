#pragma once

#include "engine/core/Color.h"
#include "framework/ui/AdOffer.h"
#include "framework/ui/BaseWindow.h"
#include "progression/orders/OrderInfo.h"

namespace ham {

/// The current world's delivery order, from the offer to the reward.
class OrderWindow : public BaseWindowWrapper<OrderWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void Refresh();
    void RefreshRerollButton();
    void LayOut(OrderState state);

    void OnAcceptClick();
    void OnRewardClick();
    void OnAdClick();
    void OnDismissClick();

    OrderInfo* m_curOrderInfo = nullptr;
    Color m_rerollColor;
    /// More time for an ad, or else giving the order up.
    AdOffer m_offer;
};

}  // namespace ham
