/*
 * Holds the view of the current world, made in Init() and switched on each WorldChange.
 */
#include "world/autoarea/AutoAreaViewMgr.h"

#include "framework/core/ObjectPool.h"
#include "world/autoarea/AutoAreaMgr.h"

namespace ham {

void AutoAreaViewMgr::Init() {
    CreateView();
    Send::RegisterMsg(SendType::WorldChange, this, &AutoAreaViewMgr::CreateView);
}

void AutoAreaViewMgr::CreateView() {
    m_itemView.Switch([](int worldID) {
        const std::string name = fmt::format("AutoArea_{}", worldID);
        AutoAreaInfo* info = AutoAreaMgr::Instance().GetInfo(worldID);
        // A world without an area, or one whose node the pool cannot supply, gets no view, and
        // Update() then does nothing.
        Node* node = info ? ObjectPool::Instance().Get("AutoArea", name, false) : nullptr;
        return node ? std::make_unique<AutoAreaView>(node, *info) : nullptr;
    });
}

void AutoAreaViewMgr::Update() {
    if (ItemView()) m_itemView->Update();
}

}  // namespace ham
