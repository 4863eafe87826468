/*
 * Shows the current world's slots as rows and, once the set's reward is due, the buttons that
 * collect it. A change of progress redraws the rows alone, while a claim or a new set goes through
 * Refresh, which also switches the buttons. Collecting leads through ClaimMissionSet to the group,
 * whose MissionChange message brings the window back to Refresh.
 */
#include "progression/missions/MissionWindow.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "monetisation/ads/AdType.h"
#include "progression/missions/MissionMgr.h"
#include "progression/missions/MissionRewards.h"

namespace ham {
namespace {

constexpr auto kCollectButton = "Root/bg/Total/Btn_collect";
constexpr auto kAdButton = "Root/bg/Total/Btn_ADS";

}  // namespace

HAM_COMPONENT(MissionWindow);

void MissionWindow::InitCtrl() {
    // The template itself stays hidden and serves as the pattern from which the rows are copied.
    m_rowTemplate = Bind("Root/bg/Content/1");
    m_rowTemplate->SetActive(false);
    m_txtReward = Bind<Label>("Root/bg/Total/Reward_bg/txtReward");
    m_txtReward->SetText("x" + ToText(MissionMgr::TOTAL_REWARD));
}

void MissionWindow::OnPreOpen() {
    Refresh();
}

void MissionWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &MissionWindow::OnCloseButtonClick);
    OnClick(kCollectButton, &MissionWindow::OnCollectClick);
    OnClick(kAdButton, &MissionWindow::OnAdClick);
    Listen(SendType::MissionValueChange, &MissionWindow::RefreshList);
    Listen(SendType::MissionChange, &MissionWindow::Refresh);
    Listen(SendType::MissionComplete, &MissionWindow::Refresh);
}

void MissionWindow::Refresh() {
    RefreshList();
    const bool isDue = MissionMgr::Instance().IsCurMissionAllComplete();
    // The offer is opened again whenever a refresh finds the set due; otherwise the Promise node
    // takes the place of the buttons.
    if (isDue) m_offer.Open();
    Bind(kCollectButton)->SetActive(isDue);
    Bind(kAdButton)->SetActive(isDue);
    Bind("Root/bg/Total/Promise")->SetActive(!isDue);
}

void MissionWindow::CheckAnim() {
    // The flag must be cleared first, or RefreshList would return at once.
    m_inAnim = false;
    RefreshList();
}

void MissionWindow::RefreshList() {
    if (m_inAnim) return;
    const std::span<MissionInfo> slots = MissionMgr::Instance().GetInfoList();
    // Rows are added up to the number of slots and kept for reuse; surplus ones are cleared below.
    // A deque leaves existing rows at their addresses as it grows at the end.
    while (m_rows.size() < slots.size()) {
        m_rows.emplace_back(Scene::Instance().Instantiate(*m_rowTemplate, m_rowTemplate->Parent()));
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (i < slots.size()) {
            m_rows[i].SetData(slots[i]);
        } else {
            m_rows[i].ClearData();
        }
    }
}

void MissionWindow::OnCloseButtonClick() {
    if (!m_inAnim) CloseWindow();
}

void MissionWindow::OnCollectClick() {
    m_offer.Settle([this] { Collect(1); });
}

void MissionWindow::OnAdClick() {
    m_offer.Watch(AdType::DoubleMission, [this] { Collect(kMissionAdMul); });
}

// The window stays open to show the next set; the icons start from the reward label.
void MissionWindow::Collect(int mul) {
    ClaimMissionSet(mul, m_txtReward->GetNode()->Position());
}

}  // namespace ham
