#pragma once

#include <deque>
#include <vector>

#include "framework/ui/View.h"
#include "world/logistics/TrainView.h"

namespace ham {

/// One world's train yard: a queue of docks with a train for each output station, and the order
/// train, which has the yard to itself while a delivery order runs.
class TrainRootView : public View {
public:
    TrainRootView(int worldID, Node* itemGO);

    void SetData();
    void ClearData();
    /// Puts a train in service for each station that has been bought since.
    void Refresh();
    /// Swaps the trains if an order has begun or ended.
    void OrderStateChange();

    /// The order train, or else the train with room whose dock is nearest; null when all are full.
    TrainView* GetCanUseTrainView(Vec3 forkliftPos);
    /// Moves every train up one dock, and the front one to the back.
    void RefreshTrainPos();

    int InUseCount() const { return m_inUseCount; }
    TrainView& GetTrain(int index) { return m_trainPool.at(index); }
    TrainView& OrderTrain() { return m_orderTrain; }

private:
    int OwnedCount() const;
    void RefreshTrain();
    void ShowOrderTrain();

    int m_worldID;
    /// The first m_inUseCount are in service.
    std::deque<TrainView> m_trainPool;
    int m_inUseCount = 0;
    /// The docks, from the front.
    std::vector<Vec3> m_defaultPosList;
    TrainView m_orderTrain;
    Vec3 m_orderPos;
    bool m_inOrder = false;
};

}  // namespace ham
