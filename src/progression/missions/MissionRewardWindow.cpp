/*
 * Offers the reward for a finished set, doubled through the ad button or plain on refusal; both
 * choices pass Collect to m_offer with their factor.
 */
#include "progression/missions/MissionRewardWindow.h"

#include "engine/ui/Label.h"
#include "monetisation/ads/AdType.h"
#include "progression/missions/MissionMgr.h"
#include "progression/missions/MissionRewards.h"

namespace ham {

HAM_COMPONENT(MissionRewardWindow);

void MissionRewardWindow::InitCtrl() {
    Bind<Label>("Root/bg/txtCount")->SetText(ToText(MissionMgr::TOTAL_REWARD));
}

void MissionRewardWindow::InitMsg() {
    OnClick("Root/bg/Btn_ADS", &MissionRewardWindow::OnAdClick);
    OnClick("Root/bg/Nothanks", &MissionRewardWindow::OnNoThanksClick);
}

void MissionRewardWindow::OnAdClick() {
    m_offer.Watch(AdType::DoubleMission, [this] { Collect(kMissionAdMul); });
}

void MissionRewardWindow::OnNoThanksClick() {
    m_offer.Settle([this] { Collect(1); });
}

// The window closes even if nothing was due any more, in which case ClaimMissionSet pays nothing
// and sends no icons.
void MissionRewardWindow::Collect(int mul) {
    ClaimMissionSet(mul, GetNode()->Position());
    CloseWindow();
}

}  // namespace ham
