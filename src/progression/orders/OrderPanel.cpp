/*
 * Keeps the order button in step with the current world's order. Refresh looks that order up anew
 * each time, so a world change needs no other handling here. Goods have no message of their own in
 * the list, so a delivery shows at the next second's refresh.
 */
#include "progression/orders/OrderPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/orders/OrderMgr.h"
#include "progression/orders/OrderProgress.h"
#include "progression/orders/OrderWindow.h"

namespace ham {

OrderPanel::OrderPanel(Node* node, Binder* holder) : View(node, holder) {
    m_tip->SetActive(false);
    m_status->SetActive(false);
}

void OrderPanel::OnOpen() {
    Refresh();
    OnClick(Util::AddMissingComponent<Button>(GetNode()),
            [] { WindowMgr::OpenWindow<OrderWindow>(); });
    for (const SendType type : {SendType::RefreshOrderInfo, SendType::RefreshOrder,
                                SendType::AcceptOrder, SendType::RefreshSecondTime}) {
        Listen(type, &OrderPanel::Refresh);
    }
}

void OrderPanel::Refresh() {
    const OrderInfo* order = OrderMgr::Instance().CurOrderInfo();
    // Relies on the order of OrderState: Doing, Done and OutTime all come after Idle. Without an
    // order, both the status and the tip are hidden.
    const bool isAccepted = order && order->State() > OrderState::Idle;
    const bool isDone = order && order->State() == OrderState::Done;
    m_status->SetActive(isAccepted);
    m_tip->SetActive(isDone);
    if (!isAccepted) return;

    Bind("Image/bg (1)")->SetActive(isDone);
    Bind("Image/light")->SetActive(isDone);
    Bind<Label>("Image/Text_time")->SetText(OrderTimeText(order->RemainTime()));
    ShowOrderProgress(*order, Bind<Image>("Image/slider/imgFill"),
                      Bind<Label>("Image/slider/Text"));
}

}  // namespace ham
