/*
 * Chooses its rows by the object that was tapped: a target tagged "Peel" or "Cut" gets the list
 * from GetPCDatas, and any other target, or none, gets the full one. Opening and closing also
 * serve the tutorial, by scrolling to the row it needs and by moving it on.
 */
#include "world/upgrade/MachineUpgradeWindow.h"

#include "progression/tutorial/TutorialMgr.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

/// Scrolls the station capacity's row into view.
constexpr float kStationOffset = 355;

}  // namespace

HAM_COMPONENT(MachineUpgradeWindow);

std::vector<BaseUpgradeData*> MachineUpgradeWindow::Items() const {
    const MachineInfo* info = MachineMgr::Instance().CurMachineInfo();
    const bool isLane = m_target && (m_target->Tag() == "Peel" || m_target->Tag() == "Cut");
    if (!isLane) return info->UpgradeList();
    const auto speeds = info->GetPCDatas();
    return {speeds.begin(), speeds.end()};
}

void MachineUpgradeWindow::OnPreOpen() {
    IBaseUpgradeWindow::OnPreOpen();
    // Cleared only after the base class has called Items, which reads it. A later showing without
    // SetTarget then gets the full list.
    m_target = nullptr;
    if (TutorialMgr::Instance().baseTutorialState() == BaseTutorialState::UpgradeMachine) {
        Sheet().ScrollTo(kStationOffset);
    }
}

void MachineUpgradeWindow::OnClose() {
    IBaseUpgradeWindow::OnClose();
    TutorialMgr& tutorial = TutorialMgr::Instance();
    if (tutorial.baseTutorialState() == BaseTutorialState::UpgradeOffice) {
        Send::SendMsg(SendType::NextHit);
    } else {
        tutorial.NextBaseTutorial(BaseTutorialState::UpgradeMachine);
    }
    CameraViewMgr::Instance().SetTargetTr(nullptr);
}

}  // namespace ham
