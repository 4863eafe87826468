/*
 * Keeps the view of the current world's hall and replaces it when the world changes. Upgrade,
 * coin, battle and mission messages are passed on to that view, and the getters let other code
 * reach its line and forklifts. Every access first checks for a hall, since a world may have none.
 */
#include "world/machine/MachineViewMgr.h"

#include <fmt/core.h>

#include "framework/core/ObjectPool.h"
#include "framework/core/Send.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "world/machine/MachineMgr.h"

namespace ham {

void MachineViewMgr::Init() {
    // The first view is made directly, as the WorldChange handler that makes later ones isn't
    // registered yet.
    CreateView();
    InitMsg();
}

void MachineViewMgr::Update() {
    if (ItemView()) ItemView()->Update();
}

void MachineViewMgr::InitMsg() {
    Send::RegisterMsg(SendType::MachineUpgrade, this, &MachineViewMgr::OnMachineUpgrade);
    Send::RegisterMsg(SendType::GoldChange, this, &MachineViewMgr::RefreshArrow);
    Send::RegisterMsg(SendType::StartBattle, this, &MachineViewMgr::RefreshArrow);
    Send::RegisterMsg(SendType::WorldChange, this, &MachineViewMgr::CreateView);
    Send::RegisterMsg(SendType::GoToMissionTarget, this, &MachineViewMgr::OnGoToMissionTarget);
}

void MachineViewMgr::CreateView() {
    m_itemView.Switch([](int worldID) -> std::unique_ptr<MachineView> {
        // This test must come before the view is built, because the MachineView constructor
        // dereferences the same lookup. A world with a building but no model for its hall also
        // ends up without a view.
        if (!MachineMgr::Instance().GetInfo(worldID)) return nullptr;
        Node* hall =
            ObjectPool::Instance().Get("Machine", fmt::format("Machine_{}", worldID), false);
        return hall ? std::make_unique<MachineView>(worldID, hall) : nullptr;
    });
}

Node* MachineViewMgr::GetMachine() const {
    return ItemView() ? ItemView()->Center() : nullptr;
}

Node* MachineViewMgr::GetMeat() const {
    return ItemView() ? ItemView()->Line().GetMeat() : nullptr;
}

ForkliftView* MachineViewMgr::GetFirstForklift() const {
    return ItemView() ? ItemView()->Forklifts().GetForklift(0) : nullptr;
}

const Path* MachineViewMgr::GetRubbishPath(int index) const {
    return ItemView() ? ItemView()->Line().GetRubbishPath(index) : nullptr;
}

bool MachineViewMgr::PeelMaxCheck() const {
    // No hall counts as full, so a caller looking for room is turned away, just as
    // CanSetAutoToPeel turns it away with false.
    return !ItemView() || ItemView()->Line().PeelLanes().IsFull();
}

bool MachineViewMgr::CutMaxCheck() const {
    return !ItemView() || ItemView()->Line().CutLanes().IsFull();
}

bool MachineViewMgr::CanSetAutoToPeel(const PathMoveProxy* moveProxy) const {
    return ItemView() && ItemView()->Line().CanSetAutoToPeel(moveProxy);
}

float MachineViewMgr::ExtarSpeedMul() const {
    const ADUpMgr& offers = ADUpMgr::Instance();
    // The result is added to a speed rather than multiplied with it, so 0 means no change.
    return offers.InTotalSpeedUp() ? offers.TotalSpeedUpMul() : 0;
}

void MachineViewMgr::RefreshArrow() {
    if (ItemView()) ItemView()->RefreshArrow();
}

void MachineViewMgr::OnMachineUpgrade(const Payload& msg) {
    if (!ItemView()) return;
    // The levels are refreshed whatever the message holds, even for an upgrade of the office. Only
    // the effect in the next call depends on the type.
    ItemView()->RefreshMachine();
    ItemView()->MachineUpgrade(msg);
}

void MachineViewMgr::OnGoToMissionTarget(const Payload& msg) {
    if (!ItemView()) return;
    switch (msg.Get<MissionType>(0)) {
        case MissionType::ForkliftCapacity:
        case MissionType::MachineCapacity:
        case MissionType::BrickPrice:
        // These missions share the hall's window, because UpgradeList puts the office's price and
        // forklift speed rows beside the building's own. The true lets the camera move even when
        // the UI would hold it back.
        case MissionType::ForkliftSpeed: return ItemView()->GotoTarget(true);
        default: return;
    }
}

}  // namespace ham
