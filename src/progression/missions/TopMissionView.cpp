/*
 * Shows one mission on the top bar and acts on its two buttons: one claims it, the other leads to
 * its target. SetData writes texts and icons when the mission changes or on request, but redraws
 * progress and buttons at each call. The view holds a bare pointer to a mission owned elsewhere,
 * which must stay alive until ClearData or another mission replaces it.
 */
#include "progression/missions/TopMissionView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/missions/MissionInfo.h"
#include "progression/missions/MissionRewards.h"
#include "progression/missions/TopMissionPanel.h"

namespace ham {

TopMissionView::TopMissionView(Node* node, TopMissionPanel& panel)
    : View(node), m_panel(panel), m_fill(Bind<Image>("slider/slider")) {
    OnClick("btn", &TopMissionView::OnCollectClick);
    OnClick("btnGo", &TopMissionView::OnGoClick);
    ClearData();
}

void TopMissionView::SetData(MissionInfo& mission, bool init) {
    if (!mission.Ref()) return ClearData();
    // ClearData leaves m_curDataID as it was, so it is the null pointer that makes the same
    // mission write its terms again after the view was cleared.
    if (init || !m_missionInfo || mission.DataID() != m_curDataID) {
        m_missionInfo = &mission;
        m_curDataID = mission.DataID();
        ShowTerms();
    }
    Refresh();
    GetNode()->SetActive(true);
}

void TopMissionView::ClearData() {
    m_missionInfo = nullptr;
    GetNode()->SetActive(false);
}

void TopMissionView::ShowTerms() {
    const MissionInfo& mission = *m_missionInfo;
    Bind<Label>("tittle/Text")->SetText(mission.GetDesc());
    Util::SetSprite(Bind<Image>("tittle/Icon"), mission.Ref()->IconStr);
    Bind<Label>("slider/Text")->SetText(ToText(mission.Reward()));
    Bind<Label>("btn/Text (1)")->SetText(ToText(mission.Reward()));
    ShowRewardIcon(Bind<Image>("slider/Icon"), mission);
    ShowRewardIcon(Bind<Image>("btn/Icon (1)"), mission);
}

void TopMissionView::Refresh() {
    const MissionInfo& mission = *m_missionInfo;
    m_fill->SetFillAmount(mission.Progress());
    m_btnCollect->SetActive(mission.CanComplete());
    m_finished->SetActive(mission.IsClaimed());
    m_progress->SetActive(!mission.IsClaimed());
    // Going stays possible until the claim, even beside the collect button.
    m_btnGo->SetActive(!mission.IsClaimed());
}

void TopMissionView::OnCollectClick() {
    ClaimMission(*m_missionInfo, GetNode()->Position());
}

void TopMissionView::OnGoClick() {
    m_panel.HideMissionGoTip();
    m_missionInfo->GotoTarget();
}

}  // namespace ham
