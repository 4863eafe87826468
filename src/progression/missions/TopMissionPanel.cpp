/*
 * Keeps one mission of the current world in view with the tally of its set, and points a finger at
 * it when its upgrade can be bought. Messages drive it: a change redraws the mission and then the
 * finger, and a claim also checks whether the reward window should open. The finger depends on the
 * mission held by m_view, so the list must be refreshed first.
 */
#include "progression/missions/TopMissionPanel.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/missions/MissionMgr.h"
#include "progression/missions/MissionRewardWindow.h"

namespace ham {
namespace {

constexpr float kGuideDelay = 0.25f;
/// The finger retires when the player has claimed this many missions.
constexpr int kGuidedMissions = 3;
constexpr Vec3 kFingerOffset{0, -60, 0};

void OfferSetReward() {
    if (MissionMgr::Instance().IsCurMissionAllComplete()) {
        WindowMgr::OpenWindow<MissionRewardWindow>();
    }
}

}  // namespace

TopMissionPanel::TopMissionPanel(Node* node, Binder* holder, Node* outline)
    : View(node, holder),
      m_view(Bind("bg/panel/1"), *this),
      m_outline(outline),
      m_txtTotal(Bind<Label>("bg/total/bg/txtFill")),
      m_txtCount(Bind<Label>("bg/total/bg/txtReward (1)")),
      m_totalFill(Bind<Image>("bg/total/bg/slider")) {
    Bind<Label>("bg/total/bg/txtReward")->SetText(ToText(MissionMgr::TOTAL_REWARD));
    m_finger->SetActive(false);
}

void TopMissionPanel::OnOpen() {
    RefreshList(true);
    // A set that was finished earlier but not collected is offered again on opening.
    OfferSetReward();
    After(Work(), kGuideDelay, [this] { StartGuide(); });
    Listen(SendType::MissionValueChange, &TopMissionPanel::OnMissionChange);
    Listen(SendType::MissionChange, &TopMissionPanel::OnMissionChange);
    Listen(SendType::MissionComplete, &TopMissionPanel::OnMissionComplete);
    Listen(SendType::LangChange, [this] { RefreshList(true); });
    // Gold can decide whether the upgrade can be bought, so the finger and the outline follow it
    // even when no mission changes.
    Listen(SendType::GoldChange, &TopMissionPanel::RefreshFinger);
}

void TopMissionPanel::HideMissionGoTip() {
    // The finger is hidden here only if StartGuide had raised the tip; the exchange clears the
    // flag in the same step.
    if (std::exchange(m_showMissionGoTip, false)) m_finger->SetActive(false);
}

void TopMissionPanel::RefreshList(bool init) {
    const std::span<MissionInfo> slots = MissionMgr::Instance().GetInfoList();
    // Leaving here also keeps RefreshTotal from dividing by a count of 0.
    if (slots.empty()) return m_view.ClearData();
    const auto open = std::ranges::find_if_not(slots, &MissionInfo::IsClaimed);
    // With every slot claimed there is no open mission to show, so the last slot stays in view.
    m_view.SetData(open == slots.end() ? slots.back() : *open, init);
    RefreshTotal(static_cast<int>(std::ranges::count_if(slots, &MissionInfo::IsClaimed)),
                 static_cast<int>(slots.size()));
}

void TopMissionPanel::RefreshTotal(int claimed, int count) {
    const std::string tally = fmt::format("{}/{}", claimed, count);
    Util::SetTextFormat(m_txtTotal, "Complete all {0}", "<color=#FFFF00> " + tally + "</color>");
    m_txtCount->SetText(tally);
    // Two claimed out of three fill about 0.67 of the bar.
    m_totalFill->SetFillAmount(static_cast<float>(claimed) / static_cast<float>(count));
}

void TopMissionPanel::StartGuide() {
    const MissionWorldGroup* group = MissionMgr::Instance().CurGroup();
    const MissionInfo* mission = m_view.Mission();
    // The tip is raised while the world has no paid set and the shown mission is still under way.
    // The mission is tested before the group, which is null for a world without missions.
    if (mission && !m_finger->IsActive() && group->CompleteGroupCount() == 0 &&
        !mission->IsClaimed() && !mission->CanComplete()) {
        m_showMissionGoTip = true;
    }
    RefreshFinger();
}

void TopMissionPanel::RefreshFinger() {
    const MissionInfo* mission = m_view.Mission();
    const bool canUpgrade = mission && !mission->IsClaimed() && !mission->CanComplete() &&
                            mission->MissionCanUpgradeCheck();
    m_outline->SetActive(canUpgrade);
    // The finger stops after three claims, counted over all worlds; the outline has no such limit.
    m_finger->SetActive(canUpgrade &&
                        MissionMgr::Instance().MissionFinishCount() < kGuidedMissions);
    // The view's position is converted into the space of the finger's parent, since the two nodes
    // need not share one.
    m_finger->SetLocalPosition(m_finger->Parent()->ToLocal(m_view.GetNode()->Position()) +
                               kFingerOffset);
}

void TopMissionPanel::OnMissionChange() {
    RefreshList(false);
    RefreshFinger();
}

void TopMissionPanel::OnMissionComplete() {
    OnMissionChange();
    // The slot is already marked as claimed when this message is sent, so the claim that finishes
    // a set opens the reward window.
    OfferSetReward();
}

}  // namespace ham
