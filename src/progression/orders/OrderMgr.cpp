/*
 * Passes game messages on to the worlds' orders. Goods and seconds go to the current world's
 * order, so the others stand still, while a save writes all of them. Init builds the orders before
 * it registers the handlers that look them up.
 */
#include "progression/orders/OrderMgr.h"

#include "framework/core/Send.h"
#include "progression/orders/OrderWindow.h"
#include "world/scene/WorldMgr.h"

namespace ham {

void OrderMgr::Init() {
    m_infoDic.Build();
    Send::RegisterMsg(SendType::AddOrder, this, &OrderMgr::OnAddOrder);
    Send::RegisterMsg(SendType::SaveData, this, &OrderMgr::OnSaveData);
    Send::RegisterMsg(SendType::WorldChange, this, &OrderMgr::OnWorldChange);
    Send::RegisterMsg(SendType::RefreshSecondTime, this, &OrderMgr::OnRefreshSecondTime);
    Send::RegisterMsg(SendType::GoToMissionTarget, this, &OrderMgr::OnGoToMissionTarget);
}

OrderInfo* OrderMgr::CurOrderInfo() {
    // Null if no order is held for the current world, which callers have to check.
    return m_infoDic.Find(WorldMgr::Instance().CurWorldID());
}

bool OrderMgr::IsInOrder(int worldID) {
    const OrderInfo* order = m_infoDic.Find(worldID);
    return order && order->State() == OrderState::Doing;
}

void OrderMgr::OnAddOrder(const Payload& msg) {
    if (OrderInfo* order = CurOrderInfo()) order->AddBrick(msg.Get<int>(0));
}

void OrderMgr::OnSaveData() {
    for (const auto& [worldID, order] : m_infoDic) order.SaveData();
}

void OrderMgr::OnWorldChange() {
    // Each order stays as it is; displays are told because the current one is now another.
    Send::SendMsg(SendType::RefreshOrderInfo);
}

void OrderMgr::OnRefreshSecondTime() {
    if (OrderInfo* order = CurOrderInfo()) order->Tick();
}

void OrderMgr::OnGoToMissionTarget(const Payload& msg) {
    if (msg.Get<MissionType>(0) == MissionType::CompleteOrder) WindowMgr::OpenWindow<OrderWindow>();
}

}  // namespace ham
