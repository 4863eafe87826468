/*
 * Builds the yard view for the current world and passes on messages about machines and orders,
 * which are dropped while there is no view.
 */
#include "world/logistics/TrainViewMgr.h"

#include "framework/core/ObjectPool.h"
#include "framework/core/Send.h"

namespace ham {

void TrainViewMgr::Init() {
    using enum SendType;
    CreateView();
    Send::RegisterMsg(WorldChange, this, &TrainViewMgr::CreateView);
    Send::RegisterMsg(MachineUpgrade, this, [this] {
        if (CtrlView()) m_ctrlView->Refresh();
    });
    // One handler serves all four, since OrderStateChange asks OrderMgr for the state itself, and
    // a repeat leaves the trains as they are.
    for (const SendType type : {AcceptOrder, RefreshOrder, OrderValueChange, OrderOutTime}) {
        Send::RegisterMsg(type, this, [this] {
            if (CtrlView()) m_ctrlView->OrderStateChange();
        });
    }
}

TrainView* TrainViewMgr::GetCanUseTrainView(Vec3 forkliftPos) {
    return CtrlView() ? m_ctrlView->GetCanUseTrainView(forkliftPos) : nullptr;
}

void TrainViewMgr::CreateView() {
    m_ctrlView.Switch([](int worldID) {
        Node* itemGO = ObjectPool::Instance().Get("Train", fmt::format("Train_{}", worldID), false);
        return itemGO ? std::make_unique<TrainRootView>(worldID, itemGO) : nullptr;
    });
}

}  // namespace ham
