/*
 * Holds the view of the current world's office and turns game messages into calls on it. A world
 * change swaps the view, so each use asks for it anew and, without one, does nothing or returns
 * null.
 */
#include "world/office/OfficeViewMgr.h"

#include "framework/core/ObjectPool.h"
#include "monetisation/boosts/HelicopterProxy.h"

namespace ham {

void OfficeViewMgr::Init() {
    CreateView();
    // These refresh the trucks without the effect. CreateView itself calls for no trucks, so a new
    // office gets them from such a message or from an office upgrade.
    for (const SendType type :
         {SendType::ProductUpgrade, SendType::TotalSpeedUp, SendType::StartBattle}) {
        Send::RegisterMsg(type, this, &OfficeViewMgr::RefreshTruck);
    }
    Send::RegisterMsg(SendType::OfficeUpgrade, this, &OfficeViewMgr::OnOfficeUpgrade);
    Send::RegisterMsg(SendType::WorldChange, this, &OfficeViewMgr::CreateView);
    Send::RegisterMsg(SendType::ShowAircraft, this, [this] {
        if (ItemView()) m_itemView->Helicopter().Show();
    });
    Send::RegisterMsg(SendType::HideAircraft, this, [this] {
        if (ItemView()) m_itemView->Helicopter().Hide();
    });
}

void OfficeViewMgr::CreateView() {
    m_itemView.Switch([](int worldID) {
        const std::string name = fmt::format("Office_{}", worldID);
        Node* node = ObjectPool::Instance().Get("Office", name, false);
        return node ? std::make_unique<OfficeView>(worldID, node) : nullptr;
    });
}

void OfficeViewMgr::Update() {
    if (ItemView()) m_itemView->Update();
}

void OfficeViewMgr::RefreshTruck() {
    if (ItemView()) m_itemView->RefreshTruck();
}

TruckView* OfficeViewMgr::GetFirstTruck() const {
    return ItemView() ? m_itemView->GetTruck(0) : nullptr;
}

Node* OfficeViewMgr::GetOffice() const {
    return ItemView() ? m_itemView->Center() : nullptr;
}

void OfficeViewMgr::TrunckUnlockAim() const {
    if (ItemView()) m_itemView->TrunckUnlockAim();
}

void OfficeViewMgr::OnOfficeUpgrade(const Payload& msg) {
    RefreshTruck();
    // An empty message comes from the trucks' speed-up offer, where no level was bought.
    if (ItemView() && !msg.IsEmpty()) m_itemView->PlayUpgradeEffect();
}

}  // namespace ham
