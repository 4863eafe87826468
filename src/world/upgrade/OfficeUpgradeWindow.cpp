/*
 * Lists the current office's items and sends NextHit when it closes during the tutorial's
 * UpgradeOffice step.
 */
#include "world/upgrade/OfficeUpgradeWindow.h"

#include "progression/tutorial/TutorialMgr.h"
#include "world/office/OfficeMgr.h"

namespace ham {

HAM_COMPONENT(OfficeUpgradeWindow);

std::vector<BaseUpgradeData*> OfficeUpgradeWindow::Items() const {
    const auto items = OfficeMgr::Instance().CurOfficeInfo()->GetDatas();
    return {items.begin(), items.end()};
}

void OfficeUpgradeWindow::OnClose() {
    // This override replaces the base version, which brings the ad panel back, so it must be
    // called here.
    IBaseUpgradeWindow::OnClose();
    if (TutorialMgr::Instance().baseTutorialState() == BaseTutorialState::UpgradeOffice) {
        Send::SendMsg(SendType::NextHit);
    }
}

}  // namespace ham
