/*
 * Ties the current world's ProductView to the message bus. A world change switches the view, while
 * upgrades, research, card changes and the like redraw its stations or its arrow. Every path
 * checks ItemView first, because a world may have no building to show, and the getters then answer
 * null.
 */
#include "world/product/ProductViewMgr.h"

#include "framework/core/ObjectPool.h"
#include "framework/core/Send.h"
#include "world/office/OfficeViewMgr.h"
#include "world/product/ProductMgr.h"

namespace ham {

void ProductViewMgr::Init() {
    CreateView();

    using enum SendType;
    for (SendType type :
         {ProductUpgrade, TotalSpeedUp, StartBattle, ResearchComplete, MgrCardAssignChange}) {
        Send::RegisterMsg(type, this, &ProductViewMgr::RefreshExcavators);
    }
    // GoldChange redraws just the arrow, since coins alter what can be bought but not what stands.
    // StartBattle is in both lists, so that one message brings stations and arrow up to date after
    // CreateView, which refreshes neither.
    for (SendType type : {GoldChange, StartBattle, ResearchComplete, MgrCardAssignChange}) {
        Send::RegisterMsg(type, this, &ProductViewMgr::RefreshArrow);
    }
    Send::RegisterMsg(WorldChange, this, &ProductViewMgr::CreateView);
    Send::RegisterMsg(GoToMissionTarget, this, &ProductViewMgr::OnGoToMissionTarget);
}

ExcavatorView* ProductViewMgr::CanUseExcavator() const {
    return ItemView() ? m_itemView->CanUseExcavator() : nullptr;
}

ExcavatorView* ProductViewMgr::GetFirstExcavator() const {
    return ItemView() ? m_itemView->GetExcavator(0) : nullptr;
}

ExcavatorView* ProductViewMgr::GetLastExcavator() const {
    // With no stations the index is -1, which GetExcavator answers with null.
    return ItemView() ? m_itemView->GetExcavator(m_itemView->ExcavatorCount() - 1) : nullptr;
}

Node* ProductViewMgr::GetProduct() const {
    return ItemView() ? m_itemView->Center() : nullptr;
}

void ProductViewMgr::CreateView() {
    m_itemView.Switch([](int worldID) -> std::unique_ptr<ProductView> {
        const ProductInfo* info = ProductMgr::Instance().GetInfo(worldID);
        // A null result is stored as an empty entry, so the next switch to this world tries again.
        if (!info) return nullptr;
        Node* node =
            ObjectPool::Instance().Get("Product", fmt::format("Product_{}", worldID), false);
        // The view keeps a reference to the info, which must therefore outlive it.
        return node ? std::make_unique<ProductView>(node, *info) : nullptr;
    });
}

void ProductViewMgr::RefreshExcavators() {
    if (ItemView()) m_itemView->RefreshExcavators();
}

void ProductViewMgr::RefreshArrow() {
    if (ItemView()) m_itemView->RefreshArrow();
}

void ProductViewMgr::OnGoToMissionTarget(const Payload& msg) {
    if (!ItemView()) return;
    switch (msg.Get<MissionType>(0)) {
        case MissionType::TruckCount: OfficeViewMgr::Instance().TrunckUnlockAim(); break;
        case MissionType::ExcavatorCount: m_itemView->OnExcavatorUnlockAim(); break;
        // These are sold in the building's window, or shown there as the office's row. Passing
        // true differs from a tap, which lets the interface hold the camera back.
        case MissionType::ExcavatorCapacity:
        case MissionType::ExcavatorSpeed:
        case MissionType::TruckSpeed: m_itemView->GotoTarget(true); break;
        default: break;
    }
}

}  // namespace ham
