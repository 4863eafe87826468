/*
 * Decides which trains are in service, which dock each one holds and which train a forklift should
 * load. Trains enter service in pool order and keep their index, while their dock numbers rotate,
 * so the two agree only at first. The order flag is read anew from OrderMgr and passed to the
 * trains in service and to the order train, which show or hide themselves by it.
 */
#include "world/logistics/TrainRootView.h"

#include <ranges>

#include "progression/orders/OrderMgr.h"
#include "world/machine/MachineMgr.h"

namespace ham {

TrainRootView::TrainRootView(int worldID, Node* itemGO)
    : View(itemGO),
      m_worldID(worldID),
      m_orderTrain(Bind("OrderTrain"), *this, true),
      m_orderPos(m_orderTrain.GetNode()->Position()) {
    for (Node* train : Bind("Trains")->Children()) {
        m_trainPool.emplace_back(train, *this, false);
        m_defaultPosList.push_back(train->Position());
    }
}

void TrainRootView::SetData() {
    m_inOrder = OrderMgr::Instance().IsInOrder(m_worldID);
    RefreshTrain();
    m_orderTrain.SetData(m_orderPos, 0, m_inOrder);
    GetNode()->SetActive(true);
}

void TrainRootView::ClearData() {
    for (TrainView& train : m_trainPool) train.ClearData();
    m_inUseCount = 0;
    m_orderTrain.ClearData();
    GetNode()->SetActive(false);
}

void TrainRootView::Refresh() {
    // Only the trains that this call adds pop up; the earlier ones may be rolling.
    const int firstNew = m_inUseCount;
    RefreshTrain();
    for (int i = firstNew; i < m_inUseCount; ++i) m_trainPool[i].Appear();
}

void TrainRootView::OrderStateChange() {
    m_inOrder = OrderMgr::Instance().IsInOrder(m_worldID);
    ShowOrderTrain();
}

void TrainRootView::ShowOrderTrain() {
    for (TrainView& train : m_trainPool | std::views::take(m_inUseCount)) train.InOrder(m_inOrder);
    m_orderTrain.InOrder(m_inOrder);
}

TrainView* TrainRootView::GetCanUseTrainView(Vec3 forkliftPos) {
    // A forklift may hear of an order, and ask, before the yard has heard of it.
    OrderStateChange();
    if (m_inOrder) return &m_orderTrain;

    const auto distance = [&](const TrainView& train) {
        return glm::distance(train.Pos(), forkliftPos);
    };
    TrainView* nearest = nullptr;
    for (TrainView& train : m_trainPool | std::views::take(m_inUseCount)) {
        if (!train.IsFull() && (!nearest || distance(train) < distance(*nearest))) nearest = &train;
    }
    return nearest;
}

void TrainRootView::RefreshTrainPos() {
    for (TrainView& train : m_trainPool | std::views::take(m_inUseCount)) {
        // With three trains, dock 2 becomes (2 + 3 - 1) % 3 = 1 and dock 0 becomes 2. Adding the
        // count first keeps the front train's number from going negative.
        const int posID = (train.CurPosID() + m_inUseCount - 1) % m_inUseCount;
        train.RefreshPos(m_defaultPosList[posID], posID);
    }
}

int TrainRootView::OwnedCount() const {
    const MachineData* stations = MachineMgr::Instance().GetData(MachineDataType::MachineLv);
    const int machineLv = stations ? stations->Level() : 0;
    return std::min(machineLv, static_cast<int>(m_trainPool.size()));
}

void TrainRootView::RefreshTrain() {
    for (; m_inUseCount < OwnedCount(); ++m_inUseCount) {
        // The trains in service hold docks 0 to m_inUseCount - 1 in some order, so the dock of
        // that number is free.
        m_trainPool[m_inUseCount].SetData(m_defaultPosList[m_inUseCount], m_inUseCount, m_inOrder);
    }
}

}  // namespace ham
